// Division: the digits of a quotient against a long division, and the three roundings against
// MPFR on operands chosen to sit at the boundaries that a rounding decides.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "runtime/real/quotient.h"
#include "tests/runtime/real/operands.h"

namespace test {
namespace {

using uint128 = unsigned __int128;

constexpr uint64_t least_significand = uint64_t{1} << 52;
constexpr uint64_t greatest_significand = (uint64_t{1} << 53) - 1;

// What a rounding to 53 bits or fewer can see of digits from 2^62 up: the quotient of 2^9, and
// whether the rest is zero.
constexpr int decided_width = 9;

TEST(QuotientDigits, RoundAsALongDivisionDoes) {
  Operands operands;
  std::mt19937_64 random(7);
  const auto significand = [&] { return least_significand | random() >> 12; };
  const auto near = [&](uint64_t x) { return x + operands.between(-300, 300); };
  // The divisors at the ends of an interval of the reciprocal table, and the least and greatest,
  // are where the estimate falls shortest; quotients of 1 and just below 2 lie at the ends of its
  // range, and exact ones must be found exact.
  const auto draw = [&]() -> std::pair<uint64_t, uint64_t> {
    const uint64_t interval_start = (random() >> 53 | 2048) << 41, any = significand();
    switch (operands.between(0, 6)) {
      case 0: return {any, near(interval_start)};
      case 1: return {any, near(interval_start + (uint64_t{1} << 41))};
      case 2: return {near(greatest_significand), near(least_significand)};
      case 3: return {near(least_significand), near(greatest_significand)};
      case 4: return {near(any), any};
      case 5: {
        // d = D * 2^29 and n = D * m for m of 29 bits: n / d = m / 2^29.
        const uint64_t short_divisor = random() >> 40 | uint64_t{1} << 23;
        return {short_divisor * (random() >> 35 | uint64_t{1} << 28), short_divisor << 29};
      }
      default: return {any, significand()};
    }
  };
  long decided_by_the_estimate = 0;
  for (int trial = 0; trial < 5'000'000; ++trial) {
    auto [n, d] = draw();
    if (std::min(n, d) < least_significand || std::max(n, d) > greatest_significand) continue;
    if (n < d) n <<= 1;
    const uint128 scaled = uint128{n} << 62;
    const auto exact = static_cast<uint64_t>(scaled / d);
    const bool inexact = scaled % d != 0;
    const uint64_t digits = rts::divide_significands(n, d);
    if (digits == (exact | inexact)) continue;
    ++decided_by_the_estimate;
    // Another number is right only where rounding cannot tell it from the quotient.
    ASSERT_TRUE(inexact && digits >> decided_width == exact >> decided_width &&
                digits % (1 << decided_width) != 0)
        << std::hex << n << " / " << d << ": " << digits << " for " << exact;
  }
  // The estimate alone decided most of them; the rest went through the correction.
  EXPECT_GT(decided_by_the_estimate, 1'000'000);
}

// ---- Against MPFR -------------------------------------------------------------------------------

// MPFR at 53 bits with the exponent range and denormal numbers of a double. Underflow is judged
// as this system judges it, on the quotient before rounding.
struct Expected {
  double value;
  a_intg flags;
};

Expected by_mpfr(double a, double b, mpfr_rnd_t rounding) {
  const mpfr_exp_t least_exponent = mpfr_get_emin(), greatest_exponent = mpfr_get_emax();
  mpfr_t x, y, quotient, threshold;
  mpfr_inits2(53, x, y, quotient, threshold, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(x, a, MPFR_RNDN);
  mpfr_set_d(y, b, MPFR_RNDN);
  mpfr_mul_2si(threshold, y, -1022, MPFR_RNDN);
  const bool tiny = mpfr_cmpabs(x, threshold) < 0;

  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_clear_flags();
  int ternary = mpfr_div(quotient, x, y, rounding);
  ternary = mpfr_subnormalize(quotient, ternary, rounding);
  const Expected expected{mpfr_get_d(quotient, MPFR_RNDN),
                          (mpfr_overflow_p() ? overflow_flag : 0) |
                              (tiny && ternary != 0 ? underflow_flag : 0) |
                              (ternary != 0 ? inexact_flag : 0)};
  mpfr_set_emin(least_exponent);
  mpfr_set_emax(greatest_exponent);
  mpfr_clears(x, y, quotient, threshold, static_cast<mpfr_ptr>(nullptr));
  return expected;
}

double from_parts(bool negative, int field, uint64_t fraction) {
  return r_from_word(uint64_t{negative} << 63 | static_cast<uint64_t>(field) << 52 |
                     (fraction & (least_significand - 1)));
}

// ±significand * 2^exponent for a significand of 53 bits.
double scaled(bool negative, uint64_t significand, int exponent) {
  return from_parts(negative, exponent + 1023, significand);
}

// The inverse of an odd number modulo 2^64.
uint64_t inverse(uint64_t odd) {
  uint64_t result = odd;  // right in the lowest 3 bits; each step doubles them
  for (int step = 0; step < 5; ++step) result *= 2 - odd * result;
  return result;
}

// Pairs whose quotients lie at the boundaries of the roundings, of every size the quotient of two
// REALs may have.
std::vector<std::pair<double, double>> hard_pairs() {
  Operands operands;
  std::mt19937_64 random(11);
  std::vector<std::pair<double, double>> pairs;
  const auto sign = [&] { return operands.between(0, 1) == 1; };
  const auto significand = [&] { return least_significand | random() >> 12; };
  const uint64_t boundaries[] = {least_significand,        least_significand + 1,
                                 least_significand + 2,    greatest_significand,
                                 greatest_significand - 1, 3 * (least_significand / 2)};
  const auto boundary_or_any = [&] {
    return operands.between(0, 2) == 0 ? significand() : boundaries[operands.between(0, 5)];
  };
  // Exponents of a dividend and a divisor, both in the normal range, whose quotient has the
  // exponent eq: near the least normal number, in the denormal range, under it, near overflow,
  // or moderate.
  const auto exponents = [&]() -> std::pair<int, int> {
    const int ranges[][2] = {{-1080, -1020}, {1020, 1025}, {-60, 60}};
    const auto& range = ranges[operands.between(0, 2)];
    const int eq = operands.between(range[0], range[1]);
    const int ea = operands.between(std::max(-1022, eq - 1023), std::min(1023, eq + 1022));
    return {ea, ea - eq};
  };

  for (int trial = 0; trial < 60'000; ++trial) {
    // Boundary significands.
    {
      const auto [ea, eb] = exponents();
      pairs.emplace_back(scaled(sign(), boundary_or_any(), ea),
                         scaled(sign(), boundary_or_any(), eb));
    }
    // Denormal operands, over normal ones and over each other.
    {
      const double denormal = from_parts(sign(), 0, random() >> operands.between(12, 63));
      const double other =
          operands.between(0, 1) ? operands.any() : from_parts(sign(), 0, random());
      if (denormal != 0 && other != 0) {
        pairs.emplace_back(denormal, other);
        pairs.emplace_back(other, denormal);
      }
    }
    // Exact quotients: a divisor of k bits times a multiplier of 53 - k bits.
    {
      const int k = operands.between(1, 52);
      const uint64_t divisor = random() >> (64 - k) | uint64_t{1} << (k - 1);
      const uint64_t multiplier = random() >> (11 + k) | uint64_t{1} << (52 - k);
      const auto [ea, eb] = exponents();
      pairs.emplace_back(std::ldexp(static_cast<double>(divisor * multiplier), ea - 52),
                         std::ldexp(static_cast<double>(divisor), eb - k + 1));
    }
    // Quotients next to a REAL or to a midpoint between two: for an odd divisor significand B
    // and a small t, A * 2^k - M * B = t has the solution M = -t / B modulo 2^k, and A / B is
    // then M / 2^k - t / (B * 2^k), within 2^-100 of M / 2^k. With k = 52 M / 2^52 is a REAL
    // from 1 to 2, with k = 53 and an odd t a midpoint.
    {
      const uint64_t b = significand() | 1;
      const int k = operands.between(52, 53);
      const auto t = static_cast<int64_t>(operands.between(-9, 9) | (k == 53 ? 1 : 0));
      const uint64_t low = uint64_t{1} << k;
      const uint64_t m = ((static_cast<uint64_t>(-t) * inverse(b)) & (low - 1)) | low;
      const uint128 product = uint128{m} * b + static_cast<uint128>(static_cast<__int128>(t));
      const auto a = static_cast<uint64_t>(product >> k);
      if (a <= greatest_significand) {
        const auto [ea, eb] = exponents();
        pairs.emplace_back(scaled(sign(), a, ea), scaled(sign(), b, eb));
      }
    }
    // Anything at all.
    pairs.emplace_back(operands.any(), operands.any());
  }
  return pairs;
}

TEST(Division, RoundsAsMpfrDoes) {
  const std::pair<a_real (*)(a_real, a_real), mpfr_rnd_t> roundings[] = {
      {r_divd, MPFR_RNDD}, {r_divn, MPFR_RNDN}, {r_divu, MPFR_RNDU}};
  for (const auto& [a, b] : hard_pairs()) {
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b)) continue;
    for (const auto& [routine, rounding] : roundings) {
      x_setmask(0);
      const double result = routine(a, b);
      const a_intg flags = sticky_flags();
      const Expected expected = by_mpfr(a, b, rounding);
      ASSERT_EQ(Exactly{result}, Exactly{expected.value})
          << Exactly{a} << " / " << Exactly{b} << " rounded " << rounding;
      ASSERT_EQ(flags, expected.flags)
          << Exactly{a} << " / " << Exactly{b} << " rounded " << rounding;
    }
  }
}

}  // namespace
}  // namespace test
