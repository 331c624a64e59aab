// The parser of programs and modules.
#include "compiler/frontend/parse/unit.h"

#include <algorithm>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/interface/modules.h"
#include "compiler/frontend/parse/declarations.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

struct Parameter {
  Name name;
  Position position;
};

binnode* unit_name() {
  if (!expectid()) return binnewsym(namelookup(source_base_name()), Sym::cCall);
  binnode* node = binnewsym(lookahead.name, Sym::cCall);
  nextsym();
  return node;
}

// program_parameters = [ "(" identifier { "," identifier } ")" ]
std::vector<Parameter> program_parameters() {
  std::vector<Parameter> parameters;
  if (at(Sym::Semicolon) || !require(Sym::LeftParen)) return parameters;
  do {
    if (!expectid()) break;
    if (std::ranges::count(parameters, lookahead.name, &Parameter::name) > 0) {
      report(Diag::Redeclared, lookahead.text);
    } else {
      parameters.push_back({lookahead.name, current_position});
    }
    nextsym();
  } while (accept(Sym::Comma));
  require(Sym::RightParen);
  return parameters;
}

// INPUT, OUTPUT or the file that the program has declared for the parameter; null if there is none.
idrec* parameter_file(const Parameter& parameter) {
  for (const Sym code : {Sym::Input, Sym::Output})
    if (parameter.name == nameof(code)) return stdentry(code);
  idrec* entry = idsearch(current_block(), parameter.name);
  if (!is_variable(entry)) {
    report(Diag::ProgramParameterNotFile, parameter.position);
  } else if (typekind(entry->type) == Sym::File) {
    entry->flags.set(IdFlag::ProgramParameter);
    return entry;
  } else if (!is_fallback(entry->type)) {
    report(Diag::ProgramParameterNotFile, binpos(entry->type));
  }
  return nullptr;
}

// Chains the files to the program's name, once its declarations are known.
void bind_parameters(binnode* name, const std::vector<Parameter>& parameters) {
  binnode* last = name;
  for (const Parameter& parameter : parameters) {
    const AtPosition there(parameter.position);
    if (idrec* file = parameter_file(parameter))
      last = binappend(last, binnewid(Sym::cIdlist, file));
  }
}

// use_clause = USE [ GLOBAL ] identifier { "," identifier } ";"
void use_clause(bool in_module) {
  nextsym_keeping_case();
  const bool global = at(Sym::Global);
  if (global && !in_module) report(Diag::GlobalUseInProgram);
  if (global) nextsym_keeping_case();
  while (expectid()) {
    readdeps(nametext(lookahead.name), global && in_module);
    nextsym();
    if (!at(Sym::Comma)) break;
    nextsym_keeping_case();
  }
  require(Sym::Semicolon);
}

// unit_declarations = ";" { use_clause } declpart
// It opens the block of the imports, and within that the unit's own.
binnode* unit_declarations(bool in_module) {
  blkenter();
  if (source_base_name() != standard_module) readdeps(standard_module, false);
  require(Sym::Semicolon);
  while (at(Sym::Use)) use_clause(in_module);
  import_interfaces();
  blkenter();
  return declpart(in_module);
}

// unit_end = END "."
// Whatever follows the point is not read.
void unit_end() {
  blkleave();
  blkleave();
  accept(Sym::End);
  stopclear();
  expectsym(Sym::Dot);
}

// program = PROGRAM identifier program_parameters unit_declarations BEGIN statement_part unit_end
binnode* program() {
  binnode* unit = binnew(Sym::Program);
  require(Sym::Program);
  binnode* name = binlside(unit, unit_name());
  const std::vector<Parameter> parameters = program_parameters();
  binnode* declarations = unit_declarations(false);
  bind_parameters(name, parameters);
  binappend(unit, block_body(declarations));
  unit_end();
  writelinkinfo();
  return unit;
}

// module = MODULE identifier unit_declarations [ BEGIN statement_part ] unit_end
binnode* module_unit() {
  binnode* unit = binnew(Sym::Module);
  begin_module();
  nextsym_keeping_case();
  if (idsym() && lookahead.text != source_base_name()) report(Diag::ModuleNameDiffers);
  binlside(unit, unit_name());
  binappend(unit, block_body(unit_declarations(true)));
  export_interface(unit, error_count() > 0);
  unit_end();
  return unit;
}

}  // namespace

binnode* parse_unit() {
  nextsym();
  return at(Sym::Module) ? module_unit() : program();
}

}  // namespace korc
