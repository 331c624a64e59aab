// A REAL's neighbours, its mantissa and exponent, and its integer part.
#include <limits>
#include <utility>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/real/round.h"

namespace rts {
namespace {

constexpr int least_denormal_exponent = Bits::min_exponent - Bits::fraction_width;

// A step toward zero that would end among the denormals goes on to +0, and a step from zero goes
// to the first normal number. Either way the result lies on the right side of x.
a_real neighbour(const char* routine, a_real x, bool downward) {
  if (a_rare(e_tracing)) e_pass(routine);
  const Bits bits = Bits::of(x);
  if (!bits.is_finite()) return x;
  if (bits.is_zero()) return Bits::with_sign(downward, Bits::hidden_bit).real();
  if (bits.negative() == downward) return Bits{bits.word + 1}.real();
  return bits.magnitude() > Bits::hidden_bit ? Bits{bits.word - 1}.real() : 0.0;
}

// The sign and digits of x with another exponent, one of the normal range. Nothing is rounded.
a_real with_exponent(Bits x, int exponent) {
  return round_in_range({x.negative(), exponent, unpack(x).significand}, Round::Nearest).real();
}

// mantissa * 2^exponent. What a denormal cannot hold is cut off.
a_real compose(a_real mantissa, a_intg exponent) {
  const Bits bits = Bits::of(mantissa);
  if (exponent > Bits::max_exponent) {
    raise(Trap::Overflow, {Message::ExponentTooLarge, mantissa, exponent});
    return Bits::infinity(bits.negative()).real();
  }
  if (exponent >= Bits::min_exponent) return with_exponent(bits, exponent);
  if (exponent < least_denormal_exponent) {
    raise(Trap::Inexact, {Message::ExponentTooSmall, mantissa, exponent});
    return Bits::zero(bits.negative()).real();
  }
  const int shift = Bits::min_exponent - exponent;
  if (shift > std::countr_zero(bits.significand()))
    raise(Trap::Inexact, {Message::MantissaBitsLost, mantissa, exponent});
  return Bits::with_sign(bits.negative(), bits.significand() >> shift).real();
}

// Adds `halves` times 0.5 to the magnitude of x and drops the fraction.
a_intg to_integer(const char* routine, a_real x, int halves) {
  const Frame frame(routine);
  const Bits bits = Bits::of(x);
  if (bits.exponent() < -1) return 0;
  if (bits.exponent() <= std::numeric_limits<a_intg>::digits) {
    const uint64_t doubled = bits.significand() >> (Bits::fraction_width - 1 - bits.exponent());
    const auto magnitude = static_cast<int64_t>((doubled + halves) / 2);
    const int64_t value = bits.negative() ? -magnitude : magnitude;
    if (std::in_range<a_intg>(value)) return static_cast<a_intg>(value);
  }
  if (bits.is_infinite())
    raise(Trap::Invalid, {Message::InfiniteOperand, x});
  else
    raise(bits.is_nan() ? Trap::Invalid : Trap::Overflow, {x});
  return 0;
}

}  // namespace

extern "C" a_real r_pred(a_real x) { return neighbour("r_pred", x, true); }
extern "C" a_real r_succ(a_real x) { return neighbour("r_succ", x, false); }

extern "C" a_intg r_expo(a_real x) {
  const Frame frame("r_expo");
  const Bits bits = Bits::of(x);
  if (bits.is_zero()) return 0;
  if (bits.is_infinite()) return std::numeric_limits<a_intg>::max();
  if (bits.is_nan()) raise(bits.is_signalling() ? Trap::Invalid : Trap::Argument, {x});
  return unpack(bits).exponent;
}

extern "C" a_real r_mant(a_real x) {
  const Frame frame("r_mant");
  const Bits bits = Bits::of(x);
  if (bits.is_signalling()) raise(Trap::Invalid, {x});
  if (bits.is_zero() || !bits.is_finite()) return x;
  return with_exponent(bits, 0);
}

extern "C" a_real r_comp(a_real mantissa, a_intg exponent) {
  const Frame frame("r_comp");
  const Bits bits = Bits::of(mantissa);
  if (bits.exponent() == 0) return compose(mantissa, exponent);
  if (bits.is_signalling())
    raise(Trap::Invalid, {Message::SignallingNan, mantissa, exponent});
  else if (!bits.is_zero() && !bits.is_nan())
    raise(Trap::Argument, {Message::NotAMantissa, mantissa, exponent});
  return mantissa;
}

extern "C" a_intg r_trun(a_real x) { return to_integer("r_trun", x, 0); }
extern "C" a_intg r_rond(a_real x) { return to_integer("r_rond", x, 1); }

}  // namespace rts
