// Dynamic arrays and their views.
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

#include "tests/runtime/traps.h"

namespace test {
namespace {

using namespace rts;
using testing::ElementsAre;
using Vector = y_arof(a_intg, 1);
using Matrix = y_arof(a_intg, 2);
using Elements = std::vector<a_intg>;

// An array with the given bounds that is released at the end of its scope.
template <class Descriptor>
struct Owned : Descriptor {
  // The bounds must be in the descriptor before y_init, which is told only the number of
  // dimensions and the element size. There may be no more pairs than the descriptor has
  // dimensions.
  Owned(std::initializer_list<std::pair<a_intg, a_intg>> bounds) {
    y_bnds* dimension = this->fd;
    for (const auto& [lower, upper] : bounds) *dimension++ = {lower, upper, 0};
    y_init(this, bounds.size(), sizeof *this->array);
  }
  // Also runs for arrays whose elements an assignment has already released, where array is null.
  ~Owned() { y_free(this); }
};

// Gives each element its own offset as value, so a value tells where it came from. In the 3 by 4
// matrix, element (2, 3) holds 6.
void number(auto& a) { std::iota(a.array, a.array + a.count, 0); }
// Reads the memory in sequence, so it suits whole arrays; elements() goes by index and also works
// for views.
Elements stored(const auto& a) { return Elements(a.array, a.array + a.count); }

Elements elements(const Vector& v) {
  Elements all;
  for (a_intg i = v.fd[0].lbound; i <= v.fd[0].ubound; ++i) all.push_back(y_ixc1(v, i));
  return all;
}

// The matrix is 1..3 by 1..4 and holds 0 to 11.
class Arrays : public testing::Test {
 protected:
  Arrays() { number(m); }
  Owned<Matrix> m{{1, 3}, {1, 4}};
  Vector v{}, w{};
  TrapLog log;
};

TEST_F(Arrays, ALargeMatrixStartsOutZeroed) {
  Owned<a_rmty> large{{-1, 698}, {1, 700}};
  EXPECT_EQ(std::count(large.array, large.array + 490000, 0.0), 490000);
  // 700 rows of 700 make 490000 elements. y_yxc2 counts from zero, so its 1, 2 is the index pair
  // 0, 3.
  EXPECT_EQ(&y_ixc2(large, 698, 700), large.array + 489999);
  EXPECT_EQ(&y_yxc2(large, 1, 2), &y_inx2(large, 0, 3));
  EXPECT_EQ(y_lbnd(&large, 1), -1);
  EXPECT_EQ(y_ubnd(&large, 2), 700);
  EXPECT_EQ(log.take(), Traps());
}

TEST_F(Arrays, EmptyOnesWorkAndImpossibleOnesTrap) {
  Owned<Matrix> empty{{1, 0}, {1, 4}}, other{{5, -5}, {0, 3}};
  y_asgn(&empty, &other);
  // The empty range 99..98 is accepted although neither bound lies in the matrix.
  y_asgn(y_suba(&m, &v, "12", 1, 99, 98), y_suba(&empty, &w, "01", 2));
  EXPECT_EQ(empty.count + other.count + v.count + w.count, 0u);
  EXPECT_EQ(log.take(), Traps());

  // The first has 2^32 by 2^32 elements, a count that 64 bits cannot hold. The second has almost
  // 2^62, which fits as a count but not as memory.
  const Owned<Matrix> too_many{{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}};
  const Owned<Matrix> too_large{{1, INT_MAX}, {1, INT_MAX}};
  EXPECT_EQ(log.take(), Traps(2, {Trap::Allocation, Message::NoRoomForArray}));
}

TEST_F(Arrays, ViewsKeepTheIndexValuesOfTheirSource) {
  // In the pattern each digit stands for a dimension: 0 takes it whole, 1 one index, 2 a range, 3
  // from an index to the end, 4 from the start to an index. Dimensions left out are taken whole.
  y_suba(&m, &v, "1", 2);
  EXPECT_THAT(elements(v), ElementsAre(4, 5, 6, 7));
  y_suba(&m, &v, "01", 3);
  EXPECT_THAT(elements(v), ElementsAre(2, 6, 10));
  // Source and result may be the same descriptor. The view now starts at index 2, not at 1.
  y_suba(&v, &v, "3", 2);
  EXPECT_THAT(elements(v), ElementsAre(6, 10));
  EXPECT_EQ(y_inx1(v, 2), 6);

  Matrix block;
  y_suba(&m, &block, "42", 2, 2, 3);
  Owned<Matrix> copy{{0, 1}, {0, 1}};
  y_asgn(&copy, &block);
  // Releasing a view must leave the elements of m alone, since m still owns them.
  y_free(&block);
  EXPECT_THAT(stored(copy), ElementsAre(1, 2, 5, 6));
  EXPECT_EQ(log.take(), Traps());
}

TEST_F(Arrays, IndicesAndRangesOutsideTheSourceTrap) {
  y_suba(&m, &v, "1", 4), y_suba(&m, &v, "01", 0), y_suba(&m, &v, "12", 1, 0, 2);
  y_suba(&m, &v, "13", 1, 0), y_suba(&m, &v, "14", 1, 5);
  y_ixch(0, 1, 3, 1), y_ixch(4, 1, 3, 1);
  EXPECT_EQ(log.take(), Traps(7, {Trap::Index}));
}

TEST_F(Arrays, AValueParameterGathersAColumnAndAdoptsATemporary) {
  // The view becomes a copy with its elements side by side, so the write to v below does not reach
  // m.
  y_vlcp(y_suba(&m, &v, "01", 2));
  y_inx1(v, 1) = -1;
  EXPECT_THAT(stored(v), ElementsAre(-1, 5, 9));
  EXPECT_EQ(y_inx2(m, 1, 2), 1);

  y_temp(&v);
  // Both descriptors now share the elements. y_vlcp lets w take over the temporary without a copy,
  // so only w may be freed.
  w = v;
  y_vlcp(&w);
  EXPECT_TRUE(w.array == v.array && !w.temporary && !w.view);
  y_free(&w);
}

TEST_F(Arrays, AssigningATemporaryReleasesItAndLeavesViewsOfTheTargetValid) {
  Owned<Matrix> zeros{{0, 2}, {0, 3}};
  y_temp(&zeros);
  // The view points into the memory of m, so the assignment has to copy into that memory and not
  // swap in that of zeros.
  y_suba(&m, &v, "1", 3);
  y_asgn(&m, &zeros);
  EXPECT_EQ(zeros.array, nullptr);
  EXPECT_THAT(elements(v), ElementsAre(0, 0, 0, 0));
}

TEST_F(Arrays, AssigningOneToItselfChangesNothing) {
  const Elements before = stored(m);
  // A temporary source is released after an assignment, which must not happen when it is the
  // target as well.
  y_temp(&m);
  y_asgn(&m, &m);
  EXPECT_EQ(stored(m), before);
}

// Every run of three elements along a row or a column is assigned to every other.
TEST_F(Arrays, OverlappingViewsAreCopiedAsThroughATemporary) {
  Owned<Matrix> square{{1, 4}, {1, 4}};
  std::vector<Vector> runs;
  // Gives 16 runs, eight along rows and eight along columns, and so 256 pairs.
  for (a_intg line = 1; line <= 4; ++line) {
    for (const a_intg first : {1, 2}) {
      y_suba(&square, &runs.emplace_back(), "12", line, first, first + 2);
      y_suba(&square, &runs.emplace_back(), "21", first, first + 2, line);
    }
  }
  for (Vector& target : runs) {
    for (Vector& source : runs) {
      number(square);
      Elements expected = stored(square);
      // After numbering, the values seen through target are its offsets in the square. For columns
      // 2 to 4 of row 1 taken from columns 1 to 3, places 1, 2, 3 must get 0, 1, 2.
      const Elements places = elements(target), values = elements(source);
      for (std::size_t i = 0; i < places.size(); ++i) expected[places[i]] = values[i];
      y_asgn(&target, &source);
      ASSERT_EQ(stored(square), expected);
    }
  }
}

TEST_F(Arrays, StaticArraysOfOddElementsAndManyDimensions) {
  char words[2][2][2][2][3] = {};
  y_arof(void, 4) all;
  y_arof(void, 3) left, right;
  // Elements of 3 bytes in four dimensions, followed by their bounds: 1..2, 0..1, -1..0 and 5..6.
  // Index 2, 0, 0, 5 is therefore words[1][0][1][0].
  y_stat(&all, words, 3, 4, 1, 2, 0, 1, -1, 0, 5, 6);
  EXPECT_EQ(y_ixcn(&all, 2, 0, 0, 5), words[1][0][1][0]);
  EXPECT_EQ(y_inxn(&all, 1, 1, -1, 6), words[0][1][0][1]);
  EXPECT_EQ(y_ynxn(&all, 1, 1, 0, 1), words[1][1][0][1]);
  std::strcpy(static_cast<char*>(y_yxcn(&all, 1, 0, 1, 0)), "ab");
  y_asgn(y_suba(&all, &right, "0001", 6), y_suba(&all, &left, "0001", 5));
  EXPECT_STREQ(words[1][0][1][1], "ab");
  EXPECT_EQ(log.take(), Traps());
  y_ixcn(&all, 1, 0, 1, 5), y_yxcn(&all, 0, 0, 0, 2);
  EXPECT_EQ(log.take(), Traps(2, {Trap::Index}));
}

TEST(ArrayShapes, AMismatchIsReportedWithItsDimensionAndBounds) {
  // The first dimensions agree, as only the lengths count and both are 3. The second has 4 against
  // 3, so the report names dimension 2 and the bounds 1, 4, 7 and 9.
  Owned<Matrix> target{{1, 3}, {1, 4}}, source{{0, 2}, {7, 9}};
  EXPECT_STOPS(y_asgn(&target, &source), "'y_asgn'.* 2\n.* 1\n.* 4\n.* 7\n.* 9\n");
}

}  // namespace
}  // namespace test
