// Building, rearranging, copying and comparing trees.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "compiler/frontend/tree/node.h"

namespace korc {

// Make `son`, which may be null, the node's right or left son, and return it.
binnode* binappend(binnode* node, binnode* son);
binnode* binlside(binnode* node, binnode* son);

// The same for a son that is shared, such as a type: it keeps its own father.
void binrlink(binnode* node, binnode* son);
void binllink(binnode* node, binnode* son);

// A new node with two sons. For a kind without a left son, `left` is null.
binnode* binjoin(Sym kind, binnode* left, binnode* right);

// Puts `replacement`, which may be null, in the node's place under its father, and returns it.
// The node keeps its sons.
binnode* binreplace(binnode* node, binnode* replacement);

// Puts `newnode` in the node's place, with the node as its left son if it can have one and as its
// right son if not. Returns `newnode`.
binnode* bininsert(binnode* node, binnode* newnode);

// Puts the node's only son in its place, and returns that son.
binnode* bindelete(binnode* node);

// The list a, b, c as separator(a, separator(b, c)), leaving out null elements. One element is
// its own list; none is null.
binnode* binlist(Sym separator, std::span<binnode* const> elements);

// The elements of such a list from left to right, however it leans, without the empty ones.
std::vector<binnode*> binelements(Sym separator, binnode* list);

// Hands the same elements in the same order to `visit`, with no vector made, for a caller that
// only goes through them once. A part that is a list itself is visited in its place by recursion,
// which goes as deep as lists nest on the left, and binlist nests none there. `visit` may walk
// other lists, but must leave this one as it is.
template <typename Visit>
void binvisit(Sym separator, binnode* list, Visit&& visit) {
  for (; binkind(list) == separator; list = list->right) {
    if (binkind(list->left) == separator) {
      binvisit(separator, list->left, visit);
    } else if (list->left) {
      visit(list->left);
    }
  }
  if (list) visit(list);
}

// The call of a C routine or macro.
binnode* bincall(std::string_view routine, std::initializer_list<binnode*> arguments);

// The designator's address. That of p^ is p.
binnode* binaddress(binnode* designator);

// The field, or C member, of that name.
binnode* binselect(binnode* record, Name field);

// A deep copy. The types that casts link to stay shared.
binnode* bincopy(const binnode* node);

// Whether two trees have the same shape and hold the same things.
bool binsametree(const binnode* a, const binnode* b);

}  // namespace korc
