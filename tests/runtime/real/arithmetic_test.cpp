// The four operations: results and flags against the processor, special operands and traps.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "tests/runtime/real/operands.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

using rts::Message;
using rts::Trap;
using Routine = a_real (*)(a_real, a_real);

// Exactly compares by bits, so a NaN matches itself and -0 differs from +0; the default comparison
// then wants equal flags too.
struct Outcome {
  Exactly result;
  a_intg flags;

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << outcome.result << " with flags " << outcome.flags;
  }
};

// The volatile variables pin the operation between the calls that set the mode and read the flags.
Outcome on_processor(char symbol, int mode, double left, double right) {
  const volatile double a = left, b = right;
  std::fesetround(mode);
  std::feclearexcept(FE_ALL_EXCEPT);
  const volatile double result = symbol == '+'   ? a + b
                                 : symbol == '-' ? a - b
                                 : symbol == '*' ? a * b
                                                 : a / b;
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  // Back to nearest, because the tests go on calculating with plain doubles after this.
  std::fesetround(FE_TONEAREST);
  // Invalid and division by zero are not carried over: the sweep passes finite operands and skips
  // zero divisors, so neither arises here.
  return {{result},
          (raised & FE_OVERFLOW ? overflow_flag : 0) |
              (raised & FE_UNDERFLOW ? underflow_flag : 0) |
              (raised & FE_INEXACT ? inexact_flag : 0)};
}

// The processor's outcome with the two deviations of this system: a zero factor or dividend gives
// +0, and a result is tiny if it is so before rounding.
Outcome expected(char symbol, int mode, double a, double b) {
  // This also drops the sign: -0 * 5 is -0 on the processor, but +0 without flags here.
  if ((symbol == '*' || symbol == '/') && (a == 0 || b == 0)) return {{0.0}, 0};
  Outcome outcome = on_processor(symbol, mode, a, b);
  // A tiny value can round up to least_normal, and the processor then reports no underflow. An
  // exact (1 - 2^-54) * 2^-1022, for instance, rounds to nearest as 2^-1022, but toward zero it
  // stays below. The second run detects this, and the flag is added.
  if (std::abs(outcome.result.value) == least_normal && (outcome.flags & inexact_flag) &&
      std::abs(on_processor(symbol, FE_TOWARDZERO, a, b).result.value) < least_normal)
    outcome.flags |= underflow_flag;
  return outcome;
}

// A second operand for a: unrelated, close enough to overlap in a sum, or such that the product or
// quotient falls near an end of the range.
double partner(Operands& operands, char symbol, double a) {
  // The left shift drops the sign, and the right one leaves the 11 bits of the exponent field,
  // 1023 for 1.0.
  const int field = static_cast<int>(r_to_word(a) << 1 >> 53);
  if (operands.between(0, 2) == 0) return operands.any();
  // Dividing one draw by another crowds the distances around zero, where sums cancel, yet still
  // reaches 66, beyond the 53 bits of a significand, where the smaller operand affects just the
  // rounding.
  if (symbol == '+' || symbol == '-')
    return operands.with_field(field + operands.between(-66, 66) / operands.between(1, 20));
  // The field wanted for the result: 2045 to 2048 around overflow, or 2 down to -56, through the
  // denormal numbers and past the least of them, which would have -51.
  const int target = operands.between(0, 1) ? 2046 + operands.between(-1, 2)
                                            : 2 - operands.between(0, 58) / operands.between(1, 20);
  // Fields add in a product and subtract in a quotient, with the bias of 1023 corrected once. For
  // a field of 1500 and a target of 2046 the partner gets 1569 in a product, 477 in a quotient.
  // with_field clamps what lies outside the range.
  return operands.with_field(symbol == '*' ? target - field + 1023 : field - target + 1023);
}

// Runs each pair of operands through all three roundings. The routines are matched to the modes by
// position and share one type, so the compiler does not notice two that are swapped.
void compare_with_processor(char symbol, Routine down, Routine nearest, Routine up) {
  const std::pair<int, Routine> roundings[] = {
      {FE_DOWNWARD, down}, {FE_TONEAREST, nearest}, {FE_UPWARD, up}};
  // The generator has a fixed seed, so a failure comes back with the same operands on the next
  // run.
  Operands operands;
  for (int trial = 0; trial < 400'000; ++trial) {
    const double a = operands.any(), b = partner(operands, symbol, a);
    // expected() would answer +0 for a zero divisor; the table of special operands covers that
    // case.
    if (symbol == '/' && b == 0) continue;
    for (const auto& [mode, routine] : roundings) {
      // Clears the flags left by the previous routine, which would otherwise be counted for this
      // one, and enables no trap.
      x_setmask(0);
      // A braced list is evaluated from left to right, so the routine has run before its flags are
      // read. Parentheses would not promise that order.
      const Outcome actual{{routine(a, b)}, sticky_flags()};
      ASSERT_EQ(actual, expected(symbol, mode, a, b))
          << Exactly{a} << symbol << Exactly{b} << " in mode " << mode;
    }
  }
}

TEST(Arithmetic, AddsLikeTheProcessor) { compare_with_processor('+', r_addd, r_addn, r_addu); }
TEST(Arithmetic, SubtractsLikeTheProcessor) { compare_with_processor('-', r_subd, r_subn, r_subu); }
TEST(Arithmetic, MultipliesLikeTheProcessor) {
  compare_with_processor('*', r_muld, r_muln, r_mulu);
}
TEST(Arithmetic, DividesLikeTheProcessor) { compare_with_processor('/', r_divd, r_divn, r_divu); }

// r_addX_mulX(a, b, c) and r_subX_mulX(a, b, c) against r_addX(a, r_mulX(b, c)) and the like: the
// same bits and flags, with traps enabled the same traps in the same order, and the same "-tr"
// lines.
TEST(Arithmetic, ASumOfAProductIsTheTwoCallsInOne) {
  using Fused = a_real (*)(a_real, a_real, a_real);
  // Each row keeps to one rounding, since the fused routine has to round the product and the sum
  // in the same direction as the two calls.
  const struct {
    Fused fused;
    Routine sum, product;
  } forms[] = {
      {r_addd_muld, r_addd, r_muld}, {r_addn_muln, r_addn, r_muln}, {r_addu_mulu, r_addu, r_mulu},
      {r_subd_muld, r_subd, r_muld}, {r_subn_muln, r_subn, r_muln}, {r_subu_mulu, r_subu, r_mulu},
  };
  // These serve as b in about one trial of 31, because Operands supplies finite numbers alone.
  const double specials[] = {0.0, -0.0, infinity, -infinity, quiet_nan, signalling_nan};
  const a_intg masks[] = {0, enable(inexact_flag),
                          enable(overflow_flag | underflow_flag | inexact_flag)};
  Operands operands;
  for (int trial = 0; trial < 100'000; ++trial) {
    x_setmask(0);
    const double b =
        operands.between(0, 30) == 0 ? specials[operands.between(0, 5)] : operands.any();
    const double c = operands.between(0, 1) ? partner(operands, '*', b) : operands.any();
    // Near the product, so that the sum cancels often, or anything.
    const double a =
        operands.between(0, 1) ? b * c * (1 + 0x1p-30 * operands.between(-9, 9)) : operands.any();
    for (const auto& form : forms) {
      for (const a_intg mask : masks) {
        x_setmask(mask);
        Outcome apart{}, together{};
        const Traps traps_apart = traps_of([&] {
          apart = {{form.sum(a, form.product(b, c))}, sticky_flags()};
        });
        // Sets the mask again to remove the flags of the two separate calls, so that both ways
        // start from the same state.
        x_setmask(mask);
        const Traps traps_together = traps_of([&] {
          together = {{form.fused(a, b, c)}, sticky_flags()};
        });
        ASSERT_EQ(together, apart) << Exactly{a} << Exactly{b} << Exactly{c} << " form "
                                   << &form - forms << " mask " << mask;
        ASSERT_EQ(traps_together, traps_apart);
      }
      // Traces are compared in every thousandth trial, which makes 100 trials of six forms each.
      if (trial % 1000 == 0) {
        x_setmask(0);
        // A special b can trap even with nothing enabled, so a log exists while both ways are
        // traced.
        const TrapLog log;
        ASSERT_EQ(trace_of([&] { form.fused(a, b, c); }),
                  trace_of([&] { form.sum(a, form.product(b, c)); }));
      }
    }
  }
}

constexpr Raised invalid(Message why) { return {Trap::Invalid | Trap::Maskable, why}; }

TEST(Arithmetic, InfinitiesNansAndDivisionByZero) {
  constexpr Raised signalling = invalid(Message::SignallingNan);
  // The order of the checks shows in the rows: 0 - x returns the negated NaN without a trap even
  // for a signalling x, a product of two signalling NaNs reports both, and a quiet dividend
  // survives a signalling divisor that still traps.
  const struct {
    Routine routine;
    double a, b, result;
    Traps traps = {};
  } cases[] = {
      {r_addn, infinity, infinity, infinity},
      {r_subu, 1, infinity, -infinity},
      {r_addd, infinity, -largest, infinity},
      {r_addn, infinity, -infinity, default_nan, {invalid(Message::OppositeInfinities)}},
      {r_subn, infinity, infinity, default_nan, {invalid(Message::OppositeInfinities)}},
      {r_addn, quiet_nan, 1.5, quiet_nan},
      {r_addn, quiet_nan, -quiet_nan, quiet_nan},
      {r_subn, 1, quiet_nan, quiet_nan},
      {r_subn, 0, signalling_nan, -signalling_nan},
      {r_addn, quiet_nan, signalling_nan, default_nan, {signalling}},
      {r_addn, signalling_nan, signalling_nan, default_nan, {signalling}},
      {r_muld, -infinity, least_denormal, -infinity},
      {r_muln, 0, quiet_nan, quiet_nan},
      {r_muln, infinity, -0.0, default_nan, {invalid(Message::ZeroTimesInfinity)}},
      {r_muln, 0, infinity, default_nan, {invalid(Message::ZeroTimesInfinity)}},
      {r_muln, signalling_nan, signalling_nan, default_nan, {signalling, signalling}},
      {r_divn, -1, infinity, -0.0},
      {r_divn, infinity, -0.0, -infinity},
      {r_divn, -1, 0, -infinity, {{Trap::DivisionByZero | Trap::Maskable}}},
      {r_divn, 0, 0, default_nan, {invalid(Message::ZeroByZero)}},
      {r_divn, infinity, infinity, default_nan, {invalid(Message::InfinityByInfinity)}},
      {r_divn, 1, signalling_nan, default_nan, {signalling}},
      {r_divn, quiet_nan, signalling_nan, quiet_nan, {signalling}},
  };
  // Nothing is enabled, yet the rows expect traps: invalid operands and division by zero are
  // reported regardless of the mask.
  x_setmask(0);
  TrapLog log;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_SAME(c.routine(c.a, c.b), c.result);
    // Taken after each call, so that a row is compared with its own traps.
    EXPECT_EQ(log.take(), c.traps);
  }
}

TEST(Arithmetic, OnlyEnabledExceptionsTrap) {
  // An overflow is inexact too, so it traps as inexact if that alone is enabled, but just as
  // overflow if both are. Largest + 1 overflows when rounded up and stays at largest when rounded
  // down. Half of least_normal is exact and still traps, so an enabled underflow asks for a tiny
  // result, not an inexact one.
  const struct {
    a_intg enabled;
    Routine routine;
    double a, b;
    Traps traps;
  } cases[] = {
      {inexact_flag, r_addn, 1, 0x1p-60, {{Trap::Inexact | Trap::Maskable}}},
      {inexact_flag, r_divn, 1, 4, {}},
      {inexact_flag, r_muld, largest, 2, {{Trap::Inexact | Trap::Maskable}}},
      {overflow_flag | inexact_flag, r_muld, largest, 3, {{Trap::Overflow | Trap::Maskable}}},
      {overflow_flag, r_addu, largest, 1, {{Trap::Overflow | Trap::Maskable}}},
      {overflow_flag, r_addd, largest, 1, {}},
      {underflow_flag, r_divn, least_normal, 2, {{Trap::Underflow | Trap::Maskable}}},
      {underflow_flag, r_divn, least_normal, 1, {}},
  };
  for (const auto& c : cases) {
    // enable() moves a flag five bits up, from 4 to 128 for overflow, and the sticky bits below
    // start at zero.
    x_setmask(enable(c.enabled));
    EXPECT_EQ(traps_of([&] { c.routine(c.a, c.b); }), c.traps) << &c - cases;
  }
}

// 2^1024 and 2^-2148, scaled by 2^-1536 and 2^1536, have the exponent fields 0x1ff and 0x19b.
TEST(ArithmeticDeathTest, AReportShowsTheRoutineTheOperandsAndTheScaledResult) {
  x_setmask(enable(overflow_flag | underflow_flag));
  // The pattern fixes the order as well: routine, left operand, right operand, result. 2^1023 has
  // the field 0x7fe, and the sign bit turns that into 0xffe.
  EXPECT_STOPS(r_subn(0x1p1023, -0x1p1023),
               "'r_subn'.*0x7fe0000000000000.*0xffe0000000000000.*0x1ff0000000000000");
  EXPECT_STOPS(r_mulu(least_denormal, least_denormal), "'r_mulu'.*0x19b0000000000000");
}

}  // namespace
}  // namespace test
