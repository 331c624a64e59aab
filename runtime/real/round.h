// The one rounding behind every operation, every exact sum and every decimal conversion.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "runtime/real/bits.h"

namespace rts {

// Toward minus infinity, to nearest with ties to even, toward plus infinity.
enum class Round { Down, Nearest, Up };

// What a "direction" argument below, at or above zero asks for.
constexpr Round rounding_of(a_intg direction) {
  return direction < 0 ? Round::Down : direction > 0 ? Round::Up : Round::Nearest;
}

// A number other than zero, of the magnitude significand * 2^(exponent - 63). The top bit of the
// significand is set. Whatever did not fit is stood for by a set bit somewhere among the lowest
// ten, the sticky bit: that is all a rounding needs to know of it.
struct Unrounded {
  // The bits of the significand that a REAL has no room for.
  static constexpr int guard_width = 63 - Bits::fraction_width;
  static constexpr uint64_t guard_mask = (uint64_t{1} << guard_width) - 1;

  bool negative;
  int exponent;
  uint64_t significand;

  constexpr bool is_inexact() const { return significand & guard_mask; }
};

// The number of the magnitude digits * 2^scale. The digits must not be zero.
constexpr Unrounded normalize(bool negative, uint64_t digits, int scale) {
  const int shift = std::countl_zero(digits);
  return {negative, scale + 63 - shift, digits << shift};
}

// A finite REAL other than zero, with a denormal's leading zeros shifted out.
constexpr Unrounded unpack(Bits x) {
  return normalize(x.negative(), x.significand(), x.exponent() - Bits::fraction_width);
}

// Shifts right by any distance, and keeps a sticky bit for what drops out. The digits must not be
// zero.
constexpr uint64_t shift_right_sticky(uint64_t digits, int distance) {
  return digits >> std::min(distance, 63) | (distance > std::countr_zero(digits));
}

struct Rounded {
  a_real value;
  bool inexact;

  // Zero, or the code of the enabled exception that the caller is to raise: overflow, underflow or
  // inexact result, without any flag bits.
  a_btyp trap;
};

// Rounds a number of any exponent. An exception that is disabled raises its sticky flag, and the
// value is the one IEEE 754 prescribes; tininess is judged before rounding. With an overflow or
// underflow trap the value is scaled into range by 2^-1536 or 2^1536.
Rounded round_and_pack(Unrounded x, Round direction);

// The heart of round_and_pack, and all of it for an exponent in the normal range. It touches no
// flag. A carry out of the significand moves on into the exponent field, as it should.
constexpr Bits round_in_range(Unrounded x, Round direction) {
  const uint64_t kept = x.significand >> Unrounded::guard_width;
  const uint64_t away = -uint64_t{x.negative == (direction == Round::Down)};
  const uint64_t push = direction == Round::Nearest ? Unrounded::guard_mask / 2 + (kept & 1)
                                                    : Unrounded::guard_mask & away;
  const uint64_t carry = ((x.significand & Unrounded::guard_mask) + push) >> Unrounded::guard_width;
  const auto field = static_cast<uint64_t>(x.exponent - Bits::min_exponent);
  return Bits::with_sign(x.negative, (field << Bits::fraction_width) + kept + carry);
}

// Whether an operation that stays in the normal range can do without its frame on the trace-back
// stack: neither "-tr" nor a trap would show it.
inline bool unobserved() { return !(e_tracing | x_enabled[x_inexact]); }

// round_and_pack for such an operation.
inline a_real round_unobserved(Unrounded x, Round direction) {
  x_raised[x_inexact] |= x.is_inexact();
  return round_in_range(x, direction).real();
}

}  // namespace rts
