// Comparisons, signs, neighbours, decomposition, integer conversion and the elementary functions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "tests/runtime/real/operands.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

using rts::Message;
using rts::Trap;

constexpr a_intg least_integer = std::numeric_limits<a_intg>::min();
constexpr a_intg largest_integer = std::numeric_limits<a_intg>::max();

// Landmarks and a few hundred others, each with both signs.
std::vector<double> numbers() {
  // No NaN is included, so the tests that use this list can rely on ordinary order and equality.
  std::vector<double> all = {0, least_denormal, least_normal, 0.5, 1, largest, infinity};
  Operands operands;
  while (all.size() < 300) all.push_back(operands.any());
  // The index starts at the old size and runs down, so the negated numbers are not negated again.
  // The 300 become 600, with -0.0 and -infinity among them.
  for (size_t i = all.size(); i-- > 0;) all.push_back(-all[i]);
  return all;
}

TEST(Comparisons, AgreeWithTheProcessor) {
  const std::vector<double> all = numbers();
  for (const double a : all) {
    EXPECT_EQ(r_sign(a), (a > 0) - (a < 0));
    // Compared by bits: the negative of 0 has to be -0.0, and the absolute value of -0.0 has to be
    // +0.
    EXPECT_SAME(r_umin(a), -a);
    EXPECT_SAME(r_abs(a), std::abs(a));
    for (const double b : all)
      ASSERT_EQ((std::array<int, 6>{r_eq(a, b), r_ne(a, b), r_lt(a, b), r_le(a, b), r_gt(a, b),
                                    r_ge(a, b)}),
                (std::array<int, 6>{a == b, a != b, a<b, a <= b, a> b, a >= b}))
          << Exactly{a} << " and " << Exactly{b};
  }
}

TEST(Comparisons, ANanEqualsItselfAndIsUnordered) {
  TrapLog log;
  x_setmask(0);
  // Equality of NaNs disregards the sign but not the payload, as the next line shows with two
  // different quiet ones. Not even a signalling NaN raises a flag here.
  EXPECT_TRUE(r_eq(signalling_nan, signalling_nan) && r_eq(quiet_nan, -quiet_nan));
  EXPECT_TRUE(r_ne(quiet_nan, default_nan) && r_ne(infinity, quiet_nan));
  EXPECT_EQ(sticky_flags(), 0);

  // All four comparisons run as long as each gives false, since || stops at the first true.
  EXPECT_FALSE(r_lt(1, quiet_nan) || r_le(-quiet_nan, 1) || r_gt(quiet_nan, 1) ||
               r_ge(quiet_nan, quiet_nan));
  EXPECT_EQ(sticky_flags(), invalid_flag);
  // Nothing has been taken from the log before, so this covers the equalities above as well.
  EXPECT_EQ(log.take(), Traps{});

  // With the exception enabled, the same kind of comparison traps in addition to giving false.
  x_enable_i();
  EXPECT_FALSE(r_ge(1, -quiet_nan));
  EXPECT_EQ(log.take(), Traps{{Trap::Invalid | Trap::Maskable}});
}

TEST(Neighbours, AreTheNextNumbersExceptAroundZero) {
  for (const double x : numbers()) {
    double below = std::nextafter(x, -infinity);
    // The step down from either zero skips the denormal numbers.
    if (x == 0) below = -least_normal;
    // From least_normal or a positive denormal the step down ends at 0. A negative denormal is not
    // adjusted and moves to the next denormal below.
    if (x > 0 && below < least_normal) below = 0;
    // nextafter would lead from infinity to largest, but here an infinity is its own neighbour.
    if (std::isinf(x)) below = x;
    EXPECT_SAME(r_pred(x), below);
    // The successor mirrors the predecessor, except that a step up to zero gives +0, where plain
    // negation would expect -0.0.
    EXPECT_SAME(r_succ(-x), below == 0 ? 0 : -below);
  }
}

TEST(Decomposition, IsExactAndReversible) {
  for (const double x : numbers()) {
    if (std::isinf(x)) continue;
    // ilogb has no useful answer for zero, whose exponent is 0 here. Denormals count as if
    // normalized, so least_denormal has -1074 and a mantissa of 1.
    const int exponent = x == 0 ? 0 : std::ilogb(x);
    EXPECT_EQ(r_expo(x), exponent);
    EXPECT_SAME(r_mant(x), std::scalbn(x, -exponent));
    EXPECT_SAME(r_comp(r_mant(x), exponent), x);
  }
}

TEST(Integers, ConvertAsInTheCLibrary) {
  for (const a_intg i : {0, 1, -1, 3, 32767, -65536, 123456789, least_integer, largest_integer})
    EXPECT_SAME(r_flot(i), static_cast<double>(i));
  Operands operands;
  for (int trial = 0; trial < 20'000; ++trial) {
    // Fields from 1019 to 1052 give magnitudes from 2^-4 to just under 2^30, so no conversion can
    // overflow.
    const double x = operands.with_field(1023 + operands.between(-4, 29));
    ASSERT_EQ(r_trun(x), std::trunc(x)) << Exactly{x};
    // Halves go away from zero, as in std::round: 2.5 becomes 3 and -2.5 becomes -3.
    ASSERT_EQ(r_rond(x), std::round(x)) << Exactly{x};
  }
}

TEST(Functions, EndsOfTheirDomainsAndBeyond) {
  constexpr Raised outside_domain{Trap::Invalid | Trap::Maskable, Message::OutsideDomain};
  // At the integer limits the range applies to the converted value: -2^31 - 0.5 truncates to
  // least_integer but rounds to -2^31 - 1, which overflows and gives 0. In r_comp bits that do not
  // fit are cut off, so 1.75 * 2^-1074 becomes 2^-1074 and not twice that.
  const struct {
    std::function<double()> call;
    double result;
    Traps traps = {};
  } cases[] = {
      {[] { return r_abs(-quiet_nan); }, -quiet_nan, {{Trap::Argument}}},
      {[] { return r_sign(quiet_nan); }, 0, {{Trap::Generic, Message::OutOfRange}}},
      {[] { return r_sign(signalling_nan); }, 0, {{Trap::Invalid, Message::OutOfRange}}},
      {[] { return r_succ(signalling_nan); }, signalling_nan},
      {[] { return r_expo(-infinity); }, largest_integer},
      {[] { return r_expo(quiet_nan); }, 1024, {{Trap::Argument}}},
      {[] { return r_mant(signalling_nan); }, signalling_nan, {{Trap::Invalid}}},
      {[] { return r_comp(3, 0); }, 3, {{Trap::Argument, Message::NotAMantissa}}},
      {[] { return r_comp(-1, 1024); }, -infinity, {{Trap::Overflow, Message::ExponentTooLarge}}},
      {[] { return r_comp(-1, -1075); }, -0.0, {{Trap::Inexact, Message::ExponentTooSmall}}},
      {[] { return r_comp(1.75, -1074); }, 0x1p-1074, {{Trap::Inexact, Message::MantissaBitsLost}}},
      {[] { return r_trun(-0x1p31 - 0.5); }, least_integer},
      {[] { return r_rond(-0x1p31 - 0.5); }, 0, {{Trap::Overflow}}},
      {[] { return r_rond(0x1p31 - 0.75); }, largest_integer},
      {[] { return r_trun(0x1p31); }, 0, {{Trap::Overflow}}},
      {[] { return r_trun(1e300); }, 0, {{Trap::Overflow}}},
      {[] { return r_trun(infinity); }, 0, {{Trap::Invalid, Message::InfiniteOperand}}},
      {[] { return r_rond(quiet_nan); }, 0, {{Trap::Invalid}}},
      {[] { return r_sqrt(2.25); }, 1.5},
      {[] { return r_sqrt(-1); }, default_nan, {outside_domain}},
      {[] { return r_log(0); }, default_nan, {outside_domain}},
      {[] { return r_sin(infinity); }, default_nan, {outside_domain}},
      {[] { return r_cos(quiet_nan); }, quiet_nan},
      {[] { return r_atan(infinity); }, std::numbers::pi / 2},
      {[] { return r_exp(infinity); }, infinity},
      {[] { return r_exp(710); }, infinity, {{Trap::Overflow | Trap::Maskable}}},
  };
  // Overflow is enabled for r_exp(710), which exceeds the largest REAL. The invalid operations in
  // the table trap without being enabled.
  x_setmask(enable(overflow_flag));
  TrapLog log;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_SAME(c.call(), c.result);
    EXPECT_EQ(log.take(), c.traps);
  }
}

}  // namespace
}  // namespace test
