// The operator table. Each block holds the meanings declared in it by symbol code, in the order of
// declaration; a named operator has the code of its PRIORITY and its name besides.
#include "compiler/frontend/scope/operators.h"

#include <deque>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

// Meanings live until korc ends, where they were made.
std::deque<oprec> pool;

// No meaning costs this much: two conversions are the most that an operator's operands may take.
constexpr int most_conversions = 2;

// The cost of an operand for a declared operand type; a monadic operator has no left one. The
// meanings of one symbol share their operand types, so an exact search meets the same misfit again
// and again: `misfit` keeps the last declared type that did not fit this operand.
int opcost(const Operand& operand, const idrec* declared, Matching matching, const idrec*& misfit) {
  if (!declared) return operand.type ? impossible : 0;
  if (!operand.type) return impossible;
  if (matching == Matching::Converting) return value_cost(operand, declared);
  if (declared == misfit) return impossible;
  if (fits_exactly(operand, declared)) return 0;
  misfit = declared;
  return impossible;
}

// The meanings of the block for the code, or null. Most blocks declare no operator, and are passed
// over without hashing the code.
std::vector<oprec*>* meanings(blkrec* block, Sym code) {
  if (block->operators.empty()) return nullptr;
  const auto found = block->operators.find(code);
  return found == block->operators.end() ? nullptr : &found->second;
}

// The same operand types, under any names.
bool same_signature(const oprec* a, const oprec* b) {
  return is_same_type(a->left, b->left) && is_same_type(a->right, b->right);
}

struct Candidate {
  oprec* op = nullptr;
  const blkrec* block = nullptr;
  int cost = impossible;
  bool ambiguous = false;
};

// The cheapest meaning for the operands, innermost block first. An exact one is taken at once.
// Between two of equal cost, an inner one hides an outer one of the same signature; any other pair
// is ambiguous, and the first one stays chosen.
Candidate opresolve(Sym code, Name name, const Operand& left, const Operand& right,
                    Matching matching) {
  Candidate best;
  const idrec* left_misfit = nullptr;
  const idrec* right_misfit = nullptr;
  for (blkrec* block = current_block(); block; block = block->outer) {
    const std::vector<oprec*>* list = meanings(block, code);
    if (!list) continue;
    for (oprec* op : *list) {
      if (op->name != name) continue;
      const int left_cost = opcost(left, op->left, matching, left_misfit);
      if (left_cost == impossible) continue;
      const int right_cost = opcost(right, op->right, matching, right_misfit);
      // A VAR operand is passed as it is, never converted.
      if (right_cost == impossible) continue;
      if (op->flags.has(IdFlag::LeftVar) && left_cost != 0) continue;
      if (op->flags.has(IdFlag::RightVar) && right_cost != 0) continue;
      const int total = left_cost + right_cost;
      if (total == 0) return {op, block, 0, false};
      if (total > most_conversions) continue;
      if (total < best.cost) {
        best = {op, block, total, false};
      } else if (total == best.cost && (block == best.block || !same_signature(op, best.op))) {
        best.ambiguous = true;
      }
    }
  }
  return best;
}

struct Predeclared {
  Sym code;
  Sym left;  // Unknown for a monadic operator
  Sym right;
  Sym result;
};

// The operators that C has, in the order in which they are declared.
constexpr Predeclared predeclared[] = {
    {Sym::Plus, Sym::Integer, Sym::Integer, Sym::Integer},
    {Sym::Minus, Sym::Integer, Sym::Integer, Sym::Integer},
    {Sym::Times, Sym::Integer, Sym::Integer, Sym::Integer},
    {Sym::Div, Sym::Integer, Sym::Integer, Sym::Integer},
    {Sym::Mod, Sym::Integer, Sym::Integer, Sym::Integer},
    {Sym::UnaryPlus, Sym::Unknown, Sym::Integer, Sym::Integer},
    {Sym::UnaryMinus, Sym::Unknown, Sym::Integer, Sym::Integer},
    {Sym::Assign, Sym::Real, Sym::Integer, Sym::Real},
    {Sym::Plus, Sym::Real, Sym::Real, Sym::Real},
    {Sym::Minus, Sym::Real, Sym::Real, Sym::Real},
    {Sym::Times, Sym::Real, Sym::Real, Sym::Real},
    {Sym::Divide, Sym::Real, Sym::Real, Sym::Real},
    {Sym::UnaryPlus, Sym::Unknown, Sym::Real, Sym::Real},
    {Sym::UnaryMinus, Sym::Unknown, Sym::Real, Sym::Real},
    {Sym::Not, Sym::Unknown, Sym::Boolean, Sym::Boolean},
    {Sym::And, Sym::Boolean, Sym::Boolean, Sym::Boolean},
    {Sym::Or, Sym::Boolean, Sym::Boolean, Sym::Boolean},
    {Sym::Less, Sym::Real, Sym::Real, Sym::Boolean},
    {Sym::LessEqual, Sym::Real, Sym::Real, Sym::Boolean},
    {Sym::Greater, Sym::Real, Sym::Real, Sym::Boolean},
    {Sym::GreaterEqual, Sym::Real, Sym::Real, Sym::Boolean},
    {Sym::Equal, Sym::Real, Sym::Real, Sym::Boolean},
    {Sym::NotEqual, Sym::Real, Sym::Real, Sym::Boolean},
};

}  // namespace

void opinit() {
  const idrec* integer = stdentry(Sym::Integer);
  if (!integer) return;  // no standard environment to declare them in
  for (const Predeclared& row : predeclared) {
    oprec meaning{.code = row.code, .right = stdentry(row.right), .result = stdtype(row.result)};
    if (row.left != Sym::Unknown) meaning.left = stdentry(row.left);
    opdeclare(integer->block, meaning);
  }
}

oprec* opdeclare(blkrec* block, const oprec& meaning) {
  if (!block) block = current_block();
  std::vector<oprec*>& list = block->operators[meaning.code];
  for (oprec* op : list) {
    if (op->name != meaning.name || !same_signature(op, &meaning)) continue;
    if (op->flags.has(IdFlag::Undefined)) {
      op->flags.clear(IdFlag::Undefined);
    } else {
      report(Diag::OperatorRedeclared, optext(op));
    }
    return op;
  }
  oprec* op = &pool.emplace_back(meaning);
  list.push_back(op);
  return op;
}

oprec* opfind(Sym code, Name name, const Operand& left, const Operand& right, Matching matching,
              Position position) {
  const Candidate best = opresolve(code, name, left, right, matching);
  if (!best.op) return nullptr;
  if (best.ambiguous && matching == Matching::Converting) report(Diag::AmbiguousOperator, position);
  best.op->flags.set(IdFlag::Used);
  return best.op;
}

std::string_view optext(const oprec* op) {
  if (!op) return {};
  return op->name != Name::None ? std::string_view(nametext(op->name)) : symname(op->code);
}

}  // namespace korc
