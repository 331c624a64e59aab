// Trees as text: a line for each node, with what it holds and where it stands in the source.
#include "compiler/frontend/tree/dump.h"

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/tree/entries.h"

namespace korc {
namespace {

// Sons stand two levels to the right of their father.
void deeper() {
  indent();
  indent();
}

void shallower() {
  undent();
  undent();
}

// A literal shows its value alone; every other node its kind, and then what it holds.
void dump_holding(const binnode* node) {
  switch (symslot(node->kind)) {
    case Slot::Value:
      if (node->kind == Sym::cCcon) return outchar(static_cast<char>(node->value));
      return outlong(node->value);
    case Slot::Text:
      if (node->kind != Sym::cScon) return outstr(bincharp(node));
      outstr("\"");
      outstr(bincharp(node));
      return outstr("\"");
    default: break;
  }
  outstr(symname(node->kind));
  switch (symslot(node->kind)) {
    case Slot::Entry:
      outstr(" ");
      if (!node->entry) return outstr("no id");
      outstr(nametext(node->entry->name));
      outstr(" ");
      return outstr(nametext(node->entry->csym));
    case Slot::Name: outstr(" "); return outstr(nametext(node->name));
    case Slot::Operator:
      outstr(" ");
      if (!node->op) return outstr("no op");
      outstr(node->op->name != Name::None ? nametext(node->op->name) : symname(node->op->code));
      outstr(" ");
      return outstr(nametext(node->op->csym));
    default: return;
  }
}

void dump_position(const binnode* node) {
  outstr("  line ");
  outlong(node->line);
  outstr(", col ");
  outlong(node->column);
  outline();
}

}  // namespace

void bindump(const binnode* node) {
  check_stack();
  // The chain of right sons is followed in a loop: a list of the same kind stays at its level,
  // and each other right son goes two levels further.
  int levels = 0;
  for (const binnode* father = nullptr; node; father = node, node = node->right) {
    if (father && !(symhas(node->kind, attribute::list) && node->kind == father->kind)) {
      deeper();
      ++levels;
    }
    if (symslot(node->kind) == Slot::Left && node->left) {
      deeper();
      bindump(node->left);
      shallower();
    }
    dump_holding(node);
    dump_position(node);
  }
  for (; levels > 0; --levels) shallower();
}

}  // namespace korc
