// Questions about types.
//
// A type reaches these routines as any node that names or builds one: a node holding a TYPE
// entry, a generated type name (cTemptype), or the denoter itself. bintype resolves names to the
// denoter, and every other question asks it first. The predeclared scalar types and STRING are
// TYPE entries whose type is their own node, which is where resolving stops.
#include "compiler/frontend/scope/types.h"

#include <vector>

#include "compiler/frontend/base/nesting.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// Names of names of types are followed this far before the chain counts as a cycle, which only
// a faulty declaration can make.
constexpr int max_name_chain = 1024;

bool is_sign(const binnode* node) {
  return binkind(node) == Sym::UnaryPlus || binkind(node) == Sym::UnaryMinus;
}

// The denoter behind one name, or null when the node names nothing further. `last` tells that the
// denoter is a predeclared type's own node, which names nothing further either.
struct Named {
  binnode* denoter = nullptr;
  bool last = false;
};

Named named(binnode* node) {
  if (binkind(node) == Sym::cTemptype || binkind(node) == Sym::cCsymbol) return {binright(node)};
  const idrec* entry = binid(node);
  switch (idkind(entry)) {
    case IdKind::Type: {
      binnode* type = entry->type;
      // Only a predeclared type is its own node, named by its own code; any other is a cycle. The
      // own node is asked about most of all, so it is seen before its entry is looked at again.
      const bool predeclared = entry->name == nameof(binkind(type));
      if (type == node) return predeclared ? Named{} : Named{standard.fallback};
      if (binid(type) != entry) return {type};
      if (!predeclared) return {standard.fallback};
      // STRING keeps the node that gives it a length.
      if (binkind(node) == Sym::String) return {};
      return {type, true};
    }
    case IdKind::Const: return {entry->value};
    default: return {};
  }
}

// The TYPE entry that an alias names, through every alias; the entry itself for any other. A
// STRING, which keeps the node that gives it a length, is known by its entry: two STRINGs without
// a length are two nodes. A cArry node or a STRING with a length builds a type of its own.
const idrec* aliased(const idrec* entry) {
  for (int step = 0; idkind(entry) == IdKind::Type && step < max_name_chain; ++step) {
    const binnode* denoter = entry->type;
    const idrec* further = binid(denoter);
    const bool bare = binkind(denoter) != Sym::cArry && !binright(denoter);
    if (further == entry || idkind(further) != IdKind::Type || !bare) return entry;
    entry = further;
  }
  return idkind(entry) == IdKind::Type ? entry : nullptr;
}

// The predeclared type that a literal is of.
binnode* literal_type(binnode* literal) {
  switch (binkind(literal)) {
    case Sym::cIcon: return stdtype(Sym::Integer);
    case Sym::cCcon: return stdtype(Sym::Char);
    case Sym::cBcon: return stdtype(Sym::Boolean);
    case Sym::cScon: return literal;
    case Sym::cRcon:
      if (standard.real_conversion && standard.real_conversion->type)
        return standard.real_conversion->type;
      return stdtype(Sym::Real);
    case Sym::Nil: return standard.nil_type;
    default: return nullptr;
  }
}

// The length of a STRING type, or -1 for one without.
std::int64_t string_length(binnode* string) {
  binnode* length = binright(string);
  return length ? binvalue(length) : -1;
}

int enumeration_size(binnode* enumeration) {
  int size = 0;
  for (binnode* constant = binright(enumeration); constant; constant = binright(constant)) ++size;
  return size;
}

bool is_scalar(Sym kind) {
  switch (kind) {
    case Sym::Integer:
    case Sym::Real:
    case Sym::Boolean:
    case Sym::Char:
    case Sym::Dotprecision: return true;
    default: return false;
  }
}

// The fields of a list of sections, of a RECORD, or of a variant's fields, with their path.
void visit_fields(binnode* fields, std::vector<Name>& path,
                  const std::function<void(const Field&)>& visit);

void visit_variants(binnode* variant_part, std::vector<Name>& path,
                    const std::function<void(const Field&)>& visit) {
  path.push_back(binsym(binleft(variant_part)));
  for (binnode* variant : binelements(Sym::Semicolon, binright(variant_part))) {
    path.push_back(binsym(binleft(variant)));
    visit_fields(binright(variant), path, visit);
    path.pop_back();
  }
  path.pop_back();
}

void visit_fields(binnode* fields, std::vector<Name>& path,
                  const std::function<void(const Field&)>& visit) {
  if (binkind(fields) == Sym::Record) {
    visit_fields(binleft(fields), path, visit);
    if (binkind(binright(fields)) == Sym::Case) visit_variants(binright(fields), path, visit);
    return;
  }
  for (binnode* section : binelements(Sym::Semicolon, fields)) {
    binnode* type = type_after_names(section);
    for (binnode* name = section; name != type; name = binright(name))
      visit({.name = name, .type = type, .path = path});
  }
}

bool has_managed_fields(binnode* record) {
  bool managed = false;
  for_each_field(record, [&](const Field& field) {
    managed = managed || is_managed(field.type) || has_managed_parts(field.type);
  });
  return managed;
}

}  // namespace

binnode* bintype(binnode* node) {
  if (!node) return standard.fallback;
  for (int step = 0; step < max_name_chain; ++step) {
    const auto [further, last] = named(node);
    if (!further) return node;
    if (last) return further;
    node = further;
  }
  return standard.fallback;
}

bool is_same_type(binnode* a, binnode* b) {
  const idrec* named_a = aliased(binid(a));
  if (named_a && named_a == aliased(binid(b))) return true;
  binnode* denoted = bintype(a);
  return denoted != standard.fallback && denoted == bintype(b);
}

bool is_same_type(const idrec* a, const idrec* b) {
  if (a == b) return true;
  if (idkind(a) != IdKind::Type || idkind(b) != IdKind::Type) return false;
  return is_same_type(a->type, b->type);
}

binnode* binbasetype(binnode* node) {
  binnode* type = bintype(node);
  if (binkind(type) != Sym::Range) return type;
  binnode* base = bintype(constant_type(binleft(type)));
  return binkind(base) == Sym::Range ? standard.fallback : base;
}

Sym typekind(binnode* type) { return binkind(bintype(type)); }

binnode* constant_type(binnode* constant) {
  while (is_sign(constant)) constant = binright(constant);
  if (!constant) return standard.fallback;
  if (binholds(constant, Slot::Entry)) {
    binnode* type = iddatyp(binid(constant));
    return type ? type : standard.fallback;
  }
  binnode* type = literal_type(constant);
  return type ? type : standard.fallback;
}

bool is_fallback(binnode* type) { return bintype(type) == standard.fallback; }

bool is_ordinal(binnode* type) {
  binnode* denoted = bintype(type);
  switch (binkind(denoted)) {
    case Sym::Integer:
    case Sym::Boolean:
    case Sym::Char:
    case Sym::LeftParen: return true;
    case Sym::Range: return is_ordinal(binbasetype(denoted));
    default: return false;
  }
}

bool is_char_array(binnode* type) {
  binnode* array = bintype(type);
  return binkind(array) == Sym::Array && typekind(binright(array)) == Sym::Char;
}

bool is_standard(binnode* type, Sym code) {
  binnode* base = binbasetype(type);
  if (code == Sym::String) return binkind(base) == Sym::String;
  if (is_scalar(code)) return binkind(base) == code && idkind(binid(base)) == IdKind::Type;
  binnode* predeclared = stdtype(code);
  return predeclared && base == bintype(predeclared);
}

bool is_c_array(binnode* type) { return symhas(typekind(type), attribute::array_like); }

bool is_managed(binnode* type) {
  switch (typekind(type)) {
    case Sym::String:
    case Sym::Dotprecision:
    case Sym::Dynamic: return true;
    default: return false;
  }
}

bool has_managed_parts(binnode* type) {
  static int depth = 0;
  const Nesting nesting(depth);
  if (nesting.depth() > max_name_chain) return false;  // only a damaged interface nests so
  binnode* denoted = bintype(type);
  switch (binkind(denoted)) {
    case Sym::Array:
    case Sym::Dynamic: {
      binnode* element = element_type(denoted);
      return is_managed(element) || has_managed_parts(element);
    }
    case Sym::Record: return has_managed_fields(denoted);
    default: return false;
  }
}

bool bintypeeq(binnode* a, binnode* b) {
  static int depth = 0;
  const Nesting nesting(depth);
  if (nesting.depth() > max_name_chain) return false;  // only a damaged interface nests so
  if (a == b) return true;  // as often both are INTEGER's own node, which needs no resolving
  a = bintype(a);
  b = bintype(b);
  if (a == b) return true;
  if (binkind(a) != binkind(b)) return false;
  switch (binkind(a)) {
    case Sym::Integer:
    case Sym::Real:
    case Sym::Boolean:
    case Sym::Char:
    case Sym::Dotprecision: return idkind(binid(a)) == IdKind::Type && binid(a) == binid(b);
    case Sym::String: return string_length(a) == string_length(b);
    case Sym::cScon: return bincharp(a).size() == bincharp(b).size();
    case Sym::Range: {
      const OrdinalRange first = ordrange(a), second = ordrange(b);
      return bintypeeq(binbasetype(a), binbasetype(b)) && first.first == second.first &&
             first.last == second.last;
    }
    case Sym::Array:
      return bintypeeq(binleft(a), binleft(b)) && bintypeeq(binright(a), binright(b));
    case Sym::Dynamic:
    case Sym::Set:
    case Sym::File:
    case Sym::Caret: return bintypeeq(binright(a), binright(b));
    default: return false;  // a RECORD or an enumeration is a type of its own
  }
}

OrdinalRange ordrange(binnode* type) {
  binnode* denoted = bintype(type);
  switch (binkind(denoted)) {
    case Sym::Char: return {0, 255};
    case Sym::Boolean: return {0, 1};
    case Sym::LeftParen: return {0, enumeration_size(denoted) - 1};
    case Sym::Range:
      if (!is_ordinal(denoted)) return {};
      return {binvalue(binleft(denoted)), binvalue(binright(denoted))};
    default: return {};
  }
}

std::int64_t ordcount(binnode* type) {
  const OrdinalRange range = ordrange(type);
  return range.last < range.first ? 0 : range.last - range.first + 1;
}

int dimcount(binnode* type) {
  binnode* denoted = bintype(type);
  const Sym kind = binkind(denoted);
  if (kind != Sym::Array && kind != Sym::Dynamic) return 0;
  int count = 0;
  for (; binkind(denoted) == kind && count < max_name_chain; denoted = bintype(binright(denoted)))
    ++count;
  return count;
}

binnode* element_type(binnode* type) {
  binnode* denoted = bintype(type);
  const Sym kind = binkind(denoted);
  if (kind != Sym::Array && kind != Sym::Dynamic) return type;
  binnode* element = type;
  for (int count = 0; binkind(denoted) == kind && count < max_name_chain; ++count) {
    element = binright(denoted);
    denoted = bintype(element);
  }
  return element;
}

Name field_name(const binnode* field) {
  return binkind(field) == Sym::cIdlist ? idname(binid(field)) : binsym(field);
}

Name field_csym(const binnode* field) {
  if (binkind(field) != Sym::cIdlist) return binsym(field);
  const idrec* entry = binid(field);
  return entry && entry->csym != Name::None ? entry->csym : idname(entry);
}

binnode* type_after_names(binnode* names) {
  while (binkind(names) == Sym::cCsymbol || binkind(names) == Sym::cIdlist) names = binright(names);
  return names;
}

void for_each_field(binnode* record, const std::function<void(const Field&)>& visit) {
  std::vector<Name> path;
  if (binkind(record) == Sym::Record) visit_fields(record, path, visit);
}

}  // namespace korc
