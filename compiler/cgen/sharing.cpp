// Which entries inner routines reach. C has no nested functions, so a local variable, parameter,
// result or routine parameter that a routine nested in its own uses lives in a frame struct of its
// routine, reached through that routine's display entry. The front end notes the variables; this
// walk adds routine parameters and function results, which it does not.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <unordered_set>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"

namespace korc {
namespace {

std::unordered_set<const idrec*> shared;
std::unordered_set<const blkrec*> framed;

bool lives_in_frame(const idrec* entry) {
  switch (idkind(entry)) {
    case IdKind::Var:
    case IdKind::Param:
    case IdKind::VarParam:
    case IdKind::Res1Var:
    case IdKind::Res2Var: return true;
    default: return is_routine_parameter(entry);
  }
}

void share(const idrec* entry) {
  const blkrec* home = home_block(entry);
  if (!home || home->level <= unit_level) return;
  shared.insert(entry);
  framed.insert(home);
}

void walk(const binnode* node, const blkrec* routine);

void note_entry(const idrec* entry, const blkrec* routine) {
  if (!entry) return;
  if (entry->with) {
    walk(entry->with, routine);  // a field opened by WITH: its record is what is used
    return;
  }
  if (!lives_in_frame(entry)) return;
  if (entry->flags.has(IdFlag::Shared) && is_variable(entry)) share(entry);
  const blkrec* home = home_block(entry);
  if (home && routine && home != routine) share(entry);
}

void walk_routine(const binnode* routine) {
  binnode* body = binright(routine);
  const blkrec* block = routine_block(routine);
  if (binkind(body) == Sym::Begin) walk(body, block);
}

// What the walk does at a node, by its kind: one look in a table, since the walk meets every node
// of the unit.
enum class Visit : std::uint8_t {
  Next,     // nothing in the node itself; on to its right
  Entry,    // notes the entry that it holds
  Block,    // the block of the code that follows, outside any routine
  Left,     // walks its left subtree
  Routine,  // walks the routine's own body, which ends the chain
  Stop,     // nothing in it or after it is run
};

constexpr auto visits = [] {
  std::array<Visit, std::numeric_limits<std::underlying_type_t<Sym>>::max() + 1> table{};
  for (const Symbol& row : attribute::symbols) {
    Visit& visit = table[static_cast<std::size_t>(row.code)];
    if (row.slot == Slot::Entry) visit = Visit::Entry;
    if (row.slot == Slot::Block) visit = Visit::Block;
    if (row.slot == Slot::Left) visit = Visit::Left;
  }
  const auto set = [&table](Sym code, Visit visit) {
    table[static_cast<std::size_t>(code)] = visit;
  };
  for (const Sym code : {Sym::Procedure, Sym::Function, Sym::Operator}) set(code, Visit::Routine);
  for (const Sym code : {Sym::Type, Sym::Const, Sym::Sizeof}) set(code, Visit::Stop);
  set(Sym::RightParen, Visit::Next);  // a cast's type is linked, not owned; only its operand runs
  return table;
}();

void walk(const binnode* node, const blkrec* routine) {
  for (; node; node = binright(node)) {
    check_stack();
    if (!NodeWalk::first_meeting(node)) return;
    switch (visits[static_cast<std::size_t>(binkind(node))]) {
      case Visit::Next: break;
      case Visit::Entry: note_entry(binid(node), routine); break;
      case Visit::Block:
        if (!routine) routine = binblk(node);
        break;
      case Visit::Left: walk(binleft(node), routine); break;
      case Visit::Routine: walk_routine(node); return;
      case Visit::Stop: return;
    }
  }
}

}  // namespace

void find_shared(binnode* unit) {
  shared.clear();
  framed.clear();
  const NodeWalk once;
  walk(unit, nullptr);
}

bool is_shared(const idrec* entry) { return shared.contains(entry); }

bool needs_frame(const blkrec* block) { return framed.contains(block); }

blkrec* routine_block(const binnode* routine) {
  binnode* body = binright(routine);
  if (binkind(body) != Sym::Begin) return nullptr;
  return binblk(binleft(body));
}

const blkrec* home_block(const idrec* entry) {
  const blkrec* block = entry ? entry->block : nullptr;
  while (block && block->is_with_scope) block = block->outer;
  return block;
}

bool is_routine_parameter(const idrec* entry) {
  return is_routine(entry) && entry->flags.has(IdFlag::Formal);
}

}  // namespace korc
