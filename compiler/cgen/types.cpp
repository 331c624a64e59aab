// Dialect types in C: type specifiers, declarators, and the declarations of names.
//
// A type splits in C into a specifier, written first, and a declarator around the name: pointer
// stars before it, array dimensions and parameter lists after it. ARRAY levels become dimensions,
// a pointer a star; the other types are named by the run-time header or by a typedef.
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

void emitname(Name name) {
  emit(nametext(name));
  emit(" ");
}

bool is_routine_type(Sym kind) {
  return kind == Sym::Procedure || kind == Sym::Function || kind == Sym::Operator;
}

// The signature's formal groups of a routine type node, as its heading holds them: the right son
// of the node that names it.
binnode* heading_groups(const binnode* routine_type) {
  const binnode* heading = binleft(routine_type);
  if (binkind(routine_type) == Sym::Function || binkind(routine_type) == Sym::Operator)
    heading = binleft(heading);
  return binright(heading);
}

binnode* heading_result(const binnode* routine_type) {
  if (binkind(routine_type) == Sym::Procedure) return nullptr;
  return binright(binleft(routine_type));
}

// The parameters of a routine type, without names, as a function pointer's declarator wants them.
void genabstract_parameters(const binnode* routine_type);

// The element type of the ARRAY levels that the node spells out itself; a named array type's own
// dimensions are in its typedef.
binnode* spelled_element(binnode* type) {
  while (binkind(type) == Sym::Array) type = binright(type);
  return type;
}

void gendimensions(binnode* type) {
  for (binnode* level = type; binkind(level) == Sym::Array; level = binright(level)) {
    emit("[");
    emitlong(static_cast<long>(value_count(binleft(level))));
    emit("]");
  }
}

int pointer_levels(binnode* type) {
  int levels = 0;
  for (; binkind(type) == Sym::Caret; type = binright(type)) ++levels;
  return levels;
}

binnode* after_pointers(binnode* type) {
  while (binkind(type) == Sym::Caret) type = binright(type);
  return type;
}

void genfields(binnode* fields);

// A variant part: a union of one struct per variant.
void genvariants(binnode* variant_part) {
  emit("union {");
  emitindent();
  emitnl();
  for (binnode* variant : binelements(Sym::Semicolon, binright(variant_part))) {
    emit("struct {");
    emitindent();
    emitnl();
    genfields(binright(variant));
    emitundent();
    emitnl();
    emit("} ");
    emit(nametext(binsym(binleft(variant))));
    emit(";");
    emitnl();
  }
  emitundent();
  emitnl();
  emit("} ");
  emit(nametext(binsym(binleft(variant_part))));
  emit(";");
}

// The sections of a record or of a variant: "type field, field;" each.
void genfields(binnode* fields) {
  if (binkind(fields) == Sym::Record) {
    genfields(binleft(fields));
    if (binkind(binright(fields)) == Sym::Case) {
      emitnl();
      genvariants(binright(fields));
    }
    return;
  }
  bool first_section = true;
  for (binnode* section : binelements(Sym::Semicolon, fields)) {
    if (!first_section) emitnl();
    first_section = false;
    binnode* type = type_after_names(section);
    gentype(type);
    bool first = true;
    for (binnode* name = section; name && name != type; name = binright(name)) {
      if (!first) emit(", ");
      first = false;
      gendeclarator(nametext(field_csym(name)), type, false);
    }
    emit(";");
  }
}

// The record's tag, when it is the structure of a TYPE declaration of a name.
void genrecordtag(binnode* record) {
  binnode* father = binfather(record);
  if (binkind(father) != Sym::Type || binright(father) != record) return;
  if (const idrec* type = binid(binleft(father))) {
    emit(cname(type));
    emit(" ");
  }
}

void genrecord(binnode* record) {
  emit("struct ");
  genrecordtag(record);
  emit("{");
  emitindent();
  emitnl();
  genfields(record);
  emitundent();
  emitnl();
  emit("} ");
}

void genenumeration(binnode* enumeration) {
  emit("enum {");
  emitindent();
  emitnl();
  bool first = true;
  for (binnode* constant = binright(enumeration); constant; constant = binright(constant)) {
    if (!first) emit(", ");
    first = false;
    emit(cname(binid(constant)));
  }
  emitundent();
  emitnl();
  emit("} ");
}

void gensubrange(binnode* range) {
  binnode* base = binbasetype(range);
  if (is_standard(base, Sym::Char)) return emitname(idcname(stdentry(Sym::Char)));
  if (is_standard(base, Sym::Boolean)) return emitname(idcname(stdentry(Sym::Boolean)));
  emitname(idcname(stdentry(Sym::Integer)));
}

// Whether the entry is the one whose TYPE declaration spells out a RECORD, which is then its tag.
bool declares_record(const idrec* entry) {
  binnode* record = bintype(entry->type);
  binnode* declaration = binfather(record);
  return binkind(record) == Sym::Record && binkind(declaration) == Sym::Type &&
         binright(declaration) == record && binid(binleft(declaration)) == entry;
}

// A name of a type. A RECORD named under a pointer is its struct, which may still be incomplete.
void gentypename(const binnode* node, bool under_pointer) {
  const idrec* entry = binid(node);
  if (binkind(node) == Sym::String || binkind(node) == Sym::SizedString)
    return emitname(idcname(stdentry(Sym::String)));
  if (!entry || idkind(entry) != IdKind::Type) {
    // Only an error gets here; what C gets matters no more, so long as korc goes on.
    emitname(idcname(stdentry(Sym::Integer)));
    return;
  }
  if (under_pointer && declares_record(entry)) emit("struct ");
  emit(cname(entry));
  emit(" ");
}

void gentype_of(binnode* type, bool under_pointer) {
  check_stack();
  if (!type || is_fallback(type)) return emitname(idcname(stdentry(Sym::Integer)));
  if (binholds(type, Slot::Entry)) return gentypename(type, under_pointer);
  switch (binkind(type)) {
    case Sym::File:
      emit("f_ilof(");
      genabstype(binright(type));
      emit(") ");
      return;
    case Sym::Set: emit("s_etof "); return;
    case Sym::Record: genrecord(type); return;
    case Sym::Dynamic: {
      emit("y_arof(");
      genabstype(element_type(type));
      emit(",");
      emitlong(dimcount(type));
      emit(") ");
      return;
    }
    case Sym::Array: gentype_of(spelled_element(type), false); return;
    case Sym::Procedure: emit("void "); return;
    case Sym::Function:
    case Sym::Operator: genresulttype(heading_result(type)); return;
    case Sym::LeftParen: genenumeration(type); return;
    case Sym::Range: gensubrange(type); return;
    case Sym::Caret: gentype_of(binright(type), true); return;
    case Sym::cTemptype:
    case Sym::cCsymbol: emitname(binsym(type)); return;
    case Sym::String:
    case Sym::SizedString: emitname(idcname(stdentry(Sym::String))); return;
    default: emitname(idcname(stdentry(Sym::Integer))); return;
  }
}

// The parameters of a routine type without their names: the types and abstract declarators, and
// an a_VOID after each routine parameter for its static link.
void genabstract_parameters(const binnode* routine_type) {
  if (!option.ansi_prototypes) {
    emit("()");  // without prototypes, a function pointer's type names no parameters either
    return;
  }
  emit("(");
  bool any = false;
  for (binnode* group : binelements(Sym::Semicolon, heading_groups(routine_type))) {
    if (is_routine_type(binkind(group))) {
      if (any) emit(", ");
      any = true;
      gentype(group);
      gendeclarator("", group, false);
      emit(", a_VOID");
      continue;
    }
    binnode* type = type_after_names(group);
    for (binnode* name = group; name && name != type; name = binright(name)) {
      if (any) emit(", ");
      any = true;
      gentype(type);
      gendeclarator("", type, idkind(binid(name)) == IdKind::VarParam && !c_array(type));
    }
  }
  if (!any && option.ansi_prototypes) emit("void");
  emit(")");
}

}  // namespace

const std::string& cname(const idrec* entry) { return nametext(idcname(entry)); }

bool c_array(binnode* type) { return is_c_array(type); }

std::int64_t value_count(binnode* index_type) {
  const std::int64_t count = ordcount(index_type);
  return count > 0 ? count : 1;
}

std::int64_t array_elements(binnode* type) {
  std::int64_t count = 1;
  for (binnode* level = bintype(type); binkind(level) == Sym::Array;
       level = bintype(binright(level)))
    count *= value_count(binleft(level));
  return count;
}

void gentype(binnode* type) { gentype_of(type, false); }

void gendeclarator(std::string_view name, binnode* type, bool by_address) {
  const bool is_pointer_type = binkind(type) == Sym::Caret;
  for (int level = pointer_levels(type); level > 0; --level) emit("*");
  if (by_address) emit("*");
  binnode* pointed = after_pointers(type);
  if (is_routine_type(binkind(pointed)) && binleft(pointed)) {
    emit("(*");
    emit(name);
    emit(")");
    genabstract_parameters(pointed);
    return;
  }
  emit(name);
  if (!is_pointer_type) gendimensions(type);
}

void genabstype(binnode* type) {
  gentype(type);
  gendeclarator("", type, false);
}

std::string abstype_text(binnode* type) {
  return emitcapture([&] { genabstype(type); });
}

void genresulttype(binnode* type) {
  if (!type) {
    emit("void ");
  } else if (c_array(type)) {
    emit("a_VOID ");
  } else {
    gentype(type);
  }
}

namespace {

// The declarator of a name of the type as one piece. For most types it is the name itself, with
// no pointer, dimension or parameters around it, and nothing need be captured.
std::string declarator_text(std::string_view name, binnode* type) {
  const Sym kind = binkind(type);
  if (kind != Sym::Caret && kind != Sym::Array && !(is_routine_type(kind) && binleft(type)))
    return std::string(name);
  return emitcapture([&] { gendeclarator(name, type, false); });
}

}  // namespace

void gendeclare(binnode* names, binnode* type) {
  std::vector<std::string> declarators;
  for (binnode* name = names; name && name != type; name = binright(name)) {
    if (binkind(name) != Sym::cIdlist && binkind(name) != Sym::cCsymbol &&
        binkind(name) != Sym::cTemptype && binkind(name) != Sym::cIdent)
      break;
    const idrec* entry = binid(name);
    if (entry && gen.declared.contains(entry)) continue;
    const std::string text = entry ? cname(entry) : nametext(binsym(name));
    declarators.push_back(declarator_text(text, type));
    if (binkind(name) == Sym::cTemptype) break;  // it names the type; what follows is the type
  }
  if (declarators.empty()) return;
  gentype(type);
  for (size_t i = 0; i < declarators.size(); ++i) {
    if (i > 0) emit(", ");
    emit(declarators[i]);
  }
  emit(";");
  emitnl();
  markline(type);
}

void gentypedefs(binnode* declarations) {
  binvisit(Sym::Semicolon, declarations, [](binnode* declaration) {
    const Sym kind = binkind(declaration);
    if (kind == Sym::Const) {
      genconst(declaration);
      return;
    }
    if (kind != Sym::Type) return;
    binnode* name = binleft(declaration);
    binnode* type = binright(declaration);
    if (idrec* entry = binid(name)) entry->csym = unique_name("dn");
    markline(declaration);
    emit("typedef ");
    gendeclare(name, type);
  });
}

}  // namespace korc
