// The parser of declaration parts and of their sections.
#include "compiler/frontend/parse/declarations.h"

#include "compiler/frontend/base/options.h"
#include "compiler/frontend/parse/constants.h"
#include "compiler/frontend/parse/denoters.h"
#include "compiler/frontend/parse/labels.h"
#include "compiler/frontend/parse/pointers.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/routines.h"
#include "compiler/frontend/parse/statements.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// An entry for the identifier, with a node of that kind as its declaration. Nothing finds it yet.
idrec* new_entry(IdKind kind, Sym node_kind, bool global) {
  idrec* entry = idnew(lookahead.name, kind);
  entry->bin = binnewid(node_kind, entry);
  entry->flags.set(IdFlag::Global, global);
  return entry;
}

// Adds the declaration kind(name, definition), and ends it.
void finish(DeclarationPart& part, Sym kind, binnode* name, binnode* definition) {
  binnode* declaration = binjoin(kind, name, definition);
  binuppos(declaration, binpos(name));
  part.declarations.push_back(declaration);
  require(Sym::Semicolon);
}

// The code of the named operators that bind like the symbol.
Sym priority_class(Sym symbol) {
  if (symbol == Sym::Equal) return Sym::cRelop;
  if (symbol == Sym::Times) return Sym::cMulop;
  if (symbol == Sym::Caret) return Sym::cMonop;
  return Sym::cAddop;
}

// prioritydecl = identifier "=" ( "=" | "+" | "*" | "^" ) [ ";" ]
// Any other symbol is taken for "+", and read over unless it may end or begin a declaration.
void prioritydecl(DeclarationPart&) {
  const Name name = lookahead.name;
  nextsym();
  require(Sym::Equal);
  namesetcode(name, priority_class(lookahead.code));
  if (teststop()) return;
  const bool is_class = at(Sym::Equal, Sym::Plus, Sym::Times, Sym::Caret);
  if (!is_class) report(Diag::BadPriority);
  if (is_class || symclass(lookahead.code) >= Class::Paren) nextsym();
  accept(Sym::Semicolon);
}

// constdecl = identifier "=" constant ";"
void constdecl(DeclarationPart& part) {
  idrec* entry = new_entry(IdKind::Const, Sym::cIdent, part.global);
  nextsym();
  require(Sym::Equal);
  entry->value = constant(entry->name);
  entry->type = constant_type(entry->value);
  idinsert(current_block(), entry);
  finish(part, Sym::Const, entry->bin, entry->value);
}

// typedecl = identifier "=" [ GLOBAL ] type_definition ";"
void typedecl(DeclarationPart& part) {
  const bool is_new = !idsearch(current_block(), lookahead.name);
  if (!is_new) report(Diag::TypeRedeclared);
  idrec* entry = new_entry(IdKind::Type, Sym::cIdent, part.global);
  nextsym();
  require(Sym::Equal);
  if (at(Sym::Global)) {
    if (!part.in_module) report(Diag::GlobalStructureOutsideModule);
    entry->flags.set(IdFlag::GlobalStructure);
    nextsym();
  }
  binnode* denoter = type_definition(part, entry->bin);
  entry->type = bintype(denoter);
  if (is_new) idinsert(current_block(), entry);
  if (part.in_module && !part.global && option.rename.on) entry->csym = genname();
  ptrbind(part, entry, denoter);
  finish(part, Sym::Type, entry->bin, denoter);
}

// vardecl = identifier { "," identifier } ":" [ GLOBAL ] variable_type ";"
void vardecl(DeclarationPart& part) {
  binnode* names = idlistdecl(IdKind::Var, part.global);
  typassg(names, standard.no_type);  // so that none of them can serve in its own bounds
  require(Sym::Colon);
  accept(Sym::Global);
  binnode* type = variable_type(part);
  typassg(names, type);
  finish(part, Sym::Var, names, type);
}

// section = keyword { declaration }
void section(DeclarationPart& part, void (*declaration)(DeclarationPart&)) {
  nextsym();
  while (idsym()) declaration(part);
}

// label_section = LABEL label { "," label } ";"
void label_section() {
  do {
    nextsym();
    declare_label();
  } while (at(Sym::Comma));
  require(Sym::Semicolon);
}

// Parses the section or the routine that begins at the symbol, if one does.
bool declaration(DeclarationPart& part) {
  if (at(Sym::Priority)) {
    if (current_block()->level > unit_level) report(Diag::LocalPriority);
    section(part, prioritydecl);
  } else if (at(Sym::RealConstantConversion)) {
    real_conversion_declaration();
  } else if (at(Sym::Label)) {
    label_section();
  } else if (at(Sym::Const, Sym::Type, Sym::Var)) {
    section(part, at(Sym::Const) ? constdecl : at(Sym::Type) ? typedecl : vardecl);
  } else if (at(Sym::Procedure, Sym::Function, Sym::Operator)) {
    ptrsettle(part);
    if (binnode* routine = routine_declaration(part.global)) part.declarations.push_back(routine);
  } else {
    return false;
  }
  return true;
}

bool global_prefix(bool in_module) {
  if (at(Sym::Global) && !in_module) report(Diag::GlobalOutsideModule);
  return accept(Sym::Global) && in_module;
}

}  // namespace

// declpart = { [ GLOBAL ] ( section | label_section | real_conversion | routine ) }
binnode* declpart(bool in_module) {
  check_stack();
  binnode* node = binnewblk(current_block());
  DeclarationPart part{.in_module = in_module};
  for (bool more = true; more;) {
    stopclear();
    part.global = global_prefix(in_module);
    more = declaration(part) || !((in_module && at(Sym::End)) || expectsym(Sym::Begin));
  }
  stopclear();
  ptrresolve(part);
  binappend(node, binlist(Sym::Semicolon, part.declarations));
  return node;
}

// body = declpart [ BEGIN statement_part ]
binnode* block_body(binnode* declarations) {
  binnode* body = binnew(Sym::Begin);
  binlside(body, declarations);
  if (accept(Sym::Begin)) binappend(body, statement_part());
  return body;
}

// idlistdecl = identifier { "," identifier }
binnode* idlistdecl(IdKind kind, bool global) {
  binnode* first = nullptr;
  binnode* last = nullptr;
  do {
    if (!expectid()) break;
    idrec* entry = new_entry(kind, Sym::cIdlist, global);
    idinsert(current_block(), entry);
    last = last ? binappend(last, entry->bin) : first = entry->bin;
    nextsym();
  } while (accept(Sym::Comma));
  return first;
}

binnode* typassg(binnode* names, binnode* type) {
  binnode* last = nullptr;
  for (binnode* name = names; name; name = binright(name)) {
    binid(name)->type = type;
    last = name;
  }
  return last;
}

}  // namespace korc
