// Indexed variables and the variables of #-expressions, as typing rewrites them for C. The trees
// are compared as the C that they stand for.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/indexing.h"
#include "compiler/frontend/sema/var_info.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/compiler/frontend/sema/c_text.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::binnode;
using korc::IdKind;
using korc::Sym;

// Fixture that builds indexed variables, types them and compares their C. The C depends on the
// global options for index checks and warnings, so a test that switches one off gets different
// calls or reports for the rest of its run.
class IndexingTest : public testing::Test {
 protected:
  void SetUp() override {
    // Drops errors left by an earlier test. The options are global as well, and some tests end
    // with one switched off, so both are set again here.
    reported();
    korc::option.index_checks.on = true;
    korc::option.warnings.on = true;
  }

  static binnode* whole() { return korc::binnew(Sym::WholeDimension); }
  // Either end may be whole(), which leaves that side of the range open.
  static binnode* range(binnode* lower, binnode* upper) {
    return korc::binjoin(Sym::Range, lower, upper);
  }
  static binnode* value(int number) { return korc::binnewvalue(number); }

  // v[indices] for a variable v: the node that the parser makes, typed and given a father.
  static binnode* indexed(korc::idrec* variable, const std::vector<binnode*>& indices) {
    // The variable is held as the entry of the node, and the indices are its operand, in a comma
    // list even when there is just one.
    binnode* node = korc::binnewid(Sym::cArry, variable);
    korc::binappend(node, korc::binlist(Sym::Comma, indices));
    return node;
  }

  // The C of the indexed variable, typed in a statement of its own.
  static std::string typed(binnode* designator, binnode** type = nullptr) {
    // Typing may replace the designator, so it needs a father into which the new tree can be
    // linked. The two checks below also hold for wrong designators: after an error, typing must
    // still give a variable in its proper place.
    binnode* statement = korc::binnew(Sym::Semicolon);
    korc::binappend(statement, designator);
    const korc::Typed result = korc::indextype(designator, korc::Context::Value);
    EXPECT_EQ(korc::binfather(result.node), statement);
    EXPECT_EQ(result.value_class, korc::ValueClass::Variable);
    if (type) *type = result.type;
    return c_text(result.node);
  }

  static korc::idrec* variable(const std::string& name, binnode* type) {
    return declare(name, IdKind::Var, type);
  }
};

TEST_F(IndexingTest, StaticArraysCountFromZeroAndAreCheckedUnderOptionX) {
  korc::idrec* i = variable("I", predeclared(Sym::Integer));
  korc::idrec* a = variable("A", array_of(subrange(1, 10), predeclared(Sym::Real)));
  korc::idrec* z = variable("Z", array_of(subrange(0, 9), predeclared(Sym::Real)));
  korc::idrec* c = variable("C", predeclared(Sym::Char));
  korc::idrec* letters =
      variable("LETTERS", array_of(char_subrange('a', 'z'), predeclared(Sym::Integer)));
  korc::idrec* grid =
      variable("GRID", array_of(subrange(1, 3), array_of(subrange(0, 9), predeclared(Sym::Real))));

  // The index goes through a_ixch with both bounds of the dimension. Character bounds appear as
  // their codes, 97 and 122 for 'a' and 'z'.
  EXPECT_EQ(typed(indexed(a, {named(i)})), "A[a_ixch(I, 1, 10)]");
  EXPECT_EQ(typed(indexed(letters, {named(c)})), "LETTERS[a_ixch(C, 97, 122)]");
  EXPECT_EQ(typed(indexed(grid, {value(2), named(i)})), "GRID[a_ixch(2, 1, 3)][a_ixch(I, 0, 9)]");
  // One index for two dimensions selects a row, whose type is still an array.
  binnode* row = nullptr;
  EXPECT_EQ(typed(indexed(grid, {value(2)}), &row), "GRID[a_ixch(2, 1, 3)]");
  EXPECT_EQ(korc::typekind(row), Sym::Array);

  korc::option.index_checks.on = false;
  // Without the check, the lower bound is subtracted in the text, since C counts from 0: I = 1
  // selects element 0 of A. Z already starts at 0, so its index stays as it is.
  EXPECT_EQ(typed(indexed(a, {named(i)})), "A[(I - 1)]");
  EXPECT_EQ(typed(indexed(z, {named(i)})), "Z[I]");
  EXPECT_THAT(reported(), testing::IsEmpty());
}

TEST_F(IndexingTest, StringsAndDynamicArraysGoThroughTheRunTime) {
  korc::idrec* i = variable("I", predeclared(Sym::Integer));
  korc::idrec* j = variable("J", predeclared(Sym::Integer));
  korc::idrec* s = variable("S", predeclared(Sym::String));
  korc::idrec* m = variable("M", predeclared(Sym::Rmatrix));
  // Five dimensions, to reach the general routine y_ixcn: it is given the address of the array and
  // all the indices, and its result has to be cast to the element type and dereferenced. Two
  // dimensions use y_ixc2, which needs neither.
  korc::idrec* big = variable(
      "BIG", dynamic_of(dynamic_of(dynamic_of(dynamic_of(dynamic_of(predeclared(Sym::Real)))))));

  binnode* type = nullptr;
  EXPECT_EQ(typed(indexed(s, {named(i)}), &type), "*s_ixcn(&S, I)");
  EXPECT_TRUE(korc::is_standard(type, Sym::Char));
  EXPECT_EQ(typed(indexed(m, {named(i), named(j)}), &type), "y_ixc2(M, I, J)");
  EXPECT_TRUE(korc::is_standard(type, Sym::Real));
  EXPECT_EQ(typed(indexed(big, {value(1), value(2), value(3), value(4), value(5)})),
            "*(REAL*)y_ixcn(&BIG, 1, 2, 3, 4, 5)");

  // The unchecked routines take the same indices under other names. For the string, the argument
  // changes from &S to S and the star in front disappears.
  korc::option.index_checks.on = false;
  EXPECT_EQ(typed(indexed(s, {named(i)})), "s_inxn(S, I)");
  EXPECT_EQ(typed(indexed(m, {named(i), named(j)})), "y_inx2(M, I, J)");
  EXPECT_THAT(reported(), testing::IsEmpty());
}

TEST_F(IndexingTest, SubarraysAreViewsWithAPatternOfTheirIndices) {
  korc::idrec* i = variable("I", predeclared(Sym::Integer));
  korc::idrec* m = variable("M", predeclared(Sym::Rmatrix));
  korc::idrec* v = variable("V", predeclared(Sym::Rvector));
  binnode* type = nullptr;

  EXPECT_THAT(typed(indexed(m, {named(i), whole()}), &type),
              testing::MatchesRegex(R"(\*\(RVECTOR\*\)y_suba\(&M, &sa_\w+, "1", I\))"));
  EXPECT_TRUE(korc::is_standard(type, Sym::Rvector));
  // A row is also what a matrix with one index is: the dimension left out is whole.
  EXPECT_THAT(typed(indexed(m, {named(i)})), testing::HasSubstr(R"("1", I))"));
  EXPECT_THAT(typed(indexed(m, {whole(), named(i)}), &type), testing::HasSubstr(R"("01", I))"));
  EXPECT_TRUE(korc::is_standard(type, Sym::Rvector));
  EXPECT_THAT(typed(indexed(v, {range(value(2), value(5))})), testing::HasSubstr(R"("2", 2, 5))"));
  EXPECT_THAT(typed(indexed(v, {range(value(2), whole())})), testing::HasSubstr(R"("3", 2))"));
  EXPECT_THAT(typed(indexed(v, {range(whole(), value(5))})), testing::HasSubstr(R"("4", 5))"));
  // With both dimensions whole there is nothing to select, so the matrix itself is used and no
  // view is made.
  EXPECT_EQ(typed(indexed(m, {whole(), whole()}), &type), "M");
  EXPECT_TRUE(korc::is_standard(type, Sym::Rmatrix));
  EXPECT_THAT(reported(), testing::IsEmpty());
}

TEST_F(IndexingTest, AStaticSubarrayIsFirstDescribedAsADynamicArray) {
  korc::idrec* a = variable(
      "SQUARE", array_of(subrange(1, 3), array_of(subrange(1, 3), predeclared(Sym::Real))));
  binnode* type = nullptr;
  const std::string c = typed(indexed(a, {whole(), value(1)}), &type);
  // The static array has no descriptor, so y_stat is called first with the element size, the 2
  // dimensions and their bounds 1, 3, 1, 3. Its result then takes the place that &M has for a
  // dynamic matrix.
  EXPECT_THAT(
      c, testing::MatchesRegex(R"(\*\(RVECTOR\*\)y_suba\(\(RMATRIX\*\)y_stat\(&dy_\w+, SQUARE, )"
                               R"(sizeof\(REAL\), 2, 1, 3, 1, 3\), &sa_\w+, "01", 1\))"));
  EXPECT_TRUE(korc::is_standard(type, Sym::Rvector));
  // The subarray is correct but brings a warning, which disappears below once warnings are off.
  EXPECT_THAT(reported(), testing::ElementsAre(120));

  korc::option.warnings.on = false;
  typed(indexed(a, {whole(), value(2)}));
  EXPECT_THAT(reported(), testing::IsEmpty());
}

TEST_F(IndexingTest, WrongIndicesAreReported) {
  korc::idrec* x = variable("X", predeclared(Sym::Real));
  korc::idrec* c = variable("C", predeclared(Sym::Char));
  korc::idrec* s = variable("S", predeclared(Sym::String));
  korc::idrec* v = variable("V", predeclared(Sym::Rvector));
  korc::idrec* m = variable("M", predeclared(Sym::Rmatrix));
  korc::idrec* a = variable("A", array_of(subrange(1, 3), predeclared(Sym::Real)));
  // The number depends on the variable as well as on the mistake. A wrong index type gives 1502
  // for dynamic arrays and strings but 1503 for a static array; a surplus index gives 1504 for a
  // static array or string but 1506 for the matrix with a whole dimension. X cannot be indexed at
  // all.
  const struct {
    binnode* designator;
    int number;
  } cases[] = {
      {indexed(v, {named(c)}), 1502},
      {indexed(s, {named(x)}), 1502},
      {indexed(v, {range(named(x), value(2))}), 1502},
      {indexed(a, {named(c)}), 1503},
      {indexed(a, {value(1), value(2)}), 1504},
      {indexed(s, {value(1), value(2)}), 1504},
      {indexed(x, {value(1)}), 1417},
      {indexed(m, {whole(), value(1), value(2)}), 1506},
  };
  for (const auto& wrong : cases) {
    // Each row is typed and its report read before the next, so an error cannot be counted for
    // another row.
    typed(wrong.designator);
    EXPECT_THAT(reported(), testing::ElementsAre(wrong.number)) << c_text(wrong.designator);
  }
}

TEST_F(IndexingTest, BoundsAreConstantsOfTheIndexType) {
  binnode* colors = enumeration({"RED", "GREEN", "BLUE"});
  // The third bound equals the lower one unless that is 0, when there is none. This is the case in
  // which an unchecked index needs no subtraction. Integer is no subrange and has no bounds at
  // all.
  const struct {
    binnode* type;
    std::string lower, upper, nonzero_lower;
  } cases[] = {
      {predeclared(Sym::Char), "0", "255", "none"},
      {predeclared(Sym::Boolean), "0", "1", "none"},
      {colors, "0", "2", "none"},
      {subrange(-3, 7), "-3", "7", "-3"},
      {char_subrange('a', 'z'), "97", "122", "97"},
      {predeclared(Sym::Integer), "none", "none", "none"},
  };
  // A missing bound is a null pointer, which is turned into "none" before c_text would have to
  // read it.
  auto text = [](binnode* bound) { return bound ? c_text(bound) : std::string("none"); };
  for (const auto& row : cases) {
    EXPECT_EQ(text(korc::boundexpr(row.type, korc::Bound::Lower)), row.lower);
    EXPECT_EQ(text(korc::boundexpr(row.type, korc::Bound::Upper)), row.upper);
    EXPECT_EQ(text(korc::boundexpr(row.type, korc::Bound::NonZeroLower)), row.nonzero_lower);
  }
  EXPECT_THAT(reported(), testing::IsEmpty());
}

TEST_F(IndexingTest, DynamicTypesAreTakenAsThePredeclaredOnes) {
  EXPECT_TRUE(
      korc::is_standard(korc::dynstdtype(dynamic_of(predeclared(Sym::Interval))), Sym::Ivector));
  // The element type may itself be a predeclared vector: a dynamic array of Cvector counts as a
  // Cmatrix, just as two levels written out do below.
  EXPECT_TRUE(
      korc::is_standard(korc::dynstdtype(dynamic_of(predeclared(Sym::Cvector))), Sym::Cmatrix));
  EXPECT_TRUE(korc::is_standard(
      korc::dynstdtype(dynamic_of(dynamic_of(predeclared(Sym::Cinterval)))), Sym::Cimatrix));
  // No predeclared type fits an array of integers, so the very same node must come back; the
  // comparison is one of pointers. The same holds for a type that is predeclared already.
  binnode* integers = dynamic_of(predeclared(Sym::Integer));
  EXPECT_EQ(korc::dynstdtype(integers), integers);
  binnode* rmatrix = predeclared(Sym::Rmatrix);
  EXPECT_EQ(korc::dynstdtype(rmatrix), rmatrix);
}

TEST_F(IndexingTest, AVariableOfADotExpressionIsDescribedByItsOpenDimensions) {
  korc::idrec* i = variable("I", predeclared(Sym::Integer));
  korc::idrec* m = variable("M", predeclared(Sym::Rmatrix));
  korc::idrec* v = variable("V", predeclared(Sym::Rvector));
  korc::idrec* x = variable("X", predeclared(Sym::Interval));
  korc::idrec* a = variable("A", array_of(subrange(1, 5), predeclared(Sym::Real)));

  // $row and $column stand for the positions in the dimensions left open, and numdim counts these:
  // 2 here, 1 once an index is fixed, and 0 for a scalar. The bounds of each open dimension come
  // from its own entry in fd.
  korc::VarInfo matrix = korc::newvarinfo(indexed(m, {whole(), whole()}));
  EXPECT_EQ(matrix.numdim, 2);
  EXPECT_TRUE(matrix.original);
  EXPECT_EQ(matrix.basetype, korc::stdentry(Sym::Real));
  EXPECT_EQ(c_text(matrix.variable), "y_ynx2(M, $row, $column)");
  EXPECT_EQ(c_text(matrix.rowlb), "M.fd[0].lbound");
  EXPECT_EQ(c_text(matrix.colub), "M.fd[1].ubound");

  // The fixed index is turned into an offset by subtracting its lower bound, so that it counts
  // from 0 as $row does. The remaining open dimension is the second, hence the row bounds from
  // fd[1].
  korc::VarInfo row = korc::newvarinfo(indexed(m, {named(i)}));
  EXPECT_EQ(row.numdim, 1);
  EXPECT_TRUE(row.original);
  EXPECT_EQ(c_text(row.variable), "y_yxc2(M, (I - M.fd[0].lbound), $row)");
  EXPECT_EQ(c_text(row.rowub), "M.fd[1].ubound");

  // A column leaves the first dimension open, so $row moves to the first place. Unlike a row, it
  // does not count as original.
  korc::VarInfo column = korc::newvarinfo(indexed(m, {whole(), named(i)}));
  EXPECT_FALSE(column.original);
  EXPECT_EQ(c_text(column.variable), "y_yxc2(M, $row, (I - M.fd[1].lbound))");

  korc::VarInfo vector = korc::newvarinfo(named(v));
  EXPECT_EQ(vector.numdim, 1);
  EXPECT_TRUE(vector.original);
  EXPECT_EQ(c_text(vector.variable), "y_ynx1(V, $row)");

  // $row counts from 0 here as well, so the lower bound is added back: for 2..4, position 0 is
  // element 2 and position 2 is element 4.
  korc::VarInfo part = korc::newvarinfo(indexed(v, {range(value(2), value(4))}));
  EXPECT_FALSE(part.original);
  EXPECT_EQ(c_text(part.variable), "y_inx1(V, ($row + 2))");
  EXPECT_EQ(c_text(part.rowlb), "2");

  // $row can index the C array directly, as both count from 0, while the bounds reported remain
  // the declared 1..5.
  korc::VarInfo array = korc::newvarinfo(indexed(a, {whole()}));
  EXPECT_FALSE(array.original);
  EXPECT_EQ(c_text(array.variable), "A[$row]");
  EXPECT_EQ(c_text(array.rowlb) + ".." + c_text(array.rowub), "1..5");

  korc::VarInfo scalar = korc::newvarinfo(named(x));
  EXPECT_EQ(scalar.numdim, 0);
  EXPECT_EQ(scalar.basetype, korc::stdentry(Sym::Interval));
  EXPECT_EQ(c_text(scalar.variable), "X");
  EXPECT_THAT(reported(), testing::IsEmpty());

  // Three open dimensions are refused; the cases above have two at most.
  korc::idrec* cube = variable("CUBE", dynamic_of(dynamic_of(dynamic_of(predeclared(Sym::Real)))));
  korc::newvarinfo(indexed(cube, {whole(), whole(), whole()}));
  EXPECT_THAT(reported(), testing::ElementsAre(1507));
}

}  // namespace
}  // namespace test
