// The nodes of the parse tree, and how to make and read them. shapes.md shows the trees.
//
// Nodes live until korc ends. A type is a node too, and many places link to the same one without
// being its father.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/frontend/base/names.h"
#include "compiler/frontend/base/position.h"
#include "compiler/frontend/base/symbols.h"

namespace korc {

struct blkrec;
struct idrec;
struct oprec;

struct binnode {
  binnode* father = nullptr;
  binnode* right = nullptr;
  union {  // symslot(kind) says which; only this folder touches them
    binnode* left = nullptr;
    idrec* entry;
    Name name;
    std::int32_t value;
    const std::string* text;
    oprec* op;
    blkrec* block;
  };
  std::int32_t line = 0;
  std::uint8_t column = 0;
  Sym kind = Sym::Unknown;
  mutable std::uint8_t walk = 0;  // the last NodeWalk that met it
};

// A walk of the tree that meets each node once, however many places link to it: a mark in the
// node, where a set of the nodes met would miss the cache at every node. One walk at a time.
class NodeWalk {
 public:
  NodeWalk();
  NodeWalk(const NodeWalk&) = delete;
  NodeWalk& operator=(const NodeWalk&) = delete;

  // Whether this walk meets the node for the first time.
  static bool first_meeting(const binnode* node) {
    if (node->walk == current_) return false;
    node->walk = current_;
    return true;
  }

 private:
  static inline std::uint8_t current_ = 0;
};

// New nodes, at the current position.
binnode* binnew(Sym kind);
binnode* binnewid(Sym kind, idrec* entry);
binnode* binnewsym(Name name, Sym kind = Sym::cCsymbol);
binnode* binnewvalue(std::int32_t value, Sym kind = Sym::cIcon);
binnode* binnewtext(std::string_view text, Sym kind = Sym::cScon);
binnode* binnewop(oprec* op);
binnode* binnewblk(blkrec* block);

// Changes the kind. What the node holds stays if the new kind holds the same sort of thing.
void binchange(binnode* node, Sym kind);

// Change what a node holds.
void binuppos(binnode* node, Position position);
void binupid(binnode* node, idrec* entry);
void binupsym(binnode* node, Name name);
void binupvalue(binnode* node, std::int32_t value);

// The accessors take any node, or null, and answer "none" for what it does not hold.
inline Sym binkind(const binnode* node) { return node ? node->kind : Sym::Unknown; }
inline bool binholds(const binnode* node, Slot slot) { return node && symslot(node->kind) == slot; }
inline binnode* binfather(const binnode* node) { return node ? node->father : nullptr; }
inline binnode* binright(const binnode* node) { return node ? node->right : nullptr; }
inline binnode* binleft(const binnode* node) {
  return binholds(node, Slot::Left) ? node->left : nullptr;
}
inline idrec* binid(const binnode* node) {
  return binholds(node, Slot::Entry) ? node->entry : nullptr;
}
inline Name binsym(const binnode* node) {
  return binholds(node, Slot::Name) ? node->name : Name::None;
}
inline oprec* binop(const binnode* node) {
  return binholds(node, Slot::Operator) ? node->op : nullptr;
}
inline blkrec* binblk(const binnode* node) {
  return binholds(node, Slot::Block) ? node->block : nullptr;
}
inline Position binpos(const binnode* node) {
  return node ? Position{node->line, node->column} : current_position;
}

// The text of a string or real literal.
const std::string& bincharp(const binnode* node);

// The value of an ordinal constant: a literal or a named constant, with or without a sign.
// Anything else counts as 0, and is a failed check unless an error has been reported already.
std::int32_t binvalue(const binnode* node);

}  // namespace korc
