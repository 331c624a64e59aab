// Rounding at the ends of the range, and the exceptions that a rounding signals.
#include "runtime/real/round.h"

#include "runtime/core/flags.h"
#include "runtime/core/trap.h"

namespace rts {
namespace {

// What a trapped overflow takes from the exponent and a trapped underflow adds to it.
constexpr int trap_scale = 1536;

// Just above the largest REAL. It rounds to that number or to infinity, as an overflow must.
constexpr Unrounded beyond_largest(bool negative) {
  return {negative, Bits::max_exponent, ~uint64_t{0}};
}

// Rounds x, of any exponent, as IEEE 754 does without traps. It touches no flag.
Rounded round_quietly(Unrounded x, Round direction) {
  if (x.exponent > Bits::max_exponent) x = beyond_largest(x.negative);
  if (x.exponent < Bits::min_exponent) {
    // Without its top bit the significand packs as a denormal.
    x.significand = shift_right_sticky(x.significand, Bits::min_exponent - x.exponent);
    x.exponent = Bits::min_exponent;
  }
  return {round_in_range(x, direction).real(), x.is_inexact(), 0};
}

Rounded signal_inexact(Rounded rounded) {
  if (!rounded.inexact) return rounded;
  if (!enabled(Exception::Inexact))
    set_raised(Exception::Inexact);
  else if (rounded.trap == 0)
    rounded.trap = a_btyp(Trap::Inexact);
  return rounded;
}

Rounded round_scaled(Unrounded x, Round direction, int scale, Trap trap) {
  x.exponent += scale;
  Rounded rounded = round_quietly(x, direction);
  rounded.trap = a_btyp(trap);
  return rounded;
}

}  // namespace

Rounded round_and_pack(Unrounded x, Round direction) {
  const Rounded rounded = round_quietly(x, direction);
  if (x.exponent < Bits::min_exponent) {
    if (enabled(Exception::Underflow))
      return signal_inexact(round_scaled(x, direction, trap_scale, Trap::Underflow));
    if (rounded.inexact) set_raised(Exception::Underflow);
  } else if (x.exponent > Bits::max_exponent || Bits::of(rounded.value).is_infinite()) {
    if (enabled(Exception::Overflow)) {
      // An overflow that only the rounding brings about signals nothing besides.
      const Rounded scaled = round_scaled(x, direction, -trap_scale, Trap::Overflow);
      return x.exponent > Bits::max_exponent ? signal_inexact(scaled) : scaled;
    }
    set_raised(Exception::Overflow);
  }
  return signal_inexact(rounded);
}

}  // namespace rts
