// The type rules that expressions, assignments and calls share: compatibility, ordinal types,
// sizes for the run time, and how messages name a type.
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/assignment.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

bool denotes_pointer(binnode* type) { return typekind(type) == Sym::Caret; }
bool denotes_string(binnode* type) { return typekind(type) == Sym::String; }
bool is_nil_type(binnode* type) { return type && bintype(type) == bintype(standard.nil_type); }

// The base types of two types are one node: INTEGER and its subranges, an enumeration and its.
bool same_base(binnode* a, binnode* b) { return bintypeeq(binbasetype(a), binbasetype(b)); }

// Two structures of the same kind, compared by their parts. A RECORD or an enumeration is a type
// of its own and has been matched by now if at all. Arrays must have as many elements, or a copy
// would read past the shorter one.
bool same_structure(binnode* a, binnode* b) {
  const Sym kind = typekind(a);
  if (kind != typekind(b)) return false;
  binnode* x = bintype(a);
  binnode* y = bintype(b);
  switch (kind) {
    case Sym::Array:
      return ordcount(binleft(x)) == ordcount(binleft(y)) && compatible(binleft(x), binleft(y)) &&
             compatible(binright(x), binright(y));
    case Sym::Dynamic:
      return dimcount(x) == dimcount(y) && compatible(element_type(x), element_type(y));
    case Sym::Set:
    case Sym::File:
    case Sym::Caret: return compatible(binright(x), binright(y));
    default: return false;
  }
}

}  // namespace

// The rules in order; the first that holds decides.
bool compatible(binnode* a, binnode* b) {
  if (a == b) return true;
  if (binid(a) && binid(a) == binid(b)) return true;
  if (is_same_type(a, b)) return true;
  if (is_fallback(a) || is_fallback(b)) return true;
  if (is_nil_type(b)) return denotes_pointer(a);
  if (denotes_string(a) && denotes_string(b)) return true;
  if (typekind(b) == Sym::cScon) return denotes_string(a) || is_char_array(a);
  if (same_structure(a, b)) return true;
  return same_base(a, b);
}

void ordinalcheck(binnode* type, Position position) {
  if (!is_ordinal(type) && !is_fallback(type)) report(Diag::NotOrdinal, position, type_name(type));
}

std::string type_name(const binnode* node) {
  if (binkind(node) == Sym::cTemptype || binkind(node) == Sym::cCsymbol) node = binright(node);
  if (const idrec* entry = binid(node)) return nametext(entry->name);
  if (binsym(node) != Name::None) return nametext(binsym(node));
  std::string name(symname(binkind(node)));
  if (binkind(node) == Sym::Caret) name += type_name(binright(node));
  if (binkind(node) == Sym::LeftParen) name += type_name(binright(node)) + ",...)";
  return name;
}

void optypeerror(const binnode* operation, binnode* left, binnode* right) {
  if (is_fallback(right)) return;
  if (symclass(binkind(operation)) == Class::Monadic) {
    report(Diag::OperandTypes, binpos(operation),
           "  " + type_name(operation) + " " + type_name(right));
  } else if (!is_fallback(left)) {
    report(Diag::OperandTypes, binpos(operation),
           "s " + type_name(left) + " " + type_name(operation) + " " + type_name(right));
  }
}

binnode* sizearg(binnode* type) {
  if (typekind(type) == Sym::cScon)
    return binnewvalue(static_cast<std::int32_t>(bincharp(bintype(type)).size()));
  if (typekind(type) == Sym::Set) return binnewsym(namelookup("s_SIZE"));
  std::int64_t count = 1;
  for (; typekind(type) == Sym::Array; type = binright(bintype(type)))
    count *= ordcount(binleft(bintype(type)));
  binnode* elements = binnewvalue(static_cast<std::int32_t>(count));
  if (is_standard(type, Sym::Char)) return elements;
  binnode* size = binnew(Sym::Sizeof);
  binrlink(size, type);
  return binjoin(Sym::Times, elements, size);
}

bool fitsdynamic(binnode* dynamic, binnode* array) {
  for (; typekind(array) == Sym::Array; array = binright(bintype(array))) {
    if (typekind(dynamic) != Sym::Dynamic) return false;
    dynamic = binright(bintype(dynamic));
  }
  return typekind(dynamic) == typekind(array) && bintypeeq(dynamic, array);
}

}  // namespace korc
