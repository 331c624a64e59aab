// The parser of operator declarations.
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/parse/denoters.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/routines.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

constexpr size_t max_operands = 2;

// operator = operator_symbol | ":=" | a name that has a PRIORITY
void operator_symbol(oprec& meaning) {
  if (symhas(lookahead.code, attribute::is_operator) || at(Sym::Assign)) {
    meaning.code = lookahead.code;
    if (symslot(meaning.code) == Slot::Name) meaning.name = lookahead.name;
    announce(optext(&meaning));
  } else {
    report(idsym() ? Diag::OperatorWithoutPriority : Diag::NotAnOperator);
    meaning.code = Sym::Plus;
  }
  if (!at(Sym::LeftParen)) nextsym();
}

void monadicop(oprec& meaning) {
  if (meaning.code == Sym::Plus) meaning.code = Sym::UnaryPlus;
  if (meaning.code == Sym::Minus) meaning.code = Sym::UnaryMinus;
  if (symclass(meaning.code) != Class::Monadic) report(Diag::OperatorNotMonadic);
}

void dyadicop(oprec& meaning, const binnode* left) {
  meaning.left = binid(left);
  meaning.flags.set(IdFlag::LeftVar, binkind(left) == Sym::cVarparam);
  if (symclass(meaning.code) == Class::Monadic) report(Diag::OperatorNotDyadic);
  if (meaning.code == Sym::Assign && !meaning.flags.has(IdFlag::LeftVar))
    report(Diag::AssignmentTargetNotVar);
}

// Parses the parameter list and returns its groups.
binnode* operands(oprec& meaning) {
  const Formals formals = at(Sym::LeftParen) ? formallist() : Formals{};
  const std::vector<binnode*>& all = formals.signature;
  if (teststop()) return nullptr;
  for (const binnode* operand : all)
    if (!binid(operand)) report(Diag::RoutineAsOperand, binpos(operand));
  if (all.empty()) {
    report(Diag::OperatorWithoutOperands);
  } else if (all.size() > max_operands) {
    report(Diag::TooManyOperands, binpos(all[max_operands]));
  } else {
    meaning.right = binid(all.back());
    meaning.flags.set(IdFlag::RightVar, binkind(all.back()) == Sym::cVarparam);
    all.size() == 1 ? monadicop(meaning) : dyadicop(meaning, all.front());
  }
  return formals.groups;
}

// result = identifier ":" resulttype
// Returns the node that declares the result variable.
binnode* result(oprec& meaning) {
  if (!expectid()) return nullptr;
  idrec* variable = idnew(lookahead.name, IdKind::Res2Var);
  variable->bin = binnewid(Sym::cIdent, variable);
  variable->type = standard.no_type;  // so that it cannot serve in its own bounds
  idinsert(current_block(), variable);
  current_block()->result = variable;
  nextsym();
  require(Sym::Colon);
  meaning.result = variable->type = binappend(variable->bin, resulttype(true));
  return variable->bin;
}

Name c_name(const oprec* op, Name result_name, bool global) {
  const Name own_name = op->name != Name::None ? op->name : result_name;
  if (!option.rename.on && own_name != Name::None) return claim_name(own_name);
  return global ? genname() : unique_name("op");
}

// Enters the operator in the block around its own. After FORWARD it keeps its C name.
oprec* declare(const oprec& meaning, Name result_name, bool global) {
  blkrec* block = current_block()->outer;
  oprec* op = opdeclare(block, meaning);
  if (global) op->flags.set(IdFlag::Global);
  if (op->csym == Name::None) {
    op->csym = c_name(op, result_name, global);
    if (block->level == unit_level) op->module = own_module();
  }
  return op;
}

struct Heading {
  binnode* node;  // null when the heading is too faulty to declare anything
  oprec* op;
};

// opheading = OPERATOR operator formallist result | OPERATOR ":=" formallist
// It leaves the operator's block open.
Heading opheading(oprec& meaning, bool global) {
  const int errors_before = error_count();
  binnode* node = take();
  const Position position = current_position;
  blkenter();
  operator_symbol(meaning);
  binnode* groups = operands(meaning);
  binnode* variable = meaning.code == Sym::Assign ? nullptr : result(meaning);
  if (error_count() != errors_before) return {nullptr, &meaning};

  oprec* op = declare(meaning, idname(binid(variable)), global);
  // An operator named after its result variable calls itself by that name: in C the variable must
  // not hide it.
  if (variable && idcname(binid(variable)) == opcname(op))
    binid(variable)->csym = unique_name("re");
  const AtPosition there(position);
  op->bin = binnewop(op);
  binappend(op->bin, groups);
  if (!variable) binchange(node, Sym::Procedure);
  binlside(node, variable ? binjoin(Sym::Colon, op->bin, variable) : op->bin);
  return {node, op};
}

}  // namespace

// operator_declaration = opheading routinebody ";"
binnode* operator_declaration(bool global) {
  oprec meaning{.result = standard.no_type};
  const auto [node, op] = opheading(meaning, global);
  const idrec* variable = current_block()->result;
  binnode* body =
      routinebody({op->flags, op->csym, op->module, variable ? variable->name : op->csym});
  if (node) binappend(node, body);
  require(Sym::Semicolon);
  return node;
}

}  // namespace korc
