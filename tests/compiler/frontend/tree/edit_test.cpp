// Building, rearranging, copying and comparing trees; and what a statement adds around itself.
#include "compiler/frontend/tree/edit.h"

#include <gmock/gmock.h>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/tree/dump.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::binnode;
using korc::Sym;
using testing::ElementsAre;
using testing::IsEmpty;

binnode* leaf(int value) { return korc::binnewvalue(value); }

std::vector<int> values(const std::vector<binnode*>& nodes) {
  std::vector<int> result;
  for (const binnode* node : nodes) result.push_back(node->value);
  return result;
}

// Whether every son of the tree names its father as such.
bool is_linked(const binnode* node) {
  // Follows right sons in a loop and recurses only into left sons, so a list that leans to the
  // right costs no stack depth. node->left is read only after binleft has reported a left son. The
  // father of the root itself is not looked at, so a subtree can be checked on its own.
  for (; node; node = node->right) {
    if (node->right && node->right->father != node) return false;
    if (korc::binleft(node) && (node->left->father != node || !is_linked(node->left))) return false;
  }
  return true;
}

TEST(Lists, AreBuiltToTheRightAndTakenApartHoweverTheyLean) {
  binnode* const elements[] = {leaf(1), nullptr, leaf(2), leaf(3)};
  // The null element is left out and gets no node of its own, so four entries give a list of
  // three.
  binnode* list = korc::binlist(Sym::Semicolon, elements);
  EXPECT_EQ(korc::binkind(list), Sym::Semicolon);
  EXPECT_EQ(korc::binleft(list)->value, 1);
  EXPECT_EQ(korc::binkind(korc::binright(list)), Sym::Semicolon);
  EXPECT_TRUE(is_linked(list));
  EXPECT_THAT(values(korc::binelements(Sym::Semicolon, list)), ElementsAre(1, 2, 3));

  // Pending statements come first as a list of their own: (4; 5); (1; 2; 3).
  binnode* const pending[] = {leaf(4), leaf(5)};
  binnode* leaning = korc::binjoin(Sym::Semicolon, korc::binlist(Sym::Semicolon, pending), list);
  EXPECT_THAT(values(korc::binelements(Sym::Semicolon, leaning)), ElementsAre(4, 5, 1, 2, 3));
  // Lists on the left of lists, each with a right part that waits: ((leaning; 9); 10).
  binnode* deeper =
      korc::binjoin(Sym::Semicolon, korc::binjoin(Sym::Semicolon, leaning, leaf(9)), leaf(10));
  EXPECT_THAT(values(korc::binelements(Sym::Semicolon, deeper)), ElementsAre(4, 5, 1, 2, 3, 9, 10));

  // A comma list inside stays one element of the statement list.
  binnode* const arguments[] = {leaf(6), leaf(7)};
  binnode* call = korc::binlist(Sym::Comma, arguments);
  EXPECT_EQ(korc::binelements(Sym::Semicolon, call).size(), 1U);

  binnode* const one[] = {leaf(8)};
  // A list of one is that element without a Semicolon above it, and a list of none is null. Code
  // that takes a list apart must therefore go through binelements and not expect a Semicolon at
  // the top.
  EXPECT_EQ(korc::binlist(Sym::Semicolon, one), one[0]);
  EXPECT_EQ(korc::binlist(Sym::Semicolon, {}), nullptr);
  EXPECT_THAT(korc::binelements(Sym::Semicolon, nullptr), IsEmpty());
}

TEST(Lists, AsLongAsAProgramAreTakenApartWithoutRecursion) {
  std::vector<binnode*> statements;
  // Recursion per element would need 300000 nested calls here. The same list also goes through
  // bincopy and binsametree, which have to manage its length as well.
  for (int i = 0; i < 300000; ++i) statements.push_back(leaf(i));
  binnode* list = korc::binlist(Sym::Semicolon, statements);
  const std::vector<binnode*> elements = korc::binelements(Sym::Semicolon, list);
  ASSERT_EQ(elements.size(), statements.size());
  EXPECT_EQ(elements.back()->value, 299999);
  EXPECT_TRUE(korc::binsametree(list, korc::bincopy(list)));
  EXPECT_THAT(reported(), IsEmpty());
}

// The two places a node can have under its father.
struct Place {
  const char* name;
  bool left;
};

// Each test below runs twice on a father built afresh: once for the left son, value 1, and once
// for the right son, value 2. son() reads the slot again on every call, so after an edit it
// returns whatever stands there now; a test that still needs the former node must fetch it first.
class Replacing : public testing::TestWithParam<Place> {
 protected:
  // Plus(1, 2), and the son in the place under test.
  binnode* father = korc::binjoin(Sym::Plus, leaf(1), leaf(2));
  binnode* son() const { return GetParam().left ? father->left : father->right; }
};

TEST_P(Replacing, PutsTheReplacementInTheSameSlot) {
  binnode* old = son();
  binnode* replacement = leaf(9);
  EXPECT_EQ(korc::binreplace(old, replacement), replacement);
  EXPECT_EQ(son(), replacement);
  EXPECT_EQ(replacement->father, father);
  // The replaced node is cut loose, so it can be put into another tree without a stale father.
  EXPECT_EQ(old->father, nullptr);
  EXPECT_TRUE(is_linked(father));
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_P(Replacing, InsertsAboveAsLeftSonWhereTheNewKindHasOne) {
  binnode* old = son();
  // Minus has a left son, so the old node goes there and the right slot stays free for a second
  // operand. UnaryMinus, inserted above it next, has only a right son and takes the Minus there:
  // father, UnaryMinus, Minus, old.
  binnode* minus = korc::bininsert(old, korc::binnew(Sym::Minus));
  EXPECT_EQ(son(), minus);
  EXPECT_EQ(minus->left, old);
  EXPECT_EQ(minus->right, nullptr);
  binnode* negation = korc::bininsert(minus, korc::binnew(Sym::UnaryMinus));
  EXPECT_EQ(son(), negation);
  EXPECT_EQ(negation->right, minus);
  EXPECT_TRUE(is_linked(father));
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_P(Replacing, DeletesANodeOfOneSonInFavourOfIt) {
  binnode* old = son();
  binnode* negation = korc::bininsert(old, korc::binnew(Sym::UnaryMinus));
  EXPECT_EQ(korc::bindelete(negation), old);
  EXPECT_EQ(son(), old);
  EXPECT_EQ(old->father, father);
  // The deleted node can still be read, but its kind is now Unknown, which tells it from a node in
  // use.
  EXPECT_EQ(korc::binkind(negation), Sym::Unknown);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_P(Replacing, BintempLeavesTheVariableWhereTheExpressionWas) {
  // Pending statements are shared by the whole process. One left by an earlier test would be
  // joined with the assignment, and the take below would return a Semicolon list instead of the
  // bare Assign.
  korc::pendingtake();
  binnode* expression = son();
  const korc::Name variable = korc::namelookup("fb_0FF");
  binnode* stand_in = korc::bintemp(expression, variable);
  EXPECT_EQ(son(), stand_in);
  EXPECT_EQ(korc::binsym(stand_in), variable);
  binnode* assignment = korc::pendingtake();
  EXPECT_EQ(korc::binkind(assignment), Sym::Assign);
  EXPECT_EQ(korc::binsym(assignment->left), variable);
  EXPECT_EQ(assignment->right, expression);
  EXPECT_TRUE(is_linked(father));
  EXPECT_TRUE(is_linked(assignment));
}

INSTANTIATE_TEST_SUITE_P(BothSons, Replacing,
                         testing::Values(Place{"Left", true}, Place{"Right", false}),
                         [](const testing::TestParamInfo<Place>& place) {
                           return place.param.name;
                         });

// Six calls are refused and six numbers are expected, in the order of the calls. The node named
// both already has two sons, so neither deleting it nor adding another son can keep everything
// below it.
TEST(Editing, RefusesWhatWouldLoseASubtree) {
  binnode* both = korc::binjoin(Sym::Plus, leaf(1), leaf(2));
  binnode* father = korc::binjoin(Sym::UnaryMinus, nullptr, both);
  EXPECT_EQ(korc::bindelete(both), nullptr);
  EXPECT_EQ(father->right, both);
  korc::binappend(both, leaf(3));
  korc::binlside(both, leaf(4));
  korc::binlside(korc::binnew(Sym::Not), leaf(5));
  korc::bininsert(father, both->left);
  korc::binupsym(korc::binnew(Sym::cCsymbol), korc::Name::None);
  EXPECT_THAT(reported(), ElementsAre(9523, 9556, 9527, 9558, 9517, 9528));
}

TEST(Editing, PendingStatementsKeepTheirOrderAndAreTakenOnce) {
  korc::pendingtake();
  for (int i = 1; i <= 3; ++i) korc::pendingadd(leaf(i));
  // The Comma expression has no father, yet its assignment is still queued. It comes fourth, after
  // the leaves 1, 2 and 3, and the comma inside it does not split it into further statements.
  korc::bintemp(korc::binjoin(Sym::Comma, leaf(4), leaf(5)), korc::namelookup("dy_000"));
  binnode* pending = korc::pendingtake();
  const std::vector<binnode*> statements = korc::binelements(Sym::Semicolon, pending);
  ASSERT_EQ(statements.size(), 4U);
  EXPECT_EQ(statements[2]->value, 3);
  EXPECT_EQ(korc::binkind(statements[3]), Sym::Assign);
  // Taking empties the queue, so a second take finds null.
  EXPECT_EQ(korc::pendingtake(), nullptr);
}

TEST(Copies, AreDeepButShareTheTypesThatTheyLinkTo) {
  binnode* type = predeclared(Sym::Real);
  binnode* cast = korc::binnew(Sym::RightParen);
  // binllink hangs the type on the left without becoming its father: the type may be linked from
  // many trees, and its father stays null. For that reason the check of the links in the copy
  // starts below the cast.
  korc::binllink(cast, type);
  korc::binappend(cast, korc::binjoin(Sym::Times, leaf(2), korc::binnewtext("1.5", Sym::cRcon)));
  binnode* tree = korc::binjoin(Sym::Plus, leaf(1), cast);

  binnode* copy = korc::bincopy(tree);
  EXPECT_TRUE(korc::binsametree(tree, copy));
  EXPECT_EQ(copy->left->father, copy);
  EXPECT_EQ(copy->right->father, copy);
  EXPECT_TRUE(is_linked(copy->right->right));
  EXPECT_EQ(copy->right->left, type);
  EXPECT_EQ(type->father, nullptr);
  EXPECT_NE(copy->right->right, cast->right);

  korc::binupvalue(copy->left, 7);
  EXPECT_FALSE(korc::binsametree(tree, copy));
  EXPECT_EQ(tree->left->value, 1);

  // Texts are compared by what they say, entries by which they are.
  binnode* other = korc::bincopy(tree);
  // The path runs from Plus to the cast, to Times and to the text 1.5. A new node with the same
  // characters leaves the trees equal; another predeclared type on the cast's left, linked below,
  // makes them differ.
  korc::binreplace(other->right->right->right, korc::binnewtext("1.5", Sym::cRcon));
  EXPECT_TRUE(korc::binsametree(tree, other));
  korc::binllink(other->right, predeclared(Sym::Integer));
  EXPECT_FALSE(korc::binsametree(tree, other));
}

TEST(Values, OfConstantsFollowSignsAndNames) {
  korc::idrec* five = declare("FIVE", korc::IdKind::Const, predeclared(Sym::Integer));
  five->value = leaf(5);
  korc::idrec* minus_five = declare("MINUSFIVE", korc::IdKind::Const, predeclared(Sym::Integer));
  // The value is a tree that names FIVE, not a number. binvalue goes from MINUSFIVE to its entry,
  // through the sign and on to FIVE, which gives -5; one more sign in front gives 5.
  minus_five->value = korc::binjoin(Sym::UnaryMinus, nullptr, named(five));
  binnode* colours = enumeration({"RED", "GREEN", "BLUE"});

  EXPECT_EQ(korc::binvalue(korc::binjoin(Sym::UnaryMinus, nullptr, leaf(5))), -5);
  EXPECT_EQ(korc::binvalue(named(minus_five)), -5);
  EXPECT_EQ(korc::binvalue(korc::binjoin(Sym::UnaryMinus, nullptr, named(minus_five))), 5);
  // The constants hang in a chain to the right of the enumeration node, so two steps to the right
  // pass RED, ordinal 0, and reach GREEN, ordinal 1.
  EXPECT_EQ(korc::binvalue(korc::binright(korc::binright(colours))), 1);
  // A character above 127 keeps its unsigned value: 0xE9 is 233, not -23.
  EXPECT_EQ(korc::binvalue(korc::binnewvalue(0xE9, Sym::cCcon)), 0xE9);
  EXPECT_EQ(korc::binvalue(korc::binjoin(Sym::UnaryMinus, nullptr, leaf(2147483647))), -2147483647);
}

TEST(Values, OfAnythingElseAreZeroAndAFailedCheckUnlessAnErrorCameFirst) {
  // Errors are counted for the whole process and cannot be taken back. The report further down
  // raises the count too, so a repetition of this test in the same process is skipped.
  if (korc::error_count() > 0) GTEST_SKIP() << "needs a compilation without errors so far";
  // Drops the numbers that earlier tests left unread, so that the expectations below see only
  // their own.
  reported();
  EXPECT_EQ(korc::binvalue(korc::binnewtext("2.5", Sym::cRcon)), 0);
  EXPECT_THAT(reported(), ElementsAre(9550));
  korc::report(korc::Diag::Undeclared);
  EXPECT_EQ(korc::binvalue(korc::binnewtext("2.5", Sym::cRcon)), 0);
  // Only the reported error itself, 1213, shows up: the second binvalue returns 0 again but adds
  // no 9550.
  EXPECT_THAT(reported(), ElementsAre(1213));
}

TEST(Dumps, ShowAListFlatAndEachSonTwoLevelsDeeper) {
  // Nodes built while this object lives get its position, hence the same line and column
  // throughout the dump.
  const korc::AtPosition there({.line = 3, .column = 4});
  binnode* const statements[] = {korc::binjoin(Sym::UnaryMinus, nullptr, leaf(1)), leaf(2),
                                 korc::binnewtext("it's", Sym::cScon)};
  // The last statement is the right son of the second semicolon, not a left son, and still appears
  // at the depth of the statement before it.
  binnode* list = korc::binlist(Sym::Semicolon, statements);
  testing::internal::CaptureStdout();
  korc::bindump(list);
  std::fflush(stdout);
  // The unary minus is named "  -" in dumps, and stands two levels in as the list's left son.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "    -  line 3, col 4\n"
            "    1  line 3, col 4\n"
            ";  line 3, col 4\n"
            "  2  line 3, col 4\n"
            ";  line 3, col 4\n"
            "  \"it's\"  line 3, col 4\n");
}

}  // namespace
}  // namespace test
