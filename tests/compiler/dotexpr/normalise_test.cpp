// Normalisation of work trees: no dyadic minus is left, signs sit on terms, and the additions form
// a left-deep chain whose right sons are the terms.
#include <gmock/gmock.h>

#include <string>

#include "compiler/dotexpr/work_tree.h"

namespace test {
namespace {

using korc::dot::Code;
using korc::dot::Kind;
using korc::dot::NameKind;
using korc::dot::worknode;

// Trees are written as in the source, with the rounding symbol #* at the root.
worknode* node(Code code, worknode* left, worknode* right) {
  worknode* made = korc::dot::d_allocnode();
  made->kind = Kind::Op;
  made->namekind = NameKind::Code;
  made->code = code;
  made->left = left;
  made->right = right;
  for (worknode* son : {left, right})
    if (son) son->father = made;
  return made;
}
worknode* var(const char* name) {
  worknode* made = korc::dot::d_allocnode();
  made->kind = Kind::Var;
  made->namekind = NameKind::Text;
  made->text = name;
  return made;
}
worknode* plus(worknode* a, worknode* b) { return node(Code::Plus, a, b); }
worknode* minus(worknode* a, worknode* b) { return node(Code::Minus, a, b); }
worknode* times(worknode* a, worknode* b) { return node(Code::Times, a, b); }
worknode* neg(worknode* a) { return node(Code::UnaryMinus, nullptr, a); }
worknode* pos(worknode* a) { return node(Code::UnaryPlus, nullptr, a); }
// The loop head, i = 1, is the left son; the right son holds the limit and the summand, so the
// summand is found at right->right.
worknode* sum(worknode* summand) {
  return node(Code::Sum, node(Code::Assign, var("i"), var("1")), node(Code::To, var("n"), summand));
}

// Additions are parenthesised, so the expected texts show how they group. Products are not: `-a*b`
// stands both for a negated product and for a product whose first factor is negated.
std::string text(const worknode* n) {
  if (!n) return "null";
  if (n->kind == Kind::Var) return n->text;
  switch (n->code) {
    case Code::SharpNearest: return "#*(" + text(n->right) + ")";
    case Code::Plus: return "(" + text(n->left) + " + " + text(n->right) + ")";
    case Code::Minus: return "(" + text(n->left) + " - " + text(n->right) + ")";
    case Code::Times: return text(n->left) + "*" + text(n->right);
    case Code::UnaryMinus: return "-" + text(n->right);
    case Code::UnaryPlus: return "+" + text(n->right);
    case Code::Sum: return "SUM(" + text(n->right->right) + ")";
    default: return "?";
  }
}

// Every son names its father: the passes must keep the links whole.
bool linked(const worknode* n) {
  for (const worknode* son : {n->left, n->right})
    if (son && (son->father != n || !linked(son))) return false;
  return true;
}

std::string normalised(worknode* operand) {
  // A pass may replace the operand's top node, as when `-(-a)` ends as `a`. The root above it
  // stays in place, so the result is read from the root and not from `operand`, which may have
  // left the tree.
  worknode* root = node(Code::SharpNearest, nullptr, operand);
  // Differences go first, so that the next pass has monadic signs alone to move, and the terms
  // carry their signs before the chain is formed.
  korc::dot::d_del_dymin(root);
  korc::dot::d_push_mminus(root);
  korc::dot::d_make_linear_tree(root);
  EXPECT_TRUE(linked(root));
  std::string result = text(root);
  korc::dot::d_freetree(root);
  return result;
}

TEST(Normalisation, TurnsDifferencesIntoNegatedTerms) {
  EXPECT_EQ(normalised(minus(var("a"), times(var("b"), var("c")))), "#*((a + -b*c))");
  EXPECT_EQ(normalised(minus(var("a"), minus(var("b"), var("c")))), "#*(((a + -b) + c))");
}

TEST(Normalisation, CancelsTheSignsOfAProductAndItsFactors) {
  // Signs cancel in pairs: an even number over a product and its factors leaves none, an odd
  // number leaves one.
  EXPECT_EQ(normalised(neg(times(var("a"), neg(var("b"))))), "#*(a*b)");
  EXPECT_EQ(normalised(times(neg(var("a")), var("b"))), "#*(-a*b)");
  EXPECT_EQ(normalised(times(neg(var("a")), neg(var("b")))), "#*(a*b)");
  EXPECT_EQ(normalised(neg(neg(var("a")))), "#*(a)");
}

TEST(Normalisation, DropsMonadicPlusEvenOnAFactor) {
  EXPECT_EQ(normalised(plus(pos(var("a")), times(var("b"), pos(var("c"))))), "#*((a + b*c))");
  EXPECT_EQ(normalised(times(neg(pos(var("a"))), var("b"))), "#*(-a*b)");
}

TEST(Normalisation, MovesASignIntoTheLoop) {
  EXPECT_EQ(normalised(neg(sum(var("x")))), "#*(SUM(-x))");
  // The sign is distributed over both terms, and for the loop it moves on to the summand, since
  // -SUM(x*y) equals SUM(-x*y).
  EXPECT_EQ(normalised(neg(plus(var("a"), sum(times(var("x"), var("y")))))),
            "#*((-a + SUM(-x*y)))");
}

TEST(Normalisation, LeavesALeftDeepChainOfTerms) {
  // Regrouping keeps the order of the terms: a + (b + (c + d)) becomes ((a + b) + c) + d. The
  // summand of a loop is chained in the same way.
  EXPECT_EQ(normalised(plus(var("a"), plus(var("b"), plus(var("c"), var("d"))))),
            "#*((((a + b) + c) + d))");
  EXPECT_EQ(normalised(sum(plus(var("x"), plus(var("y"), var("z"))))), "#*(SUM(((x + y) + z)))");
}

TEST(WorkTree, InsertsAndExtractsNodesOnTheSameSide) {
  worknode* root = plus(var("a"), var("b"));
  // The new minus becomes the right son in place of `b` and holds `b` as its own right son.
  worknode* negation = korc::dot::d_insminus(root, 'r');
  EXPECT_EQ(root->right, negation);
  EXPECT_EQ(text(negation->right), "b");
  worknode* tree = node(Code::SharpNearest, nullptr, plus(pos(var("c")), var("d")));
  // Takes the monadic plus out: its operand `c` moves up to the left side, where the plus was, and
  // is returned.
  worknode* variable = korc::dot::d_extrnode(tree->right->left);
  EXPECT_EQ(tree->right->left, variable);
  EXPECT_EQ(variable->father, tree->right);
  EXPECT_TRUE(linked(tree) && linked(root));
  korc::dot::d_freetree(root);
  korc::dot::d_freetree(tree);
}

}  // namespace
}  // namespace test
