// The entry of the dot-expression compiler: one #-expression becomes statements that run before
// the statement that holds it, and the variable that then holds its value takes its place.
#include <cstdio>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/sema/dot_expressions.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

using namespace dot;

// Frees the work tree however the compilation of the #-expression ends.
class WorkTree {
 public:
  WorkTree() = default;
  ~WorkTree() { d_freetree(root); }
  WorkTree(const WorkTree&) = delete;
  WorkTree& operator=(const WorkTree&) = delete;

  worknode* root = nullptr;
};

bool is_compilable(const worknode* root) {
  return root && root->basetype != Base::None && root->basetype != Base::AnyArith &&
         root->structure != Structure::None;
}

void add_pending(binnode* statements) {
  for (binnode* statement : binelements(Sym::Semicolon, statements)) pendingadd(statement);
}

binnode* conformity_statements(worknode* root, ResultWidths& widths) {
  switch (root->structure) {
    case Structure::Vector: return d_chkvector(root, widths);
    case Structure::Matrix: return d_chkmatrix(root, widths);
    default: return d_chkscalar(root);
  }
}

}  // namespace

Typed dotseman(binnode* node) {
  const Typed failed{node, standard.fallback, ValueClass::Computed};
  if (reports_progress()) {
    std::printf("Compiling #-expression in line %d at column %d ...\n", node->line, node->column);
    std::fflush(stdout);
  }
  WorkTree tree;
  try {
    tree.root = d_maketree(node, nullptr);
    if (!is_compilable(tree.root) || d_checkloops(tree.root)) return failed;
    d_del_dymin(tree.root);
    d_push_mminus(tree.root);
    d_make_linear_tree(tree.root);
    ResultWidths widths;
    binnode* checks = conformity_statements(tree.root, widths);
    const Generated generated = d_generate(tree.root, widths);
    if (!generated.result) return failed;
    add_pending(checks);
    add_pending(generated.statements);
    if (binfather(node)) binreplace(node, generated.result);
    // The result keeps its storage: what reads it makes a copy of its own.
    return {generated.result, generated.type, ValueClass::Variable};
  } catch (const CriticalError&) {
    return failed;
  }
}

}  // namespace korc
