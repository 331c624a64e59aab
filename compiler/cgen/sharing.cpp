// Which entries inner routines reach. C has no nested functions, so a local variable, parameter,
// result or routine parameter that a routine nested in its own uses lives in a frame struct of its
// routine, reached through that routine's display entry. The front end notes the variables; this
// walk adds routine parameters and function results, which it does not.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"

namespace korc {
namespace {

// The nodes walked already. The walk meets every node of the unit, so the set is one table with
// open addressing: a set that allocates for each member would cost more than the walk itself.
class NodeSet {
 public:
  // Whether the node was not in the set before.
  bool insert(const binnode* node) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    for (std::size_t slot = slot_of(node);; slot = (slot + 1) & (slots_.size() - 1)) {
      if (slots_[slot] == node) return false;
      if (!slots_[slot]) {
        slots_[slot] = node;
        ++count_;
        return true;
      }
    }
  }

  // Empties the set, with room for that many members.
  void clear(std::size_t members = 0) {
    slots_ = {};
    count_ = 0;
    bits_ = 0;
    if (members > 0) rebuild(std::max(least_size, std::bit_ceil(2 * members + 2)));
  }

 private:
  static constexpr std::size_t least_size = 1024;  // a power of 2, as every size is
  static constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;

  // Nodes lie a few words apart; the high bits of the product spread them over the table.
  std::size_t slot_of(const binnode* node) const {
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(node);
    return static_cast<std::size_t>((address * golden) >> (64 - bits_));
  }

  void grow() { rebuild(slots_.empty() ? least_size : 2 * slots_.size()); }

  void rebuild(std::size_t size) {
    std::vector<const binnode*> old(size, nullptr);
    old.swap(slots_);
    bits_ = std::countr_zero(slots_.size());
    count_ = 0;
    for (const binnode* node : old)
      if (node) insert(node);
  }

  std::vector<const binnode*> slots_;
  std::size_t count_ = 0;
  int bits_ = 0;  // of a slot's number
};

std::unordered_set<const idrec*> shared;
std::unordered_set<const blkrec*> framed;
NodeSet visited;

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

void walk(const binnode* node, const blkrec* routine) {
  for (; node; node = binright(node)) {
    check_stack();
    if (!visited.insert(node)) return;
    const Sym kind = binkind(node);
    if (kind == Sym::Procedure || kind == Sym::Function || kind == Sym::Operator) {
      walk_routine(node);
      return;
    }
    if (kind == Sym::Type || kind == Sym::Const) return;  // nothing in them is run
    if (kind == Sym::RightParen || kind == Sym::Sizeof) {
      // A cast's type is linked, not owned; only its operand runs.
      if (kind == Sym::RightParen) walk(binright(node), routine);
      return;
    }
    if (binholds(node, Slot::Entry)) note_entry(binid(node), routine);
    if (const blkrec* block = binblk(node); block && !routine) routine = block;
    if (binholds(node, Slot::Left)) walk(binleft(node), routine);
  }
}

}  // namespace

void find_shared(binnode* unit) {
  shared.clear();
  framed.clear();
  visited.clear(bincount());  // the walk meets each node at most once
  walk(unit, nullptr);
  visited.clear();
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
