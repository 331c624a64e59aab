// What the inline comparisons and sign routines of k24rts.i leave to the library: their lines in a
// trace, and NaNs.
#include "runtime/core/flags.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/real/bits.h"

namespace rts {

// Equality compares integer ranks and raises nothing, even for NaNs, which also match when their
// ranks are opposite. The ordering check returns false for a NaN operand, after setting the
// invalid flag and, if enabled, raising the trap. The sign routines raise on a NaN as well.
extern "C" a_bool r_checked_equal(const char* routine, a_real a, a_real b) {
  if (e_tracing) e_pass(routine);
  const long long rank = r_rank(a);
  return rank == r_rank(b) || (Bits::of(a).is_nan() && rank == -r_rank(b));
}

extern "C" a_bool r_checked_order(const char* routine, a_real a, a_real b) {
  const Frame frame(routine);
  if (!Bits::of(a).is_nan() && !Bits::of(b).is_nan()) return true;
  set_raised(Exception::Invalid);
  if (enabled(Exception::Invalid)) raise(Trap::Invalid | Trap::Maskable, {a, b});
  return false;
}

extern "C" a_real r_checked_abs(a_real x) {
  const Frame frame("r_abs");
  const Bits bits = Bits::of(x);
  if (!bits.is_nan()) return Bits{bits.magnitude()}.real();
  raise(Trap::Argument, {x});
  return x;
}

extern "C" a_intg r_checked_sign(a_real x) {
  const Frame frame("r_sign");
  const Bits bits = Bits::of(x);
  // Zero is tested before the sign bit, so -0.0 gives 0 and not -1.
  if (!bits.is_nan()) return bits.is_zero() ? 0 : bits.negative() ? -1 : 1;
  raise(bits.is_signalling() ? Trap::Invalid : Trap::Generic, {Message::OutOfRange, x});
  return 0;
}

}  // namespace rts
