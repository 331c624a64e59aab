// The nodes of the parse tree: where they come from, and what they hold.
#include "compiler/frontend/tree/node.h"

#include <algorithm>
#include <deque>
#include <new>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/tree/entries.h"

namespace korc {
namespace {

// Nodes and literal texts live until korc ends; a deque never moves what it holds.
std::deque<binnode> nodes;
std::deque<std::string> texts;

binnode* binalloc() {
  try {
    return &nodes.emplace_back();
  } catch (const std::bad_alloc&) {
    nomemory();
  }
}

const std::string* keep_text(std::string_view text) {
  try {
    return &texts.emplace_back(text);
  } catch (const std::bad_alloc&) {
    nomemory();
  }
}

// Whether the node can hold that sort of thing; a failed check names the routine that asked.
bool has_slot(const binnode* node, Slot slot, Diag fault, std::string_view routine) {
  if (!node) {
    report(Diag::NullNode, routine);
    return false;
  }
  if (symslot(node->kind) == slot) return true;
  report(fault, binpos(node), routine);
  return false;
}

// How deeply named constants may refer to one another before the chain counts as a cycle.
constexpr int max_constant_chain = 256;

}  // namespace

// The marks go back to zero when the walks' numbers run out.
NodeWalk::NodeWalk() {
  if (++current_ != 0) return;
  for (const binnode& node : nodes) node.walk = 0;
  current_ = 1;
}

binnode* binnew(Sym kind) {
  binnode* node = binalloc();
  node->kind = kind;
  binuppos(node, current_position);
  return node;
}

binnode* binnewid(Sym kind, idrec* entry) {
  binnode* node = binnew(kind);
  if (symslot(kind) == Slot::Entry) {
    node->entry = entry;
  } else {
    report(Diag::KindWithoutEntry, symname(kind));
  }
  return node;
}

binnode* binnewsym(Name name, Sym kind) {
  binnode* node = binnew(kind);
  binupsym(node, name);
  return node;
}

binnode* binnewvalue(std::int32_t value, Sym kind) {
  binnode* node = binnew(kind);
  binupvalue(node, value);
  return node;
}

binnode* binnewtext(std::string_view text, Sym kind) {
  binnode* node = binnew(kind);
  if (has_slot(node, Slot::Text, Diag::NoTextSlot, "binnewtext")) node->text = keep_text(text);
  return node;
}

binnode* binnewop(oprec* op) {
  binnode* node = binnew(Sym::cOpptr);
  node->op = op;
  return node;
}

binnode* binnewblk(blkrec* block) {
  binnode* node = binnew(Sym::cBlkptr);
  node->block = block;
  return node;
}

void binchange(binnode* node, Sym kind) {
  if (!node) return report(Diag::NullNode, "binchange");
  if (symslot(kind) != symslot(node->kind)) node->left = nullptr;
  node->kind = kind;
}

void binuppos(binnode* node, Position position) {
  if (!node) return report(Diag::NullNode, "binuppos");
  node->line = position.line;
  node->column = static_cast<std::uint8_t>(std::clamp(position.column, 0, max_column));
}

void binupid(binnode* node, idrec* entry) {
  if (has_slot(node, Slot::Entry, Diag::NoEntrySlot, "binupid")) node->entry = entry;
}

void binupsym(binnode* node, Name name) {
  if (!has_slot(node, Slot::Name, Diag::NoNameSlot, "binupsym")) return;
  if (name == Name::None) report(Diag::NoneName, binpos(node), "binupsym");
  node->name = name;
}

void binupvalue(binnode* node, std::int32_t value) {
  if (has_slot(node, Slot::Value, Diag::NoValueSlot, "binupvalue")) node->value = value;
}

const std::string& bincharp(const binnode* node) {
  static const std::string none;
  if (!has_slot(node, Slot::Text, Diag::NoTextSlot, "bincharp") || !node->text) return none;
  return *node->text;
}

std::int32_t binvalue(const binnode* node) {
  bool negated = false;
  for (int step = 0; node && step < max_constant_chain; ++step) {
    if (binkind(node) == Sym::UnaryPlus || binkind(node) == Sym::UnaryMinus) {
      negated ^= binkind(node) == Sym::UnaryMinus;
      node = binright(node);
    } else if (binholds(node, Slot::Entry)) {
      if (idkind(node->entry) != IdKind::Const) break;
      node = idvalue(node->entry);
    } else if (binholds(node, Slot::Value)) {
      // A literal is at most MAXINT in magnitude, so its negation fits; a wrapped sum would not.
      const std::int64_t value = node->value;
      return static_cast<std::int32_t>(negated ? -value : value);
    } else {
      break;
    }
  }
  if (error_count() == 0) report(Diag::NotAnIntegerConstant, binpos(node));
  return 0;
}

}  // namespace korc
