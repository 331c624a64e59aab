// Typing of expressions: literals, names, selectors, set constructors and operators. Calls go to
// calls.cpp, indexed variables to indexing.cpp and #-expressions to the #-expression compiler.
#include "compiler/frontend/sema/expressions.h"

#include <array>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/assignment.h"
#include "compiler/frontend/sema/calls.h"
#include "compiler/frontend/sema/dot_expressions.h"
#include "compiler/frontend/sema/indexing.h"
#include "compiler/frontend/sema/operands.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

Typed failed(binnode* node, ValueClass value_class = ValueClass::Computed) {
  return {node, standard.fallback, value_class};
}

// The context of the parts of a designator: that of the whole while it is a target, so that a
// function's result can be a record or an array; otherwise that of a value.
Context inner(Context context) { return context == Context::Target ? context : Context::Value; }

// ---- Literals -----------------------------------------------------------------------------------

Typed literal(binnode* node) {
  binnode* type = standard.fallback;
  switch (binkind(node)) {
    case Sym::Nil: type = standard.nil_type; break;
    case Sym::cIcon: type = stdtype(Sym::Integer); break;
    case Sym::cCcon: type = stdtype(Sym::Char); break;
    case Sym::cScon: type = node; break;  // a text's type is the text
    case Sym::cBcon: type = stdtype(Sym::Boolean); break;
    case Sym::cRcon:
      type = standard.real_conversion ? standard.real_conversion->type : stdtype(Sym::Real);
      break;
    default: break;
  }
  return {node, type, ValueClass::Constant};
}

// ---- Names --------------------------------------------------------------------------------------

// The function of that name whose body, or that of a routine inside it, is being analysed, and
// its result variable. It may be any of the overloads that share the name.
struct OpenFunction {
  idrec* function = nullptr;
  idrec* result = nullptr;
};

OpenFunction open_function(idrec* named) {
  for (const blkrec* block = current_block(); block; block = block->outer)
    for (idrec* overload = named; overload; overload = overload->overload)
      if (block->function == overload) return {overload, block->result};
  return {};
}

// The open function that a target of that name assigns. A conversion function shares its name
// with a TYPE that may come first among the name's entries.
OpenFunction assigned_function(idrec* named, Context context) {
  const IdKind kind = idkind(named);
  if (context != Context::Target || (kind != IdKind::Function && kind != IdKind::Type)) return {};
  return open_function(named);
}

// `F := x` within F assigns its result.
Typed function_result(binnode* node, idrec* function, idrec* result) {
  if (binright(node)) report(Diag::ArgumentsAfterResult, binpos(node));
  function->flags.set(IdFlag::ResultAssigned);
  idnoteuse(result);
  const AtPosition there(binpos(node));
  binnode* variable = binreplace(node, binnewid(Sym::cIdent, result));
  return {variable, function->type, ValueClass::Variable};
}

Typed named_constant(binnode* node, idrec* constant) {
  if (binright(node)) report(Diag::ArgumentsAfterValue, binpos(node));
  if (stands_as_literal(constant)) {
    binnode* value = bincopy(constant->value);
    binuppos(value, binpos(node));
    node = binreplace(node, value);
  }
  return {node, constant->type, ValueClass::Constant};
}

// A routine named in an expression, or as a statement; calls.cpp chooses among its overloads.
// A procedure used as a value, or a function as a statement, is reported once: the call is typed
// all the same, but the fallback type keeps its use quiet.
Typed routine(binnode* node, idrec* entry, Context context) {
  if (const OpenFunction open = assigned_function(entry, context); open.result)
    return function_result(node, open.function, open.result);
  const Position position = binpos(node);
  const bool is_misused = (context == Context::Value && entry->kind == IdKind::Procedure) ||
                          (context == Context::Statement && entry->kind == IdKind::Function);
  Typed call = calltype(node, context);
  if (is_misused) {
    report(entry->kind == IdKind::Procedure ? Diag::ProcedureAsValue : Diag::FunctionAsStatement,
           position);
    call.type = standard.fallback;
  }
  return call;
}

Typed identifier(binnode* node, Context context) {
  idrec* entry = binid(node);
  if (!entry) return calltype(node, context);  // a standard routine, which has no entry
  switch (entry->kind) {
    case IdKind::Unknown: return failed(node, ValueClass::Nothing);  // reported when it was met
    case IdKind::Const: return named_constant(node, entry);
    case IdKind::Function:
    case IdKind::Procedure: return routine(node, entry, context);
    case IdKind::Type:
      if (const OpenFunction open = assigned_function(entry, context); open.result)
        return function_result(node, open.function, open.result);
      return calltype(node, context);  // a conversion T(x)
    case IdKind::Label:
      report(Diag::UntypableNode, binpos(node), symname(binkind(node)));
      return failed(node);
    default:
      if (binright(node)) report(Diag::ArgumentsAfterValue, binpos(node));
      return {node, entry->type, ValueClass::Variable};
  }
}

// ---- Selectors ----------------------------------------------------------------------------------

// An imported type that is not GLOBAL shows nothing of its structure.
void opaquecheck(binnode* type, Position position) {
  const idrec* entry = binid(type);
  if (idflag(entry, IdFlag::Imported) && !idflag(entry, IdFlag::GlobalStructure))
    report(Diag::OpaqueType, position, type_name(type));
}

// The designator of a selection, typed; a part of a variable, or else reported, and then of the
// fallback type, so that an assignment to it reports nothing more.
Typed selected_variable(binnode* selection, Context context) {
  const Typed whole = exprtype(binleft(selection), inner(context));
  if (is_fallback(whole.type)) return whole;
  opaquecheck(whole.type, binpos(selection));
  if (whole.value_class == ValueClass::Variable) return whole;
  report(Diag::NotAVariable, binpos(selection));
  return {whole.node, standard.fallback, whole.value_class};
}

// In the selection's place, the C access of a field; a field of a variant is reached through the
// C union and struct that it lies in.
void access_field(binnode* selection, const Field& field, const std::vector<Name>& path) {
  binnode* record = binleft(selection);
  for (const Name part : path) {
    binnode* hole = binreplace(record, binnew(Sym::Unknown));
    record = binreplace(hole, binselect(record, part));
  }
  binupsym(binright(selection), field_csym(field.name));
}

// record "." field
Typed field_selection(binnode* selection, Context context) {
  const Typed record = selected_variable(selection, context);
  if (is_fallback(record.type)) return failed(selection, record.value_class);
  if (typekind(record.type) != Sym::Record) {
    report(Diag::NotARecord, binpos(selection));
    return failed(selection);
  }
  const Name name = binsym(binright(selection));
  bool found = false;
  Field match{};
  std::vector<Name> path;
  for_each_field(bintype(record.type), [&](const Field& field) {
    if (found || field_name(field.name) != name) return;
    found = true;
    match = field;
    path.assign(field.path.begin(), field.path.end());
  });
  if (!found) {
    report(Diag::NoSuchField, binpos(binright(selection)));
    return failed(selection);
  }
  access_field(selection, match, path);
  return {selection, match.type, record.value_class};
}

// file "^" is its buffer variable.
Typed buffer_variable(binnode* selection, binnode* file) {
  binchange(selection, Sym::Dot);
  binappend(selection, binnewsym(namelookup("win.dow")));
  binnode* component = binright(bintype(file));
  return {selection, component ? component : stdtype(Sym::Char), ValueClass::Variable};
}

// pointer "^". Under option x, a NIL pointer is trapped: a_nilc gives the pointer back, unless it
// is NIL.
Typed dereference(binnode* selection, Context context) {
  const Typed pointer = selected_variable(selection, context);
  if (is_fallback(pointer.type)) return failed(selection, pointer.value_class);
  if (typekind(pointer.type) == Sym::File) return buffer_variable(selection, pointer.type);
  if (typekind(pointer.type) != Sym::Caret) {
    report(Diag::NotPointerOrFile, binpos(selection));
    return failed(selection);
  }
  if (option.index_checks.on) {
    binnode* checked = binreplace(pointer.node, binnew(Sym::RightParen));
    binllink(checked, pointer.type);
    binappend(checked, bincall("a_nilc", {pointer.node}));
  }
  return {selection, binright(bintype(pointer.type)), ValueClass::Variable};
}

// v[i] for an identifier v. Within a function F, F[i] := x assigns an element of its result.
Typed indexed(binnode* node, Context context) {
  idrec* entry = binid(node);
  if (binkind(node) != Sym::cArry || is_variable(entry)) return indextype(node, context);
  // An entry of unknown kind has been reported as undeclared; a word without an entry has not.
  if (entry && idkind(entry) == IdKind::Unknown) return failed(node, ValueClass::Nothing);
  const OpenFunction open = assigned_function(entry, context);
  if (!open.result) {
    report(Diag::IndexedNonVariable, binpos(node));
    return failed(node);
  }
  open.function->flags.set(IdFlag::ResultAssigned);
  idnoteuse(open.result);
  const AtPosition there(binpos(node));
  binnode* index = binreplace(node, binnew(Sym::Index));
  binlside(index, binnewid(Sym::cIdent, open.result));
  binappend(index, binright(node));
  return indextype(index, context);
}

// ---- Set constructors ---------------------------------------------------------------------------

binnode* set_of(binnode* element) {
  binnode* set = binnew(Sym::Set);
  binrlink(set, element);
  return set;
}

struct SetElements {
  binnode* base = nullptr;  // the base type of the elements so far
  std::vector<binnode*> arguments = {};
  std::string pattern = {};  // for s_cons: "1" for each element, "2" for each range
};

// One element, or one bound of a range: ordinal, of the same base type as the others, and passed
// as an INTEGER.
void set_element(SetElements& elements, binnode* element) {
  const Position position = binpos(element);
  const Typed value = exprtype(element, Context::Value);
  binnode* node = value.node;
  ordinalcheck(value.type, position);
  if (is_ordinal(value.type) && !is_fallback(value.type)) {
    binnode* base = binbasetype(value.type);
    if (!elements.base) {
      elements.base = base;
    } else if (!bintypeeq(elements.base, base)) {
      report(Diag::SetElementsDiffer, position);
    }
    if (!is_standard(value.type, Sym::Integer)) {
      const AtPosition there(position);
      binnode* cast = binnew(Sym::RightParen);
      binreplace(node, cast);
      binllink(cast, stdtype(Sym::Integer));
      binappend(cast, node);
      node = cast;
    }
  }
  elements.arguments.push_back(node);
}

// "[" elements "]" becomes s_cons, or s_zero for "[]", filling an auxiliary set variable.
Typed setconstructor(binnode* node) {
  SetElements elements;
  for (binnode* element : binelements(Sym::Comma, binright(node))) {
    if (binkind(element) == Sym::Range) {
      set_element(elements, binleft(element));
      set_element(elements, binright(element));
      elements.pattern += '2';
    } else {
      set_element(elements, element);
      elements.pattern += '1';
    }
  }
  binnode* type = set_of(elements.base ? elements.base : standard.fallback);
  std::vector<binnode*> arguments = {binnewsym(binlocalvar("se", type))};
  if (!elements.pattern.empty()) arguments.push_back(binnewtext(elements.pattern));
  arguments.insert(arguments.end(), elements.arguments.begin(), elements.arguments.end());
  binnode* call = binnewsym(namelookup(elements.pattern.empty() ? "s_zero" : "s_cons"), Sym::cCall);
  binappend(call, binlist(Sym::Comma, arguments));
  binreplace(node, call);
  return {call, type, ValueClass::Computed};
}

// ---- Operators ----------------------------------------------------------------------------------

bool is_named_dyadic(Sym kind) {
  return kind == Sym::cRelop || kind == Sym::cAddop || kind == Sym::cMulop;
}

// An operand on its way to a declared operator: by address to a VAR operand, unless C passes it
// so anyway; otherwise, on the second try, converted to the operand type.
binnode* pass_operand(const Typed& operand, idrec* wanted, bool by_reference, Matching matching) {
  if (by_reference) {
    if (is_c_array(operand.type)) return operand.node;
    if (operand.value_class == ValueClass::Variable) return addrof(operand.node);
    return vartemp(operand.node, operand.type);
  }
  if (matching == Matching::Converting) return convertarg(operand.node, operand.type, wanted);
  return operand.node;
}

Typed declared_operation(binnode* node, const oprec* op, Typed left, Typed right,
                         Matching matching) {
  const bool monadic = symclass(binkind(node)) == Class::Monadic;
  if (!monadic) left.node = pass_operand(left, op->left, op->flags.has(IdFlag::LeftVar), matching);
  right.node = pass_operand(right, op->right, op->flags.has(IdFlag::RightVar), matching);
  binnode* result = op->result ? op->result : standard.no_type;

  if (op->csym == Name::None) {  // one that C has
    if (binkind(node) == Sym::UnaryPlus) node = binreplace(node, right.node);
    return {node, result, ValueClass::Computed};
  }
  binnode* result_variable = nullptr;
  if (is_c_array(result)) {  // C fills an array or a set in place
    const Name variable = binlocalvar("af", result);
    result_variable = binnewsym(variable);
    set_pending_result(variable);
  }
  // The list leaves out a monadic operator's missing left operand, and a result that C returns.
  const std::array arguments = {monadic ? nullptr : left.node, right.node, result_variable};
  binnode* call = binnewsym(opcname(op), Sym::cCall);
  binappend(call, binlist(Sym::Comma, arguments));
  binreplace(node, call);
  return {call, result, ValueClass::Computed};
}

// Operators with symbols or names, and ":=". A declared operator is looked for first, for an exact
// match and then with conversions; where none fits, the predefined meaning is tried.
Typed operation(binnode* node) {
  const Sym kind = binkind(node);
  const bool monadic = symclass(kind) == Class::Monadic;
  binnode* operands = is_named_dyadic(kind) ? binright(node) : node;
  // The auxiliary variables that hold the operands' results stay taken until the statement ends.
  Typed left = {nullptr, nullptr, ValueClass::Nothing};
  if (!monadic) {
    left = exprtype(binleft(operands), kind == Sym::Assign ? Context::Target : Context::Value);
    take_pending_result();
  }
  const Typed right = exprtype(binright(operands), Context::Value);
  take_pending_result();

  // Whether each operand's type failed is asked once here, and not again by what follows.
  const bool left_failed = !monadic && is_fallback(left.type);
  const bool right_failed = is_fallback(right.type);
  if (kind == Sym::Assign && left.value_class != ValueClass::Variable &&
      left.value_class != ValueClass::Nothing && !left_failed)
    report(Diag::NotAVariable, binpos(left.node));
  if (left_failed || right_failed) {
    if (kind == Sym::Assign) return {node, left.type, ValueClass::Computed};
    return failed_operation(node);
  }
  // Neither operand's type failed, or the operation would have been settled above.
  const Operand left_operand = {.type = monadic ? nullptr : left.type, .failed = false};
  const Operand right_operand = {.type = right.type, .failed = false};
  for (const Matching matching : {Matching::Exact, Matching::Converting}) {
    if (const oprec* op =
            opfind(kind, binsym(node), left_operand, right_operand, matching, binpos(node)))
      return declared_operation(node, op, left, right, matching);
    // For operands that have not failed, the predefined meaning answers with the fallback type
    // itself when they fit none, and otherwise with an operand's type or BOOLEAN, which only a
    // missing standard environment leaves out; so its type need not be resolved to tell.
    const Typed predefined = assignment(node, left, right, matching);
    const bool fits = predefined.type && predefined.type != standard.fallback;
    if (fits || matching == Matching::Converting) return predefined;
  }
  return failed(node);
}

// ---- Lists --------------------------------------------------------------------------------------

// "," and "(" and "..": both parts are values; the last gives the type.
Typed pair(binnode* node) {
  exprtype(binleft(node), Context::Value);
  const Typed last = exprtype(binright(node), Context::Value);
  return {node, last.type, ValueClass::Computed};
}

}  // namespace

bool stands_as_literal(const idrec* constant) {
  return option.rename.on && constant->value && !binholds(constant->value, Slot::Entry) &&
         !binright(constant->value) && typekind(constant->type) != Sym::LeftParen &&
         !is_fallback(constant->type);
}

Typed exprtype(binnode* node, Context context) {
  if (!node) return failed(nullptr, ValueClass::Nothing);
  check_stack();
  const AtPosition there(binpos(node));
  const Sym kind = binkind(node);
  if (is_rounding(kind)) return dotseman(node);
  if (kind == Sym::Index || kind == Sym::cArry) return indexed(node, context);
  if (binholds(node, Slot::Entry)) return identifier(node, context);
  if (symhas(kind, attribute::is_operator) || kind == Sym::Assign) return operation(node);
  switch (kind) {
    case Sym::Nil:
    case Sym::cIcon:
    case Sym::cCcon:
    case Sym::cScon:
    case Sym::cRcon:
    case Sym::cBcon: return literal(node);
    case Sym::Comma:
    case Sym::LeftParen:
    case Sym::Range: return pair(node);
    case Sym::RightBracket: return setconstructor(node);
    case Sym::Dot: return field_selection(node, context);
    case Sym::Caret: return dereference(node, context);
    case Sym::For:  // only a #-expression takes a sum, and dotseman the loop with it
      report(Diag::SumOutsideDotExpression, binpos(node));
      return failed(node);
    default: report(Diag::UntypableNode, binpos(node), symname(kind)); return failed(node);
  }
}

}  // namespace korc
