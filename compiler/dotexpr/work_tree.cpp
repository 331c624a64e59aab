// Work nodes: allocation, release, and the two edits that normalisation makes.
#include <new>

#include "compiler/dotexpr/work_tree.h"

namespace korc::dot {
namespace {

constexpr std::string_view this_file = "DP_ALLOC";

// Any side other than 'l' means right. The result is a reference to the link itself, so assigning
// to it rehangs the subtree.
worknode*& son(worknode* node, char side) { return side == 'l' ? node->left : node->right; }

}  // namespace

worknode* d_allocnode() {
  auto* node = new (std::nothrow) worknode;
  // d_criterr throws, so callers never receive null.
  if (!node) d_criterr("memory allocation failed when creating work tree !", nullptr);
  return node;
}

void d_freenode(worknode* node) {
  if (!node) return d_check("'ptr' is NULL", nullptr, this_file);
  // Only this node goes: its sons are not freed, and a father's link to it is not cleared.
  delete node;
}

void d_freetree(worknode* root) {
  if (!root) return;
  d_freetree(root->left);
  d_freetree(root->right);
  delete root;
}

worknode* d_instnode(worknode* node, char side, char newside) {
  if (!node) d_criterr("Pointer argument is NULL in 'd_instnode()' !", nullptr);
  // A reference into the node, so the later assignment to slot changes the tree itself.
  worknode*& slot = son(node, side);
  if (!slot) {
    d_criterr(side == 'l' ? "Left child is NULL-Pointer in 'd_instnode()' !"
                          : "Right child is NULL-Pointer in 'd_instnode()' !",
              node);
  }
  auto* inserted = new (std::nothrow) worknode;
  if (!inserted) d_criterr("Allocation returned NULL-pointer in 'd_instnode()' !", node);
  // Saved before slot is overwritten, or the old subtree would be lost.
  worknode* former = slot;
  son(inserted, newside) = former;
  former->father = inserted;
  inserted->father = node;
  slot = inserted;
  return inserted;
}

worknode* d_extrnode(worknode* node) {
  if (!node) d_criterr("Pointer argument is NULL in 'd_extrnode()' !", nullptr);
  worknode* only = node->left ? node->left : node->right;
  // A root is refused too, since it has no father whose link could take the son.
  if (!only || (node->left && node->right) || !node->father) {
    d_check("Illegal work node", node, this_file);
    // The tree is unchanged here: the result is a son still below the node (the left of two), or
    // the node itself if it is a leaf.
    return only ? only : node;
  }
  worknode* father = node->father;
  (father->left == node ? father->left : father->right) = only;
  only->father = father;
  delete node;
  return only;
}

worknode* d_insminus(worknode* node, char side) {
  // The operand hangs on the right and left stays null, so a + b with side 'r' becomes a + (-b).
  worknode* minus = d_instnode(node, side, 'r');
  const worknode* operand = minus->right;
  minus->kind = Kind::Op;
  minus->namekind = NameKind::Code;
  minus->code = Code::UnaryMinus;
  minus->line = operand->line;
  minus->column = operand->column;
  minus->structure = operand->structure;
  minus->basetype = operand->basetype;
  return minus;
}

}  // namespace korc::dot
