// Which entries inner routines reach. C has no nested functions, so a local variable, parameter,
// result or routine parameter that a routine nested in its own uses lives in a frame struct of its
// routine, reached through that routine's display entry. The front end notes the variables; this
// walk adds routine parameters and function results, which it does not.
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

void walk(const binnode* node, const blkrec* routine) {
  for (; node; node = binright(node)) {
    check_stack();
    if (!NodeWalk::first_meeting(node)) return;
    switch (binkind(node)) {
      case Sym::Procedure:
      case Sym::Function:
      case Sym::Operator: walk_routine(node); return;
      case Sym::Type:
      case Sym::Const:
        return;  // nothing in them is run
      // A cast's type is linked, not owned; only its operand runs.
      case Sym::RightParen: walk(binright(node), routine); return;
      case Sym::Sizeof: return;
      default: break;
    }
    // The left slot holds one of these, or a subtree.
    switch (symslot(binkind(node))) {
      case Slot::Entry: note_entry(binid(node), routine); break;
      case Slot::Block:
        if (!routine) routine = binblk(node);
        break;
      case Slot::Left: walk(binleft(node), routine); break;
      default: break;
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
