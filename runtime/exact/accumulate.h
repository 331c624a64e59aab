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

// The product of a zero or a denormal.
void add_unusual_product(d_accu& sum, bool negative, Bits x, Bits y);

// The significand of a normal number, with its leading bit at the top of the word.
constexpr uint64_t top_aligned(Bits x) {
  return x.word << (63 - Bits::fraction_width) | Bits::sign_bit;
}

// Each top-aligned significand weighs 2^(exponent - 63). Their product, the digits, has 128 bits:
// the top one or two are the first that count, and the lowest 22 are zeros.
[[gnu::always_inline]] inline void add_normal_product(d_accu& sum, Sign sign, Bits x, Bits y) {
  constexpr int top_alignment = 2 * 63;
  const uint64_t a = top_aligned(x), b = top_aligned(y);
  sum.flags |= not_only_zeros;
  add_digits(sum, {is_negative(sign, x.negative() != y.negative()), uint128{a} * b,
                   x.exponent_field() + y.exponent_field() - 2 * Bits::bias - top_alignment,
                   2 * limb_width, std::countr_zero(a) + std::countr_zero(b)});
}

[[gnu::always_inline]] inline void add_finite(d_accu& sum, Sign sign, Bits x, Bits y) {
  if (a_rare(!x.is_normal() || !y.is_normal()))
    return add_unusual_product(sum, is_negative(sign, x.negative() != y.negative()), x, y);
  add_normal_product(sum, sign, x, y);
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
