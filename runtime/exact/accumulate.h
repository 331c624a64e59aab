// Adding a REAL or an exact product to an accumulator. The usual case is inline, so that the
// interval routines get it without a further call.
#pragma once

#include <concepts>

#include "runtime/exact/digits.h"

namespace rts::accumulator {

// The sign that a term gets in the sum.
enum class Sign : bool { Plus, Minus };

constexpr bool is_negative(Sign sign, bool negative) { return negative != (sign == Sign::Minus); }

// The flags that a zero summand sets, and those that any other sets.
constexpr a_btyp zero_flag(bool negative) {
  return negative ? not_only_plus_zeros : not_only_minus_zeros;
}
inline constexpr a_btyp not_only_zeros = not_only_plus_zeros | not_only_minus_zeros;

inline constexpr int significand_width = Bits::fraction_width + 1;

inline void add_finite(d_accu& sum, Sign sign, Bits x) {
  const bool negative = is_negative(sign, x.negative());
  sum.flags |= x.is_zero() ? zero_flag(negative) : not_only_zeros;
  if (x.is_zero() || (sum.flags & special)) return;
  add_digits(sum, {negative, x.significand(), x.exponent() - Bits::fraction_width,
                   significand_width, std::countr_zero(x.significand())});
}

[[gnu::always_inline]] inline void add_finite(d_accu& sum, Sign sign, Bits x, Bits y) {
  const bool negative = is_negative(sign, x.negative() != y.negative());
  if (a_rare(x.is_zero() || y.is_zero())) {
    sum.flags |= zero_flag(negative);
    return;
  }
  sum.flags |= not_only_zeros;
  add_digits(sum, {negative, uint128{x.significand()} * y.significand(),
                   x.exponent() + y.exponent() - 2 * Bits::fraction_width, 2 * significand_width,
                   std::countr_zero(x.significand()) + std::countr_zero(y.significand())});
}

// Whether terms made of these operands can be added without a frame on the trace-back stack:
// neither "-tr" nor a trap would show it.
inline bool is_routine(std::same_as<a_real> auto... operands) {
  return !e_tracing && (Bits::of(operands).is_finite() && ...);
}

// d_radd or d_rsub, and d_padd or d_psub, for any operands.
void add_general(d_otpr* sum, Sign sign, a_real x);
void add_general(d_otpr* sum, Sign sign, a_real x, a_real y);

}  // namespace rts::accumulator
