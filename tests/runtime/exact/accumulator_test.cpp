// The accumulator: digits and roundings against MPFR, special values, ownership and trace lines.
#include <cmath>
#include <regex>
#include <vector>

#include "runtime/core/accumulator_layout.h"
#include "tests/runtime/exact/sums.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

using rts::Message;
using rts::Trap;

// The digits are the exact value, and `begin` and `end` are their outermost words.
void check_digits(const d_accu& sum, const Exact& exact) {
  ASSERT_EQ(value_of(sum), exact);
  a_btyp begin = 0, end = 0;
  // Words are numbered from 5, so word 5 is digit[0]. `end` follows the last word that is not zero
  // and `begin` keeps the first: with digits in words 70 and 72 they are 70 and 72. For a zero
  // both stay 0, and the sign must be 0 as well.
  for (a_btyp word = 5; word <= 138; ++word) {
    if (sum.digit[word - 5] != 0) end = word;
    if (begin == 0) begin = end;
  }
  ASSERT_EQ(sum.begin, begin);
  ASSERT_EQ(sum.end, end);
  ASSERT_TRUE(begin != 0 || sum.sign == 0);
}

void check_roundings(d_otpr sum, const Exact& exact) {
  const std::pair<a_real (*)(d_otpr), mpfr_rnd_t> roundings[] = {
      {d_stad, MPFR_RNDD}, {d_stan, MPFR_RNDN}, {d_stau, MPFR_RNDU}};
  for (const auto& [routine, direction] : roundings) {
    // Lowers the flags, so that the inexact flag below belongs to this rounding. It must be raised
    // exactly when the rounded value differs from the sum.
    x_setmask(0);
    const double expected = exact.rounded(direction);
    ASSERT_EQ(routine(sum), expected);
    ASSERT_EQ((sticky_flags() & inexact_flag) != 0, Exact(expected) != exact);
  }
}

// A sum and its exact value, led through random steps. The terms come from a small pool, so that
// they often cancel.
struct Walk {
  Sum sum;
  Exact exact;

  void step(Operands& operands, const std::vector<double>& pool, const Walk& other) {
    const auto pick = [&] { return pool[operands.between(0, static_cast<int>(pool.size()) - 1)]; };
    const double x = pick(), y = pick();
    const bool plus = operands.between(0, 1);
    Exact term = x;
    // Of eight equally likely kinds three are single numbers, four are products and one is a whole
    // accumulator.
    if (const int kind = operands.between(0, 7); kind < 3) {
      (plus ? d_radd : d_rsub)(&sum.block, x);
    } else if (kind < 7) {
      (plus ? d_padd : d_psub)(&sum.block, x, y);
      term = term * y;
    } else {
      (plus ? d_dadd : d_dsub)(&sum.block, other.sum.block);
      // The other walk may be this one, which doubles the sum or cancels it. The term is a copy,
      // so changing `exact` afterwards does no harm.
      term = other.exact;
    }
    exact = plus ? exact + term : exact - term;
  }
};

TEST(Accumulator, IsExactAfterEveryStepAndRoundsOnce) {
  Operands operands;
  for (int trial = 0; trial < 1500; ++trial) {
    std::vector<double> pool(operands.between(1, 5));
    // A small spread gives terms of similar size that overlap, a large one leaves gaps between
    // their digits. Every third trial uses unrelated numbers instead.
    const int centre = operands.between(-50, 2100), spread = operands.between(0, 100);
    for (double& x : pool)
      x = trial % 3 ? operands.with_field(centre + operands.between(-spread, spread))
                    : operands.any();
    Walk walks[2];
    for (int step = 0; step < 24; ++step) {
      Walk& walk = walks[operands.between(0, 1)];
      walk.step(operands, pool, walks[operands.between(0, 1)]);
      // An ASSERT in a helper only leaves the helper. The wrapper stops the test at the first step
      // that fails.
      ASSERT_NO_FATAL_FAILURE(check_digits(*walk.sum.block, walk.exact)) << "trial " << trial;
      ASSERT_NO_FATAL_FAILURE(check_roundings(walk.sum.block, walk.exact)) << "trial " << trial;
    }
  }
}

TEST(Accumulator, BorrowsAndCarriesRunThroughItsWholeLength) {
  Sum sum;
  // These are 2^2046 and 2^-2148. Taking the tiny one away borrows through all the bits between
  // them, and adding it again carries all the way back.
  const Exact huge = Exact(0x1p1023) * 0x1p1023, tiny = Exact(least_denormal) * least_denormal;
  d_padd(&sum.block, 0x1p1023, 0x1p1023);
  d_psub(&sum.block, least_denormal, least_denormal);
  check_digits(*sum.block, huge - tiny);
  d_padd(&sum.block, least_denormal, least_denormal);
  check_digits(*sum.block, huge);
}

TEST(Accumulator, OutgrowingItsFirstWordIsAnOverflow) {
  Sum sum{-1};
  TrapLog log;
  // Doubling -1 2111 times gives -2^2111, which still fits, even with another -1. One more
  // doubling does not, and the sum becomes an infinity with its sign.
  for (int doubling = 0; doubling < 2111; ++doubling) d_dadd(&sum.block, sum.block);
  d_radd(&sum.block, -1);
  check_digits(*sum.block, Exact(-0x1p1000) * 0x1p1000 * 0x1p111 - 1);
  EXPECT_EQ(log.take(), Traps{});
  d_dadd(&sum.block, sum.block);
  EXPECT_EQ(log.take(), (Traps{{Trap::Overflow, Message::AccumulatorOverflow}}));
  EXPECT_EQ(d_stad(sum.block), -infinity);
}

TEST(Accumulator, RoundingTrapsWhenItsExceptionIsEnabled) {
  // 2^970 is half a unit in the last place of the largest number. The tie goes to the even side,
  // 2^1024, and overflows, while rounding down gives the largest number without a trap.
  Sum half_a_unit_too_large{largest, 0x1p970}, inexact{1, 0x1p-200}, tiny{least_denormal};
  TrapLog log;
  x_setmask(enable(overflow_flag | underflow_flag));
  EXPECT_EQ(d_stad(half_a_unit_too_large.block), largest);
  // With the trap enabled the result is scaled into the range: 2^1024 becomes 2^-512, a factor of
  // 2^-1536. For underflow the factor is 2^1536, which turns 2^-1074 into 2^462. That trap comes
  // although the tiny sum is exact.
  EXPECT_EQ(d_stan(half_a_unit_too_large.block), 0x1p-512);
  EXPECT_EQ(d_stau(tiny.block), 0x1p462);
  // Enabled only now, because the roundings above are inexact too and would add traps of their
  // own.
  x_enable_x();
  EXPECT_EQ(d_stau(inexact.block), 1 + 0x1p-52);
  EXPECT_EQ(log.take(), (Traps{{Trap::Overflow | Trap::Maskable},
                               {Trap::Underflow | Trap::Maskable},
                               {Trap::Inexact | Trap::Maskable}}));
}

TEST(Accumulator, AZeroHasTheSignThatIeeeGivesIt) {
  // One character for each rounding: down, to nearest and up.
  const auto signs = [](const Sum& sum) {
    std::string text;
    for (const auto round : {d_stad, d_stan, d_stau})
      text += std::signbit(round(sum.block)) ? '-' : '+';
    return text;
  };
  EXPECT_EQ(signs(Sum{}), "+--");
  EXPECT_EQ(signs(Sum{0.0, 0.0}), "+++");
  EXPECT_EQ(signs(Sum{-0.0}), "---");
  EXPECT_EQ(signs(Sum{0.0, -0.0}), "-++");
  EXPECT_EQ(signs(Sum{3, -3}), "-++");
  Sum sum;
  // Each of the three terms is a negative zero: -2 * 0, minus 0 * 2 and minus 0. The sum therefore
  // stays negative in all directions.
  d_padd(&sum.block, -2, 0);
  d_psub(&sum.block, 0, 2);
  d_dsub(&sum.block, Sum{0.0}.block);
  EXPECT_EQ(signs(sum), "---");
}

TEST(Accumulator, SpecialTermsTrapAndStay) {
  using enum Message;
  using Terms = std::vector<std::vector<double>>;  // summands and pairs of factors
  // A second infinite summand of the same sign does not trap again, whereas the two infinite
  // products trap one by one. Opposite infinities leave a NaN, and the infinity added after that
  // changes nothing and does not trap.
  const struct {
    Terms terms;
    double result;
    std::vector<Message> messages;
  } cases[] = {
      {{{infinity}, {infinity}, {-5}}, infinity, {InfiniteOperand}},
      {{{infinity, -1}, {1, -infinity}}, -infinity, {InfiniteOperand, InfiniteOperand}},
      {{{infinity}, {-infinity}, {infinity}}, default_nan, {InfiniteOperand, OppositeInfinities}},
      {{{infinity}, {infinity, -2}}, default_nan, {InfiniteOperand, OppositeInfinities}},
      {{{infinity, 0}, {0, infinity}}, default_nan, {ZeroTimesInfinity, ZeroTimesInfinity}},
      {{{0, quiet_nan}, {default_nan}, {1, infinity}}, quiet_nan, {QuietNan}},
      {{{quiet_nan}, {quiet_nan, signalling_nan}}, default_nan, {QuietNan, SignallingNan}},
      {{{r_from_word(0x7ff0'0001'0000'0000)}}, default_nan, {QuietNan}},
  };
  TrapLog log;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Sum sum;
    for (const auto& term : c.terms)
      term.size() == 1 ? d_radd(&sum.block, term[0]) : d_padd(&sum.block, term[0], term[1]);
    EXPECT_SAME(d_stan(sum.block), c.result);
    Traps expected;
    for (const Message why : c.messages) expected.push_back({Trap::Invalid | Trap::Maskable, why});
    EXPECT_EQ(log.take(), expected);
  }
}

TEST(Accumulator, SpecialValuesPassFromOneToAnother) {
  TrapLog log;
  Sum sum{5}, infinite{infinity}, nan{quiet_nan};
  // Drops the traps from building the two special sums. What follows shows that a special value
  // taken over from another accumulator does not trap again; only the meeting of opposite
  // infinities does.
  log.take();
  d_dsub(&sum.block, infinite.block);
  d_dadd(&sum.block, Sum{7}.block);
  EXPECT_SAME(d_stan(sum.block), -infinity);
  d_dadd(&sum.block, infinite.block);
  EXPECT_SAME(d_stan(sum.block), default_nan);
  d_dadd(&infinite.block, nan.block);
  EXPECT_SAME(d_stan(infinite.block), quiet_nan);
  EXPECT_EQ(log.take(), (Traps{{Trap::Invalid | Trap::Maskable, Message::OppositeInfinities}}));
}

// Marks the block as a temporary and takes it out of the Sum, whose destructor then finds nullptr.
// The routine that receives the block has to release it.
d_otpr temporary(double value) {
  Sum sum{value};
  d_temp(&sum.block);
  return std::exchange(sum.block, nullptr);
}

// A leak or a second release is for the sanitizers to find. Without them, a block that was released
// twice would be handed out twice.
TEST(Ownership, ATemporaryIsReleasedOnceByTheRoutineThatGetsIt) {
  Sum sum{1};
  d_dadd(&sum.block, temporary(2));
  EXPECT_EQ(d_stan(sum.block), 3);
  EXPECT_EQ(d_sign(temporary(-4)), -1);
  EXPECT_EQ(d_stau(temporary(5)), 5);
  const d_otpr bounds = temporary(6);
  // The same block serves as both bounds, and i_ista must release it once and not twice. The
  // complex case below does the same with two blocks.
  EXPECT_EQ(i_ista(bounds, bounds).SUP, 6);
  const d_otpr re = temporary(7), im = temporary(8);
  EXPECT_EQ(z_zsta(re, im, re, im).IM.SUP, 8);

  // These sums may get the blocks released above, so they must differ from one another and start
  // as zero without flags.
  Sum first, second, third;
  EXPECT_TRUE(first.block != second.block && second.block != third.block &&
              first.block != third.block);
  check_digits(*first.block, 0);
  EXPECT_EQ(first.block->flags, 0u);
}

TEST(Ownership, AssignmentAndValueParametersCopyAVariableAndAdoptATemporary) {
  Sum source{1, 0x1p-300}, target{0x1p900}, parameter;
  d_asgn(&target.block, source.block);
  // Its own block is released before the pointer is overwritten. Then parameter shares the block
  // of source, as a value parameter does on entry, until d_vlcp gives it a copy.
  d_free(&parameter.block);
  parameter.block = source.block;
  d_vlcp(&parameter.block);
  // Clearing the source shows that target and parameter do not share its block.
  d_clr(&source.block);
  d_asgn(&target.block, target.block);
  check_digits(*source.block, 0);
  check_digits(*target.block, Exact(1) + 0x1p-300);
  check_digits(*parameter.block, Exact(1) + 0x1p-300);

  d_otpr adopted = temporary(2);
  const d_otpr block = adopted;
  // A temporary is adopted without copying, so the pointer stays the same.
  d_vlcp(&adopted);
  EXPECT_EQ(adopted, block);
  d_temp(&adopted);
  // The target takes over the block itself and the mark is removed, since a variable must not be
  // released by the next routine that reads it.
  d_asgn(&target.block, adopted);
  EXPECT_EQ(target.block, block);
  EXPECT_FALSE(block->flags & rts::accumulator::temporary);

  // A released accumulator must still be accepted by d_vlcp and as the target of an assignment.
  d_free(&source.block);
  d_vlcp(&source.block);
  d_asgn(&source.block, target.block);
  EXPECT_EQ(d_stan(source.block), 2);
}

// What "-tr" shows of an action, as nested calls: "f(g()h())".
std::string calls_of(auto action) {
  rts::set_tracing(true);
  std::string trace = errors_of(action);
  rts::set_tracing(false);
  // The line for entering a routine becomes its name and an opening parenthesis, and the line for
  // leaving it becomes the closing one. The marks before the name are dropped because the nesting
  // shows the depth.
  trace =
      std::regex_replace(trace, std::regex("--- [+.]*(\\w+) in runtime system entered.\n"), "$1(");
  return std::regex_replace(trace, std::regex("--- [+.]*\\w+ in runtime system terminated.\n"),
                            ")");
}

TEST(Tracing, ShowsTheRoutinesThatOtherwiseTakeShortCuts) {
  a_real x;
  // The steps give -3, 3, 2, 6 and 1.5, so x is 1.5 in the comparisons below.
  EXPECT_EQ(calls_of([&] { r_ass(&x, r_divd(r_mulu(r_subn(r_abs(r_umin(r_flot(3))), 1), 3), 4)); }),
            "r_flot()r_umin()r_abs()r_subn()r_mulu()r_divd()r_ass()");
  EXPECT_EQ(calls_of([&] { EXPECT_TRUE(r_ne(x, 1) && r_lt(1, r_succ(x))); }),
            "r_ne()r_succ()r_lt()");
  EXPECT_EQ(calls_of([] {
              Sum inf{1}, sup;
              i_iadd(&inf.block, &sup.block, {1, 2});
              i_risb(&inf.block, &sup.block, -2, {1, 2});
              i_padd(&inf.block, &sup.block, {-1, 2}, {3, 4});
              const a_intv sum = i_ista(inf.block, sup.block);
              // The lower sum is 1 + 1 + 2 - 4 = 0 and the upper one 0 + 2 + 4 + 8 = 14, since -2
              // * [1,2] is [-4,-2] and is subtracted crosswise, and [-1,2] * [3,4] is [-4,8].
              EXPECT_TRUE(sum.INF == 0 && sum.SUP == 14);
            }),
            "d_init()d_radd()d_init()i_iadd(d_radd()d_radd())i_risb(r_sign()d_psub()d_psub())"
            "i_padd(r_sign()r_sign()r_sign()d_padd()d_padd())i_ista(d_stad()d_stau())");
}

}  // namespace
}  // namespace test
