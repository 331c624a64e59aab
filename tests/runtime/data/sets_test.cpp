// Sets, judged by std::bitset.
#include <gmock/gmock.h>

#include <bitset>

#include "tests/runtime/traps.h"

namespace test {
namespace {

using Bits = std::bitset<256>;

// Asks s_etin about each of the 256 elements, so that comparisons do not depend on how a set
// stores its bits.
Bits members(const s_etof set) {
  Bits bits;
  for (std::size_t element = 0; element < bits.size(); ++element)
    bits[element] = s_etin(element, set);
  return bits;
}

TEST(Sets, TheConstructorClearsAndThenSetsTheBitsFromTheLeft) {
  s_etof set = {0xff, 0xff, 0xff, 0xff};
  // Element 0 is the highest bit of the first byte: 0 and 7 give 0x81, the rest of the range 7..9
  // gives 0xc0, and 255 is the lowest bit of the last byte.
  s_etof expected = {0x81, 0xc0};
  expected[s_SIZE - 1] = 0x01;
  EXPECT_EQ(s_cons(set, "12 1", 0, 7, 9, 255), set);
  EXPECT_THAT(set, testing::ElementsAreArray(expected));
  EXPECT_TRUE(members(s_zero(set)).none());
}

TEST(Sets, OperatorsAndRelations) {
  s_etof sets[5], target;
  s_zero(sets[0]);
  s_cons(sets[1], "2", 0, 255);
  s_cons(sets[2], "2", 3, 200);
  s_cons(sets[3], "21", 3, 200, 255);
  s_cons(sets[4], "12", 2, 100, 130);
  for (const a_byte* a : sets) {
    for (const a_byte* b : sets) {
      const Bits x = members(a), y = members(b);
      EXPECT_EQ(members(s_add(target, a, b)), x | y);
      // The target is also the right operand here, so s_sub has to cope with writing over its own
      // input.
      EXPECT_EQ(members(s_sub(target, a, s_mul(target, a, b))), x & ~y);
      EXPECT_EQ(members(s_mul(target, a, b)), x & y);
      const bool within = (x & ~y).none();
      EXPECT_EQ(s_eteq(a, b), x == y);
      EXPECT_EQ(s_etne(a, b), x != y);
      EXPECT_EQ(s_etle(a, b), within);
      EXPECT_EQ(s_etge(b, a), within);
      EXPECT_EQ(s_etlt(a, b), within && x != y);
      EXPECT_EQ(s_etgt(b, a), within && x != y);
    }
  }
}

TEST(Sets, ElementsOutOfRangeTrap) {
  TrapLog log;
  s_etof set;
  // A bad element or a range with one bad end traps once and adds nothing, not even the valid 3 or
  // 250. With the two s_etin calls below that makes six traps.
  EXPECT_TRUE(members(s_cons(set, "1122", -1, 256, -1, 3, 250, 256)).none());
  EXPECT_FALSE(s_etin(256, set) || s_etin(-1, set));
  EXPECT_EQ(log.take(), Traps(6, {rts::Trap::Index}));
}

// Even with bounds that no element could have.
TEST(Sets, ARangeFromAboveItsEndIsEmpty) {
  TrapLog log;
  s_etof set;
  // Each '2' takes a pair of bounds. The first three pairs are empty, and 9..9 holds one element.
  EXPECT_EQ(members(s_cons(set, "2222", 5, 3, 300, -1, 8, 7, 9, 9)), Bits().set(9));
  EXPECT_EQ(log.take(), Traps{});
}

}  // namespace
}  // namespace test
