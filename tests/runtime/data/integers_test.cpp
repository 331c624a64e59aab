// The checked operations on integers and pointers.
#include <gmock/gmock.h>

#include <climits>

#include "tests/runtime/traps.h"

namespace test {
namespace {

using namespace rts;

constexpr a_intg values[] = {INT_MIN, INT_MIN + 1, -8, -7, -2, -1, 0, 1, 2, 7, 8, INT_MAX};

TEST(Integers, DivAndModMeetTheirDefinitionsInlineAndInGeneral) {
  for (const a_intg a : values) {
    for (const a_intg b : values) {
      // Division by zero and INT_MIN / -1 are undefined in C++, so the built-in operators cannot
      // judge these pairs.
      if (b == 0 || (a == INT_MIN && b == -1)) continue;
      EXPECT_EQ(a_div_(a, b), a / b);
      EXPECT_EQ(a_div_general(a, b), a / b);
      if (b < 0) continue;
      const a_intg rest = a_mod_(a, b);
      // The remainder lies in 0..b-1 whatever the sign of a: -7 MOD 2 is 1, where C++ % gives -1.
      // The subtraction is done in long because INT_MIN minus a positive rest does not fit an int.
      EXPECT_TRUE(0 <= rest && rest < b && (long{a} - rest) % b == 0) << a << " MOD " << b;
      EXPECT_EQ(a_mod_general(a, b), rest);
    }
    EXPECT_EQ(a_mod_(a, 8), a_mod_general(a, 8)) << "a constant power of two";
    EXPECT_EQ(a_odd_(a), a_mod_general(a, 2));
  }
  EXPECT_EQ(a_div_(INT_MIN, -1), INT_MIN);
}

TEST(Integers, ErrorsTrap) {
  TrapLog log;
  EXPECT_EQ(a_abs_(INT_MIN + 1), INT_MAX);
  EXPECT_EQ(a_abs_(INT_MIN), 0);
  EXPECT_EQ(log.take(), Traps({{Trap::Overflow, Message::IntegerOverflow}}));
  EXPECT_EQ(a_div_(7, 0), 0);
  EXPECT_EQ(log.take(), Traps(1, {Trap::DivisionByZero}));
  // The OR is 0 only if both results are 0.
  EXPECT_EQ(a_mod_(7, 0) | a_mod_(7, -2), 0);
  EXPECT_EQ(log.take(), Traps(2, {Trap::Argument, Message::ModulusNotPositive}));
  a_chr_(-1), a_chr_(256);
  EXPECT_EQ(log.take(), Traps(2, {Trap::Index, Message::NoSuchCharacter}));
  a_nilc(nullptr);
  EXPECT_EQ(log.take(), Traps({{Trap::Argument, Message::NilPointer}}));
  // The AND is -1 only if all three calls return -1. In the last one the upper bound lies below
  // the lower one, so no index fits.
  EXPECT_EQ(a_ixch(0, 1, 10) & a_ixch(11, 1, 10) & a_ixch(1, 1, 0), -1);
  EXPECT_EQ(log.take(), Traps(3, {Trap::Index}));
}

TEST(Integers, AnIndexReportNamesTheRoutineTheIndexAndTheBounds) {
  EXPECT_STOPS(a_ixch(0, 1, 10), "'a_ixch'.*1\\..* 0\n.*2\\..* 1\n.*3\\..* 10\n");
}

// On POSIX systems the exit status keeps the low eight bits, so -1 arrives as 255.
TEST(Exit, PassesTheCodeOn) { EXPECT_EXIT(a_exit(-1), testing::ExitedWithCode(255), ""); }

}  // namespace
}  // namespace test
