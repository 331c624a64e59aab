// The quotient of two significands by a reciprocal from a table and multiplications alone. A
// divide instruction is slow on some processors, and the next division cannot start before it
// ends; multiplications overlap.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/real/bits.h"

namespace rts {
namespace quotient {

constexpr int significand_width = Bits::fraction_width + 1;

// The 11 bits after the divisor's leading bit choose a reciprocal y of 16 bits. For the divisors
// d of each index, d * y is a little less than 2^reciprocal_scale.
constexpr int index_width = 11;
constexpr int index_shift = significand_width - 1 - index_width;
constexpr uint64_t index_count = uint64_t{1} << index_width;
constexpr int reciprocal_width = 16;
constexpr int reciprocal_scale = significand_width + reciprocal_width - 1;

// For the divisors from (index_count + i) * 2^index_shift up to the next index: 2^reciprocal_scale
// divided by the end of that interval and rounded down, so that y errs low for all of them.
constexpr std::array<uint16_t, index_count> reciprocals = [] {
  std::array<uint16_t, index_count> table{};
  for (uint64_t i = 0; i < index_count; ++i) {
    const uint64_t end_of_interval = index_count + i + 1;
    table[i] =
        static_cast<uint16_t>((uint64_t{1} << (reciprocal_scale - index_shift)) / end_of_interval);
  }
  return table;
}();

// A dividend from the divisor to twice the divisor takes a bit more than a significand, and the
// digits of the quotient take 63 bits, their leading bit at 62.
constexpr int dividend_width = significand_width + 1;
constexpr int quotient_scale = 62;

// The relative error e of y is formed exactly as e * 2^error_scale, and its square as
// e^2 * 2^square_scale; both join the estimate at the scale of a word, 2^64.
constexpr int error_scale = reciprocal_scale + 3;
constexpr int square_scale = 2 * error_scale - 64;

// e^4 is formed from the top bits of e^2 alone, which hold enough of it: the top 31 bits, squared.
constexpr int square_top_shift = 25;
constexpr int fourth_power_shift = 2 * (square_scale - square_top_shift) - square_scale;

// A rounding to 53 bits or fewer of digits from 2^62 up sees only their quotient by
// 2^decided_width and whether the rest is zero.
constexpr int decided_width = quotient_scale - significand_width;
constexpr uint64_t decided_mask = (uint64_t{1} << decided_width) - 1;

// The estimate below falls short of the quotient by less than 4.2 units of its last place.
constexpr uint64_t estimate_shortfall = 4;

constexpr uint64_t high_half(uint64_t a, uint64_t b) {
  return static_cast<uint64_t>((uint128{a} * b) >> 64);
}

// The digits when the estimate lies within estimate_shortfall below a multiple of 2^9: that
// multiple if it is the quotient, else a number beside it on the quotient's side.
constexpr uint64_t judged_at_boundary(uint64_t n, uint64_t d, uint64_t estimate) {
  const uint64_t boundary = (estimate + estimate_shortfall) & ~decided_mask;
  const auto above = static_cast<int64_t>((n << quotient_scale) - boundary * d);
  return boundary + (above > 0) - (above < 0);
}

}  // namespace quotient

// The digits of n / d for a divisor d of 53 bits and a dividend n from d to 2d: a number from
// 2^62 to 2^63 that every rounding to 53 bits or fewer takes as it would take n * 2^62 / d. When
// the division is exact they are that quotient, a multiple of 2^10; otherwise a number that lies
// with n * 2^62 / d strictly between the same two multiples of 2^9, whose lowest 9 bits, never
// all zero, stand for the remainder.
//
// Why. Let Q* = n * 2^62 / d. An exact quotient of two numbers of 53 bits has at most 53 bits,
// so Q*, from 2^62 up, is then a multiple of 2^10.
//
// The reciprocal. With i the index of d, (2^11 + i) * 2^41 <= d < (2^11 + i + 1) * 2^41, and the
// table gives y = floor(2^27 / (2^11 + i + 1)), from 2^15 to 2^16. Let e = 1 - d * y / 2^68. Then
// d * y < 2^68, so e > 0; and y > 2^27 / (2^11 + i + 1) - 1 gives e < 1 / (2^11 + i + 1) + d / 2^68
// < 2^-11 + 2^-15. So E = e * 2^71 = 2^71 - 8 * d * y is an integer below 2^61: the low word of
// -8 * d * y.
//
// The estimate. Q* = q / (1 - e) with q = n * y / 2^6 < 2^63, and
//   1 / (1 - e) = (1 + e) * (1 + e^2 + e^4) + e^6 / (1 - e).
// q0 = floor(q); q1 = q0 + floor(q0 * E1 / 2^64) with E1 = floor(e * 2^64); q2 = q1 +
// floor(q1 * X / 2^64), X the sum of e^2 * 2^78 and e^4 * 2^78 formed from E, each rounded down,
// shifted down to (e^2 + e^4) * 2^64. Every step rounds down, so q2 <= Q*. The shortfalls, with
// q0, q1 < 2^63: q0 less than 1, grown by (1 + e) * (1 + e^2 + e^4) to less than 1.0006; E1
// costs q0 * 2^-64 < 0.5 and its floor 1; X falls short by less than 1.0013 * 2^-64 and costs less
// than 0.51, its floor 1; the term left out is Q* * e^6 < 0.18. So Q* - q2 < 4.2.
//
// The decision. When q2 lies 1 to 2^9 - 5 above a multiple m of 2^9, m < q2 <= Q* < q2 + 4.2
// < m + 2^9: q2 answers for Q*, which is inexact.
//
// At a boundary, otherwise. Then there is one multiple C of 2^9 from q2 to q2 + 4, and
// r = n * 2^62 - C * d = (Q* - C) * d lies between -4 * d and 4.2 * d, within 2^56 of 0: the low
// word of that difference, read with a sign, is r itself. r = 0 says that Q* = C. r > 0 puts Q*
// between C and C + 4.2, where C + 1 answers for it; r < 0 between q2 and C, and so between
// C - 2^9 and C, where C - 1 answers for it. Both are inexact, and their lowest 9 bits not zero.
constexpr uint64_t divide_significands(uint64_t n, uint64_t d) {
  using namespace quotient;
  const uint64_t y = reciprocals[(d >> index_shift) - index_count];
  const uint64_t error = -(d << (error_scale - reciprocal_scale)) * y;
  const uint64_t error_squared = high_half(error, error);
  const uint64_t square_top = error_squared >> square_top_shift;
  const uint64_t further_terms =
      (error_squared + (square_top * square_top >> fourth_power_shift)) >> (square_scale - 64);

  uint64_t digits = high_half(n << (64 - dividend_width), y << (64 - reciprocal_width));  // q0
  digits += high_half(digits, error >> (error_scale - 64));                               // q1
  digits += high_half(digits, further_terms);                                             // q2
  if (a_rare(((digits - 1) & decided_mask) >= decided_mask - estimate_shortfall))
    return judged_at_boundary(n, d, digits);
  return digits;
}

}  // namespace rts
