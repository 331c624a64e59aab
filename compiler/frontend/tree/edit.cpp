// Building, rearranging, copying and comparing trees.
//
// Lists and statement sequences can be as long as the source, so everything that follows a chain
// of right sons does so in a loop; only left sons, whose depth the parser bounds, are recursed
// into.
#include "compiler/frontend/tree/edit.h"

#include "compiler/frontend/base/diagnostics.h"

namespace korc {
namespace {

bool has_left_slot(const binnode* node) { return symslot(binkind(node)) == Slot::Left; }

// The link in the node's father that leads to the node, or null when there is none.
binnode** place_in_father(binnode* node, std::string_view routine) {
  binnode* father = node->father;
  if (!father) return nullptr;
  if (father->right == node) return &father->right;
  if (has_left_slot(father) && father->left == node) return &father->left;
  report(Diag::NotSonOfFather, binpos(node), routine);
  return nullptr;
}

// Whether two nodes hold the same thing besides their sons.
bool same_holding(const binnode* a, const binnode* b) {
  switch (symslot(a->kind)) {
    case Slot::None: return true;
    case Slot::Left: return true;  // compared as sons
    case Slot::Entry: return a->entry == b->entry;
    case Slot::Name: return a->name == b->name;
    case Slot::Value: return a->value == b->value;
    case Slot::Text: return a->text == b->text || (a->text && b->text && *a->text == *b->text);
    case Slot::Operator: return a->op == b->op;
    case Slot::Block: return a->block == b->block;
  }
  return false;
}

// A new node like the original, without its sons.
binnode* copy_of(const binnode* original) {
  const AtPosition there(binpos(original));
  binnode* copy = binnew(original->kind);
  switch (symslot(original->kind)) {
    case Slot::None:
    case Slot::Left: break;
    case Slot::Entry: copy->entry = original->entry; break;
    case Slot::Name: copy->name = original->name; break;
    case Slot::Value: copy->value = original->value; break;
    case Slot::Text: copy->text = original->text; break;
    case Slot::Operator: copy->op = original->op; break;
    case Slot::Block: copy->block = original->block; break;
  }
  return copy;
}

// A son that the node owns is copied with it; one that it only links to is shared.
binnode* copy_son(const binnode* node, binnode* son, binnode* copy) {
  if (!son || son->father != node) return son;
  binnode* son_copy = bincopy(son);
  son_copy->father = copy;
  return son_copy;
}

}  // namespace

binnode* binappend(binnode* node, binnode* son) {
  if (!node) {
    report(Diag::NullNode, "binappend");
    return son;
  }
  if (son && node->right && node->right != son)
    report(Diag::RightSonReplaced, binpos(node), symname(node->kind));
  node->right = son;
  if (son) son->father = node;
  return son;
}

binnode* binlside(binnode* node, binnode* son) {
  if (!node) {
    report(Diag::NullNode, "binlside");
    return son;
  }
  if (!has_left_slot(node)) {
    report(Diag::NoLeftSlot, binpos(node), symname(node->kind));
    return son;
  }
  if (son && node->left && node->left != son)
    report(Diag::LeftSonReplaced, binpos(node), symname(node->kind));
  node->left = son;
  if (son) son->father = node;
  return son;
}

void binrlink(binnode* node, binnode* son) {
  if (!node) return report(Diag::NullNode, "binrlink");
  node->right = son;
}

void binllink(binnode* node, binnode* son) {
  if (!node) return report(Diag::NullNode, "binllink");
  if (!has_left_slot(node)) return report(Diag::NoLeftSlot, binpos(node), symname(node->kind));
  node->left = son;
}

binnode* binjoin(Sym kind, binnode* left, binnode* right) {
  binnode* node = binnew(kind);
  if (left || has_left_slot(node)) binlside(node, left);
  binappend(node, right);
  return node;
}

binnode* binreplace(binnode* node, binnode* replacement) {
  if (!node) {
    report(Diag::NullNode, "binreplace");
    return replacement;
  }
  if (node == replacement) return replacement;
  binnode** place = place_in_father(node, "binreplace");
  if (place) *place = replacement;
  if (replacement) replacement->father = place ? node->father : nullptr;
  node->father = nullptr;
  return replacement;
}

binnode* bininsert(binnode* node, binnode* newnode) {
  if (!node || !newnode) {
    report(Diag::NullNode, "bininsert");
    return newnode;
  }
  if (newnode->father) {
    report(Diag::NodeHasFather, binpos(newnode), "bininsert");
    return newnode;
  }
  const bool takes_left = has_left_slot(newnode);
  if (newnode->right) report(Diag::NodeHasRightSon, binpos(newnode), "bininsert");
  if (takes_left && newnode->left) report(Diag::NodeHasLeftSon, binpos(newnode), "bininsert");
  binreplace(node, newnode);
  if (takes_left) {
    binlside(newnode, node);
  } else {
    binappend(newnode, node);
  }
  return newnode;
}

binnode* bindelete(binnode* node) {
  if (!node) {
    report(Diag::NullNode, "bindelete");
    return nullptr;
  }
  binnode* left = has_left_slot(node) ? node->left : nullptr;
  if (left && node->right) {
    report(Diag::DeleteWithTwoSons, binpos(node), symname(node->kind));
    return nullptr;
  }
  binnode* son = left ? left : node->right;
  if (!node->father) {
    report(Diag::NodeWithoutFather, binpos(node), "bindelete");
    if (son) son->father = nullptr;
  } else {
    binreplace(node, son);
  }
  node->left = nullptr;
  node->right = nullptr;
  node->kind = Sym::Unknown;
  return son;
}

binnode* binlist(Sym separator, std::span<binnode* const> elements) {
  binnode* list = nullptr;
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (!*element) continue;
    if (!list) {
      list = *element;
    } else {
      const AtPosition there(binpos(*element));
      list = binjoin(separator, *element, list);
    }
  }
  return list;
}

std::vector<binnode*> binelements(Sym separator, binnode* list) {
  // The elements are counted first: the lists are many and short, and growing the vector would
  // cost more than the walk.
  std::size_t count = 0;
  binvisit(separator, list, [&count](binnode*) { ++count; });
  std::vector<binnode*> elements;
  elements.reserve(count);
  binvisit(separator, list, [&elements](binnode* element) { elements.push_back(element); });
  return elements;
}

binnode* bincall(std::string_view routine, std::initializer_list<binnode*> arguments) {
  binnode* call = binnewsym(namelookup(routine), Sym::cCall);
  binappend(call, binlist(Sym::Comma, std::span(arguments.begin(), arguments.size())));
  return call;
}

binnode* binaddress(binnode* designator) {
  if (binkind(designator) == Sym::Caret && !binright(designator)) {
    binnode* pointer = designator->left;
    binreplace(pointer, nullptr);
    return pointer;
  }
  const AtPosition there(binpos(designator));
  return binjoin(Sym::Address, nullptr, designator);
}

binnode* binselect(binnode* record, Name field) {
  const AtPosition there(binpos(record));
  return binjoin(Sym::Dot, record, binnewsym(field));
}

binnode* bincopy(const binnode* node) {
  check_stack();
  binnode* first = nullptr;
  binnode* last = nullptr;  // the copy whose right son the next copy becomes
  for (const binnode* original = node; original;) {
    binnode* copy = copy_of(original);
    if (has_left_slot(original)) copy->left = copy_son(original, original->left, copy);
    if (last) {
      last->right = copy;
      copy->father = last;
    } else {
      first = copy;
    }
    last = copy;
    binnode* right = original->right;
    if (right && right->father != original) {  // a shared right son ends the chain of copies
      copy->right = right;
      break;
    }
    original = right;
  }
  return first;
}

bool binsametree(const binnode* a, const binnode* b) {
  check_stack();
  for (;; a = a->right, b = b->right) {
    if (!a || !b) return a == b;
    if (a->kind != b->kind || !same_holding(a, b)) return false;
    if (has_left_slot(a) && !binsametree(a->left, b->left)) return false;
  }
}

}  // namespace korc
