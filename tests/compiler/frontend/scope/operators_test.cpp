// The operator table: the predeclared meanings, declarations, and the choice among meanings.
#include "tests/compiler/frontend/scope/scope_fixture.h"

namespace test {
namespace {

using korc::Matching;
using korc::oprec;
using testing::ElementsAre;
using testing::IsEmpty;

using Operators = ScopeTest;

// Every lookup passes this one position, so a diagnostic has a place to refer to. The tests
// compare only the numbers of the diagnostics.
constexpr korc::Position here = {.line = 7, .column = 9};

// A null left operand asks for a monadic meaning. Lookups convert operands unless a test passes
// Matching::Exact, and `name` matters only for operators that are written as identifiers.
oprec* find(Sym code, binnode* left, binnode* right, Matching matching = Matching::Converting,
            korc::Name name = korc::Name::None) {
  return korc::opfind(code, name, korc::operand_of(left), korc::operand_of(right), matching, here);
}

// A meaning declared in the block, as a heading declares it.
oprec* declare(blkrec* block, Sym code, idrec* left, idrec* right,
               korc::Name name = korc::Name::None) {
  // The result is BOOLEAN whatever the operands are, since no test that declares through this
  // helper looks at it.
  return korc::opdeclare(block, {.code = code,
                                 .name = name,
                                 .left = left,
                                 .right = right,
                                 .result = korc::stdtype(Sym::Boolean)});
}

TEST_F(Operators, ThePredeclaredOnesServeIntegersRealsAndBooleans) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  const oprec* sum = find(Sym::Plus, named(Sym::Integer), named(Sym::Integer));
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->left, integer);
  EXPECT_EQ(sum->csym, korc::Name::None) << "C has the operator";
  EXPECT_EQ(korc::binid(sum->result), integer);

  // No meaning takes INTEGER and REAL as they stand. With conversion the REAL one is chosen, which
  // is why its left operand is REAL although an INTEGER was given; the exact lookup below finds
  // nothing.
  const oprec* mixed = find(Sym::Plus, named(Sym::Integer), named(Sym::Real));
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->left, real);
  EXPECT_EQ(find(Sym::Plus, named(Sym::Integer), named(Sym::Real), Matching::Exact), nullptr);

  // An INTEGER assigned to a REAL has a meaning whose right side stays INTEGER, unlike the mixed
  // sum above, which goes through the REAL meaning.
  const oprec* assignment = find(Sym::Assign, named(Sym::Real), named(Sym::Integer));
  ASSERT_NE(assignment, nullptr);
  EXPECT_EQ(assignment->right, integer);

  // The operand of a monadic operator is the right one.
  EXPECT_EQ(find(Sym::UnaryMinus, nullptr, named(Sym::Integer))->right, integer);
  EXPECT_NE(find(Sym::Not, nullptr, named(Sym::Boolean)), nullptr);
  EXPECT_EQ(find(Sym::Not, named(Sym::Boolean), named(Sym::Boolean)), nullptr)
      << "a monadic meaning is no dyadic one";
  // None of these three can be rescued by a conversion: BOOLEAN converts to no number, and REAL
  // does not go back to INTEGER for DIV.
  EXPECT_EQ(find(Sym::Plus, named(Sym::Boolean), named(Sym::Boolean)), nullptr);
  EXPECT_EQ(find(Sym::Less, named(Sym::Boolean), named(Sym::Real)), nullptr);
  EXPECT_EQ(find(Sym::Div, named(Sym::Real), named(Sym::Integer)), nullptr);
  // A lookup that finds nothing returns null and stays silent, so reporting it is left to the
  // caller.
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Operators, AVarOperandIsNeverConverted) {
  idrec* vector = type("VEC", array(3, Sym::Real));
  oprec* add = korc::opdeclare(unit, {.code = Sym::Plus,
                                      .flags = {},
                                      .left = vector,
                                      .right = std_entry(Sym::Real),
                                      .result = named(vector)});
  // The flag is set on the finished entry, which the table already holds, so it governs the very
  // next lookup.
  add->flags.set(IdFlag::RightVar);
  EXPECT_EQ(find(Sym::Plus, named(vector), named(Sym::Real)), add);
  // INTEGER would have to become REAL first, and a converted value is no variable. The same lookup
  // succeeds below once the flag is cleared.
  EXPECT_EQ(find(Sym::Plus, named(vector), named(Sym::Integer)), nullptr);
  add->flags.clear(IdFlag::RightVar);
  EXPECT_EQ(find(Sym::Plus, named(vector), named(Sym::Integer)), add);
  // Being chosen by a lookup marks a meaning as used.
  EXPECT_TRUE(add->flags.has(IdFlag::Used));
}

TEST_F(Operators, ATieBetweenSignaturesIsReportedAndTheFirstDeclaredUsed) {
  const korc::Name plus = name("PLUS");
  // Gives the identifier PLUS the code under which both meanings are then declared and looked up.
  korc::namesetcode(plus, Sym::cAddop);
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  // For two INTEGER operands each meaning needs one conversion: the right operand for the first,
  // the left one for the second. Neither is cheaper, so the order of declaration decides.
  oprec* first = declare(unit, Sym::cAddop, integer, real, plus);
  oprec* second = declare(unit, Sym::cAddop, real, integer, plus);
  ASSERT_NE(first, second);
  EXPECT_EQ(find(Sym::cAddop, named(Sym::Integer), named(Sym::Integer), Matching::Converting, plus),
            first);
  // Reading the numbers also consumes them, so the check further down sees only what was reported
  // after this point.
  EXPECT_THAT(reported(), ElementsAre(5302));
  EXPECT_EQ(find(Sym::cAddop, named(Sym::Integer), named(Sym::Integer), Matching::Exact, plus),
            nullptr);
  // REAL and INTEGER fit the second meaning without conversion, and the first cannot take a REAL
  // for its INTEGER, so there is no tie.
  EXPECT_EQ(find(Sym::cAddop, named(Sym::Real), named(Sym::Integer), Matching::Converting, plus),
            second);
  EXPECT_EQ(find(Sym::Plus, named(Sym::Integer), named(Sym::Real))->left, real)
      << "the symbol keeps its own meanings";
  EXPECT_THAT(reported(), IsEmpty());
  // An operator declared under an identifier is shown by that name, a predeclared one by its
  // symbol.
  EXPECT_EQ(korc::optext(first), "PLUS");
  EXPECT_EQ(korc::optext(find(Sym::Plus, named(Sym::Real), named(Sym::Real))), "+");
}

TEST_F(Operators, AnInnerMeaningHidesAnOuterOneOfTheSameSignature) {
  idrec* vector = type("VEC", array(3, Sym::Real));
  idrec* real = std_entry(Sym::Real);
  declare(unit, Sym::Times, vector, real);
  // Opens a block inside the unit's block; TearDown closes it.
  blkrec* routine = korc::blkenter();
  oprec* inner = declare(routine, Sym::Times, vector, real);
  // Both meanings would need the same conversion of INTEGER to REAL. The inner one wins without a
  // report of a tie, because the outer one with equal operand types is no candidate any more.
  EXPECT_EQ(find(Sym::Times, named(vector), named(Sym::Integer)), inner);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Operators, AForwardDeclarationIsDefinedOnceAndARepetitionReported) {
  idrec* vector = type("VEC", array(3, Sym::Real));
  oprec* forward = declare(unit, Sym::Minus, vector, vector);
  // The helper makes a complete meaning, so the mark of a forward declaration is set by hand.
  forward->flags.set(IdFlag::Undefined);
  // The second declaration completes the waiting entry and clears its mark instead of adding
  // another, so pointers taken from the forward declaration stay good.
  oprec* body = declare(unit, Sym::Minus, vector, vector);
  EXPECT_EQ(body, forward);
  EXPECT_FALSE(body->flags.has(IdFlag::Undefined));
  EXPECT_THAT(reported(), IsEmpty());
  // With the mark gone, a further declaration is a repetition: it is reported, yet the caller
  // still gets the existing entry and not null.
  EXPECT_EQ(declare(unit, Sym::Minus, vector, vector), forward);
  EXPECT_THAT(reported(), ElementsAre(5301));
  // Three declarations have left a single entry in the unit's block.
  EXPECT_EQ(unit->operators[Sym::Minus].size(), 1U);
}

}  // namespace
}  // namespace test
