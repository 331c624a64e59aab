// Calls of declared routines: the arguments are typed once, the routine is chosen among those of
// its name, first by exact match and then with conversions, and the arguments are then converted
// or passed by address as its parameters want. A call that no declared routine takes may still be
// one of the standard routines (standard_routines.cpp).
#include "compiler/frontend/sema/calls.h"

#include <string>
#include <utility>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/operands.h"
#include "compiler/frontend/sema/standard_routines.h"
#include "compiler/frontend/tree/dump.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// The array or set result of the call or operator typed last.
Name pending_result = Name::None;

// Whether the arguments of a type conversion are being typed.
bool in_conversion = false;

// The results of calls among the arguments of one call that the C code holds at the same time.
constexpr size_t max_deferred_results = 32;

// The arguments below the call node, as they stand now.
std::vector<binnode*> callargs(const binnode* call) {
  return binelements(Sym::Comma, binright(call));
}

bool is_routine_formal(const binnode* formal) {
  return binkind(formal) == Sym::Procedure || binkind(formal) == Sym::Function;
}

// The parameters of a signature, in order.
std::vector<binnode*> formals_of(const binnode* signature) {
  std::vector<binnode*> formals;
  for (binnode* formal = const_cast<binnode*>(signature); formal; formal = binright(formal))
    formals.push_back(formal);
  return formals;
}

// The parameters of a PROCEDURE(signature) or FUNCTION(":"(signature, result)) node.
const binnode* formal_signature(const binnode* formal) {
  const binnode* heading = binleft(formal);
  return binkind(formal) == Sym::Function ? binleft(heading) : heading;
}

// What option d shows of a call or of a type.
std::string dumptype(const binnode* node) {
  if (const idrec* entry = binid(node)) return nametext(entry->name);
  std::string text(symname(binkind(node)));
  if (binkind(node) == Sym::Caret) text += dumptype(binright(node));
  if (binkind(node) == Sym::LeftParen) text += dumptype(binright(node)) + ",...)";
  return text;
}

void dump_arguments(const binnode* call, const std::vector<Argument>& arguments) {
  const Position position = binpos(call);
  outstr(" Actual Argument types of ");
  outstr(dumptype(call));
  outstr(" at line ");
  outlong(position.line);
  outstr(" col ");
  outlong(position.column);
  outline();
  for (const Argument& argument : arguments) bindump(argument.type);
  outline();
}

// A routine named for a routine parameter. Standard routines have no C routine to pass.
Argument routine_argument(binnode* actual, binnode* formal) {
  const Argument failed{actual, standard.fallback, ValueClass::Computed};
  idrec* named = binid(actual);
  const bool is_standard_routine =
      named ? is_routine(named) && idlevel(named) == standard_level : binkind(actual) > Sym::cIdent;
  if (is_standard_routine) {
    report(Diag::StandardRoutineAsArgument, binpos(actual));
    return failed;
  }
  if (!is_routine(named) || binright(actual)) {
    // Not a routine's name: a value, whose type fits no routine parameter.
    const Typed typed = exprtype(actual, Context::Value);
    take_pending_result();
    return {typed.node, typed.type, typed.value_class};
  }
  idrec* chosen = routineargument(named->name, formal);
  if (!chosen) {
    std::vector<Argument> wanted;
    for (binnode* parameter : formals_of(formal_signature(formal)))
      wanted.push_back({parameter, parameter, ValueClass::Computed});
    argerror(actual, wanted, Matching::Converting);
    return failed;
  }
  binchange(actual, Sym::cIdent);
  binupid(actual, chosen);
  chosen->flags.set(IdFlag::PassedAsArgument);
  return {actual, formal, ValueClass::Computed};
}

// Types the arguments of the call in their places. A routine with routine parameters has its
// formals matched on the way, so that a routine name is passed rather than called.
std::vector<Argument> actualargs(binnode* call) {
  const idrec* routine = binid(call);
  std::vector<binnode*> formals;
  const bool matching_formals = idflag(routine, IdFlag::HasRoutineParameters);
  if (matching_formals) formals = formals_of(idparlist(routine));

  std::vector<Argument> arguments;
  std::vector<Name> deferred;
  const bool outer_conversion = std::exchange(in_conversion, idkind(routine) == IdKind::Type);
  for (binnode* actual : callargs(call)) {
    const size_t index = arguments.size();
    if (matching_formals && index == formals.size()) {
      report(Diag::TooManyArguments, binpos(call));
      break;
    }
    if (matching_formals && is_routine_formal(formals[index])) {
      arguments.push_back(routine_argument(actual, formals[index]));
      continue;
    }
    const Typed typed = exprtype(actual, Context::Value);
    arguments.push_back({typed.node, typed.type, typed.value_class});
    const Name result = take_pending_result();
    if (result == Name::None) continue;
    if (deferred.size() == max_deferred_results) {
      report(Diag::TooManyResultArguments);
    } else {
      deferred.push_back(result);
    }
  }
  in_conversion = outer_conversion;
  if (option.dump.on) dump_arguments(call, arguments);
  // The deferred results are temporaries of this statement; its auxiliary scope frees them.
  return arguments;
}

std::vector<binnode*> argument_types(const std::vector<Argument>& arguments) {
  std::vector<binnode*> types;
  for (const Argument& argument : arguments) types.push_back(argument.type);
  return types;
}

bool is_pointer(binnode* type) { return typekind(type) == Sym::Caret; }

// The node that names the type of a value or VAR parameter.
binnode* formal_type(const binnode* formal) {
  const idrec* type = binid(formal);
  return idbin(type) ? idbin(type) : iddatyp(type);
}

// Converts the value arguments to their parameters' types, and passes the VAR ones by address:
// a variable directly, and anything else through an auxiliary variable.
void pass_arguments(const std::vector<Argument>& arguments, const binnode* signature,
                    Matching matching) {
  const std::vector<binnode*> formals = formals_of(signature);
  for (size_t index = 0; index < arguments.size() && index < formals.size(); ++index) {
    const Argument& argument = arguments[index];
    binnode* formal = formals[index];
    if (is_routine_formal(formal)) continue;
    if (binkind(formal) != Sym::cVarparam) {
      if (matching == Matching::Converting) convertarg(argument.node, argument.type, binid(formal));
      continue;
    }
    binnode* type = formal_type(formal);
    if (is_c_array(type)) continue;  // C passes arrays and sets by address anyway
    if (argument.value_class == ValueClass::Variable) {
      addrof(argument.node);
      continue;
    }
    if (is_ordinal(argument.type) || is_pointer(argument.type))
      report(Diag::ArgumentShouldBeVariable, binpos(argument.node));
    vartemp(argument.node, type);
  }
}

// Adds the variable that receives an array or set result as the last argument.
void add_result_argument(binnode* call, binnode* result_type) {
  const Name variable = binlocalvar("af", result_type);
  const AtPosition there(binpos(call));
  std::vector<binnode*> arguments = callargs(call);
  arguments.push_back(binnewsym(variable));
  binappend(call, nullptr);
  binappend(call, binlist(Sym::Comma, arguments));
  set_pending_result(variable);
}

Typed chosen_routine(binnode* call, idrec* chosen, const std::vector<Argument>& arguments,
                     Matching matching) {
  binchange(call, Sym::cRout);
  binupid(call, chosen);
  pass_arguments(arguments, idparlist(chosen), matching);
  if (idkind(chosen) == IdKind::Procedure) return {call, standard.no_type, ValueClass::Computed};
  binnode* result = iddatyp(chosen);
  if (is_c_array(result)) add_result_argument(call, result);
  return {call, result ? result : standard.fallback, ValueClass::Computed};
}

Typed routine_call(binnode* call, idrec* routine) {
  const bool is_procedure = idkind(routine) == IdKind::Procedure;

  const std::vector<Argument> arguments = actualargs(call);
  const std::vector<binnode*> types = argument_types(arguments);
  const IdKind kind = is_procedure ? IdKind::Procedure : IdKind::Function;
  Typed typed{call, standard.fallback, ValueClass::Computed};
  for (const Matching matching : {Matching::Exact, Matching::Converting}) {
    const AtPosition there(binpos(call));
    if (idrec* chosen = routineresolve(kind, routine->name, types, matching))
      return chosen_routine(call, chosen, arguments, matching);
    bool unresolved = false;
    typed = stdroutine(call, arguments, matching, unresolved);
    if (!unresolved) return typed;
  }
  return typed;
}

}  // namespace

bool typing_conversion_argument() { return in_conversion; }

void set_pending_result(Name variable) { pending_result = variable; }

Name take_pending_result() { return std::exchange(pending_result, Name::None); }

Typed calltype(binnode* call, Context) {
  check_stack();
  idrec* routine = binid(call);
  if (!routine) {
    const std::vector<Argument> arguments = actualargs(call);
    bool unresolved = false;
    const AtPosition there(binpos(call));
    return stdroutine(call, arguments, Matching::Converting, unresolved);
  }
  if (idkind(routine) == IdKind::Unknown) return {call, standard.fallback, ValueClass::Nothing};
  return routine_call(call, routine);
}

}  // namespace korc
