// The parser of procedure and function declarations.
#include "compiler/frontend/parse/routines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "compiler/frontend/base/options.h"
#include "compiler/frontend/parse/declarations.h"
#include "compiler/frontend/parse/denoters.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/dump.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

enum class Role { Local, Global, Parameter };

struct Heading {
  binnode* node;
  idrec* entry;  // after a FORWARD declaration, the entry of that
};

Heading routinehead(Role role);

// The node for a routine parameter in a signature.
binnode* sigparam(const Heading& heading) {
  const AtPosition there(binpos(heading.node));
  binnode* node = binnew(binkind(heading.node));
  if (binkind(node) == Sym::Procedure) {
    binllink(node, heading.entry->parlist);
  } else {
    binnode* colon = binlside(node, binnew(Sym::Colon));
    binllink(colon, heading.entry->parlist);
    binrlink(colon, heading.entry->type);
  }
  return node;
}

binnode* routine_parameter(std::vector<binnode*>& signature) {
  const Heading heading = routinehead(Role::Parameter);
  blkleave();
  signature.push_back(sigparam(heading));
  return heading.node;
}

// parameter_group = [ VAR ] identifier { "," identifier } ":" paramtype
binnode* parameter_group(std::vector<binnode*>& signature) {
  const bool by_reference = accept(Sym::Var);
  binnode* names = idlistdecl(by_reference ? IdKind::VarParam : IdKind::Param);
  require(Sym::Colon);
  binnode* type = paramtype();
  if (!names) return nullptr;
  if (!by_reference && typekind(type) == Sym::File) report(Diag::FileValueParameter, binpos(type));
  for (binnode* name = names; name; name = binright(name)) {
    const AtPosition there(binpos(name));
    binid(name)->flags.set(IdFlag::Formal);
    signature.push_back(binnewid(by_reference ? Sym::cVarparam : Sym::cIdlist, binid(type)));
  }
  binappend(typassg(names, type), type);
  return names;
}

// Only a routine of the same kind may share the name, and for a function the type it converts to.
void check_name(Name name, IdKind kind) {
  const idrec* earlier = idsearch(current_block(), name);
  if (!earlier || earlier->kind == kind) return;
  if (kind != IdKind::Function || earlier->kind != IdKind::Type)
    report(Diag::RoutineNameTaken, idkindtext(earlier->kind));
}

// The statements READ, READLN, WRITE and WRITELN call nothing else.
void check_read_or_write(const idrec* routine) {
  const Sym code = namecode(routine->name);
  const bool ends_line = code == Sym::Readln || code == Sym::Writeln;
  if (!ends_line && code != Sym::Read && code != Sym::Write) return;
  const Position position = binpos(routine->bin);
  if (typekind(iddatyp(binid(routine->parlist))) != Sym::File)
    report(Diag::FirstParameterNotFile, position);
  if (ends_line && binright(routine->parlist)) report(Diag::LineProcedureParameters, position);
}

void dump_signature(const idrec* routine) {
  outstr(" Formal Argument types of ");
  outstr(nametext(routine->name));
  outstr(" at line ");
  outlong(binpos(routine->bin).line);
  outline();
  bindump(routine->parlist);
}

void parameters(idrec* routine) {
  if (at(Sym::LeftParen)) {
    const Formals formals = formallist();
    binappend(routine->bin, formals.groups);
    if (!formals.signature.empty()) routine->parlist = formals.signature.front();
    for (const binnode* formal : formals.signature)
      if (!binid(formal)) routine->flags.set(IdFlag::HasRoutineParameters);
  }
  check_read_or_write(routine);
  if (option.dump.on) dump_signature(routine);
}

// result = ":" resulttype
// Returns the left son of the heading.
binnode* result(idrec* routine, Role role) {
  const bool is_function = routine->kind == IdKind::Function;
  if (at(Sym::Colon) != is_function && !teststop())
    report(is_function ? Diag::FunctionWithoutResult : Diag::ProcedureWithResult);
  binnode* type = accept(Sym::Colon) ? resulttype(role != Role::Parameter) : nullptr;
  if (!is_function) return routine->bin;
  routine->type = current_block()->result->type = type ? type : bad_type();
  return binjoin(Sym::Colon, routine->bin, routine->type);
}

Name c_name(const idrec* routine, Role role) {
  const bool is_overloaded =
      routine->overload || idsearch(routine->block, routine->name) != routine;
  if (role == Role::Parameter && !is_overloaded) return routine->name;
  // A TYPE of the unit level has claimed its name, and one of an inner block is given another in C,
  // so a conversion function that shares the name of its TYPE claims one of its own.
  if (!option.rename.on && role != Role::Parameter) return claim_name(routine->name);
  if (role == Role::Global) return genname();
  return unique_name(routine->kind == IdKind::Function ? "fu" : "pr");
}

// Enters the routine in the block around its own, and returns the entry that stands for it there.
idrec* declare(idrec* routine, Role role) {
  binnode* name = routine->bin;
  routine->flags.set(IdFlag::Global, role == Role::Global);
  routine->flags.set(IdFlag::Formal, role == Role::Parameter);
  iddeclout(name);
  if (binid(name) == routine) routine->csym = c_name(routine, role);
  return binid(name);
}

// routinehead = PROCEDURE identifier [ formallist ] [ identifier ]
//             | FUNCTION identifier [ formallist ] [ identifier ] result
// It leaves the routine's block open.
Heading routinehead(Role role) {
  check_stack();
  const IdKind kind = at(Sym::Function) ? IdKind::Function : IdKind::Procedure;
  binnode* node = take();
  const bool named = expectid();
  idrec* routine = idnew(named ? lookahead.name : unique_name("bad"), kind);
  routine->bin = binnewid(Sym::cIdent, routine);
  if (named) {
    announce(nametext(routine->name));
    check_name(routine->name, kind);
    nextsym();
  }
  blkenter(routine);
  parameters(routine);
  if (idsym() && !at(Sym::Forward, Sym::External)) nextsym();
  binlside(node, result(routine, role));
  return {node, declare(routine, role)};
}

// Whether the text can stand as a name in the generated C.
bool is_c_name(std::string_view text) {
  const auto is_name_character = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(text, is_name_character);
}

// external = EXTERNAL [ identifier | string ]
binnode* external(const Linkage& linkage) {
  binnode* node = binnew(Sym::External);
  linkage.flags.set(IdFlag::External);
  linkage.module = Name::None;
  nextsym_keeping_case();
  if (idsym() || at(Sym::cScon, Sym::cCcon)) {
    // A string is passed to C as it stands, so it must be a name there.
    if (!is_c_name(lookahead.text)) report(Diag::BadExternalName);
    linkage.csym = namelookup(lookahead.text);
    nextsym();
  } else if (at(Sym::Semicolon)) {
    linkage.csym = linkage.own_name;
  } else {
    report(Diag::BadExternalName);
    if (symhas(lookahead.code, attribute::literal)) nextsym();
  }
  return node;
}

// A function that real literals may be written for before it is declared.
idrec* forward_real_conversion() {
  idrec* function = idnew(lookahead.name, IdKind::Function);
  function->bin = binnewid(Sym::cIdent, function);
  function->type = stdtype(Sym::Real);
  function->parlist = binnewid(Sym::cIdlist, stdentry(Sym::Char));
  function->flags.set(IdFlag::Undefined);
  idinsert(current_block(), function);
  function->csym = c_name(function, Role::Local);
  return function;
}

}  // namespace

// routine = routinehead routinebody ";" | operator_declaration
binnode* routine_declaration(bool global) {
  if (at(Sym::Operator)) return operator_declaration(global);
  const int errors_before = error_count();
  const auto [node, entry] = routinehead(global ? Role::Global : Role::Local);
  const bool is_sound = error_count() == errors_before;
  binnode* body = routinebody({entry->flags, entry->csym, entry->module, entry->name});
  binappend(node, body);
  if (entry->kind == IdKind::Function && binkind(body) == Sym::Begin && is_sound &&
      !entry->flags.has(IdFlag::ResultAssigned))
    report(Diag::ResultNeverAssigned, binpos(entry->bin));
  require(Sym::Semicolon);
  return is_sound ? node : nullptr;
}

// real_conversion = REALCONSTANTCONVERSION identifier ";"
void real_conversion_declaration() {
  if (standard.real_conversion) report(Diag::SecondRealConversion);
  nextsym();
  if (!expectid()) return;
  if (!standard.real_conversion) {
    idrec* entry = idsearch(current_block(), lookahead.name);
    if (entry && entry->kind != IdKind::Function) {
      report(Diag::RoutineNameTaken, idkindtext(entry->kind));
    } else {
      standard.real_conversion = entry ? entry : forward_real_conversion();
    }
  }
  nextsym();
  require(Sym::Semicolon);
}

// formallist = "(" [ group { ";" group } [ ";" ] ] ")"
// group      = parameter_group | routinehead
Formals formallist() {
  Formals formals;
  std::vector<binnode*> groups;
  do {
    nextsym();
    if (at(Sym::Procedure, Sym::Function)) {
      groups.push_back(routine_parameter(formals.signature));
    } else if (at(Sym::Var) || idsym()) {
      if (binnode* group = parameter_group(formals.signature)) groups.push_back(group);
    } else {
      break;
    }
  } while (at(Sym::Semicolon));
  require(Sym::RightParen);
  formals.groups = binlist(Sym::Semicolon, groups);
  for (size_t i = 1; i < formals.signature.size(); ++i)
    binappend(formals.signature[i - 1], formals.signature[i]);
  return formals;
}

// routinebody = ";" ( FORWARD | external | body END )
binnode* routinebody(const Linkage& linkage) {
  require(Sym::Semicolon);
  binnode* body = nullptr;
  if (at(Sym::Forward)) {
    linkage.flags.set(IdFlag::Undefined);
    body = take();
  } else if (at(Sym::External)) {
    body = external(linkage);
  } else {
    body = block_body(declpart(false));
    accept(Sym::End);
  }
  blkleave();
  return body;
}

void announce(std::string_view name) {
  static int last_line = 0;
  if (!reports_progress() || current_position.line == last_line) return;
  last_line = current_position.line;
  std::printf("Compiling %s in line %d\n", std::string(name).c_str(), last_line);
}

}  // namespace korc
