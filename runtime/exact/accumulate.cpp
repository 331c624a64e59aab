// Exact sums of REALs, products and accumulators.
//
// An infinity or a NaN among the terms is an invalid operation. If the program goes on after the
// trap, the accumulator's flags record the special value, and its digits no longer count.
#include "runtime/exact/accumulate.h"

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/exact/blocks.h"

namespace rts::accumulator {
namespace {

// Adds a REAL, a product of two or a whole accumulator to a sum, and keeps infinities and NaNs
// apart from the digits. Routine operands go straight to the digits; tracing, or an operand that
// is not finite, leads through add_general, which first pushes the frame that a trace or a trap
// shows. Special values change just the flags and the payload, so what the flags already hold
// decides whether a further one traps. Whole accumulators go through add_accumulator, with a frame
// in any case.
constexpr Trap invalid = Trap::Invalid | Trap::Maskable;

constexpr a_btyp infinity_flag(bool negative) { return negative ? minus_infinity : plus_infinity; }

// Without a payload the NaN would be rounded to an infinity.
void record_nan(d_accu& sum, a_btyp payload = Bits::default_payload) {
  // Infinity flags set earlier stay beside this one, so not_a_number has to be tested before them.
  sum.flags |= not_a_number;
  sum.payload = payload != 0 ? payload : Bits::default_payload;
}

// Traps, and makes the sum the default NaN.
void spoil(d_accu& sum, std::initializer_list<Item> items) {
  raise(invalid, items);
  record_nan(sum);
}

// The first quiet NaN stays, and only that one traps.
void add_quiet_nan(d_accu& sum, Bits nan, std::initializer_list<Item> items) {
  if (sum.flags & not_a_number) return;
  raise(invalid, items);
  record_nan(sum, static_cast<a_btyp>(nan.word));
}

void add_special(d_otpr* variable, Sign sign, a_real x) {
  d_accu& sum = **variable;
  const Bits bits = Bits::of(x);
  const bool negative = is_negative(sign, bits.negative());
  sum.flags |= not_only_zeros;
  // Tested before the sum's own flags: a signalling NaN traps even if the sum is a NaN already,
  // and puts the default payload in place of the old one.
  if (bits.is_signalling()) return spoil(sum, {Message::SignallingNan, x});
  if (bits.is_nan()) return add_quiet_nan(sum, bits, {Message::QuietNan, x});
  if (sum.flags & (not_a_number | infinity_flag(negative))) return;
  // The same infinity has returned above, so what is left is the opposite one: after +infinity, a
  // second one adds nothing, but -infinity ends here.
  if (sum.flags & special) return spoil(sum, {Message::OppositeInfinities, variable, x});
  raise(invalid, {Message::InfiniteOperand, x});
  sum.flags |= infinity_flag(negative);
}

void add_special(d_otpr* variable, Sign sign, a_real x, a_real y) {
  d_accu& sum = **variable;
  const Bits a = Bits::of(x), b = Bits::of(y);
  // Subtracting -infinity * 2 gives plus: the product is negative, and Sign::Minus turns it round.
  const bool negative = is_negative(sign, a.negative() != b.negative());
  sum.flags |= not_only_zeros;
  if (a.is_signalling() || b.is_signalling()) return spoil(sum, {Message::SignallingNan, x, y});
  if (a.is_nan() || b.is_nan())
    return add_quiet_nan(sum, a.is_nan() ? a : b, {Message::QuietNan, x, y});
  // One factor at least is not finite and NaNs are gone, so a zero here means that the other is an
  // infinity.
  if (b.is_zero()) return spoil(sum, {Message::ZeroTimesInfinity, x, y});
  if (a.is_zero()) return spoil(sum, {Message::ZeroTimesInfinity, variable, x, y});
  if (sum.flags & not_a_number) return;
  if (sum.flags & infinity_flag(!negative))
    return spoil(sum, {Message::OppositeInfinities, variable, x, y});
  raise(invalid, {Message::InfiniteOperand, x, y});
  sum.flags |= infinity_flag(negative);
}

// Special values in `other` were reported when they got there.
void add_special(d_otpr* variable, Sign sign, d_otpr other) {
  d_accu& sum = **variable;
  if ((sum.flags & not_a_number) || !(other->flags & special)) return;
  if (other->flags & not_a_number) return record_nan(sum, other->payload);
  const bool negative = is_negative(sign, other->flags & minus_infinity);
  // An infinite sum subtracted from itself ends here, since its own flag is the opposite of the
  // one it would add.
  if (sum.flags & infinity_flag(!negative))
    return spoil(sum, {Message::OppositeInfinities, variable, &other});
  sum.flags |= infinity_flag(negative);
}

void add_accumulator(const char* routine, d_otpr* variable, Sign sign, d_otpr other) {
  const Frame frame(routine);
  d_accu& sum = **variable;
  const a_btyp other_flags = other->flags;
  // A sum of nothing but +0 has not_only_minus_zeros set; subtracting it sets not_only_plus_zeros,
  // as adding -0 would. The temporary mark is not taken over.
  for (const bool negative : {false, true})
    if (other_flags & zero_flag(negative)) sum.flags |= zero_flag(is_negative(sign, negative));
  if ((sum.flags | other_flags) & special)
    add_special(variable, sign, other);
  else
    add_digits(sum, *other, sign == Sign::Minus);
  // When a sum is added to itself, a release would take away the block that still holds the
  // result.
  if (other != &sum) release_temporaries({other});
}

template <Sign sign>
void add(d_otpr* sum, a_real x) {
  if (a_rare(!is_routine(x))) return add_general(sum, sign, x);
  add_finite(**sum, sign, Bits::of(x));
}

// Zeros and denormals, and whatever needs the general path.
[[gnu::noinline]] void add_unusual(d_otpr* sum, Sign sign, a_real x, a_real y) {
  // A zero or a denormal is no reason for a frame; only tracing or an operand that is not finite
  // is.
  if (!is_routine(x, y)) return add_general(sum, sign, x, y);
  add_finite(**sum, sign, Bits::of(x), Bits::of(y));
}

template <Sign sign>
void add(d_otpr* sum, a_real x, a_real y) {
  const Bits a = Bits::of(x), b = Bits::of(y);
  if (a_rare(e_tracing || !a.is_normal() || !b.is_normal())) return add_unusual(sum, sign, x, y);
  add_normal_product(**sum, sign, a, b);
}

}  // namespace

void add_unusual_product(d_accu& sum, bool negative, Bits x, Bits y) {
  if (x.is_zero() || y.is_zero()) {
    sum.flags |= zero_flag(negative);
    return;
  }
  sum.flags |= not_only_zeros;
  // Zeros must have returned by now, as a term's digits may not be zero. The width is just an
  // upper bound, since denormals have fewer bits, but the trailing zeros are exact: 6 * 4 = 24 has
  // 1 + 2 = 3.
  add_digits(sum, {negative, uint128{x.significand()} * y.significand(),
                   x.exponent() + y.exponent() - 2 * Bits::fraction_width, 2 * significand_width,
                   std::countr_zero(x.significand()) + std::countr_zero(y.significand())});
}

void add_general(d_otpr* sum, Sign sign, a_real x) {
  const Frame frame(sign == Sign::Plus ? "d_radd" : "d_rsub");
  if (!Bits::of(x).is_finite()) return add_special(sum, sign, x);
  add_finite(**sum, sign, Bits::of(x));
}

void add_general(d_otpr* sum, Sign sign, a_real x, a_real y) {
  const Frame frame(sign == Sign::Plus ? "d_padd" : "d_psub");
  // Must come before add_finite, which would take the bits of an infinity for digits.
  if (!Bits::of(x).is_finite() || !Bits::of(y).is_finite()) return add_special(sum, sign, x, y);
  add_finite(**sum, sign, Bits::of(x), Bits::of(y));
}

extern "C" {

void d_radd(d_otpr* sum, a_real x) { add<Sign::Plus>(sum, x); }
void d_rsub(d_otpr* sum, a_real x) { add<Sign::Minus>(sum, x); }

void d_padd(d_otpr* sum, a_real x, a_real y) { add<Sign::Plus>(sum, x, y); }
void d_psub(d_otpr* sum, a_real x, a_real y) { add<Sign::Minus>(sum, x, y); }

void d_dadd(d_otpr* sum, d_otpr x) { add_accumulator("d_dadd", sum, Sign::Plus, x); }
// Subtracting a finite sum from itself leaves no digits, but the flags still tell what its terms
// were.
void d_dsub(d_otpr* sum, d_otpr x) { add_accumulator("d_dsub", sum, Sign::Minus, x); }

}  // extern "C"
}  // namespace rts::accumulator
