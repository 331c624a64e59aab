// The elementary functions. Their values are the C library's approximations, not enclosures; what
// is added here is that errors trap like those of the four operations.
#include <cmath>

#include "runtime/core/flags.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/real/bits.h"

namespace rts {
namespace {

// The processor's own NaN would count as signalling here, so it never gets out.
a_real invalid(Message why, a_real x) {
  a_real value = Bits{Bits::infinity_word | Bits::default_payload}.real();
  raise(Trap::Invalid | Trap::Maskable, {why, x, result(&value)});
  return value;
}

a_real overflow(a_real x, a_real value) {
  if (enabled(Exception::Overflow)) {
    raise(Trap::Overflow | Trap::Maskable, {x, result(&value)});
  } else {
    set_raised(Exception::Overflow);
    set_raised(Exception::Inexact);
  }
  return value;
}

a_real evaluate(const char* routine, double (*function)(double), a_real x) {
  const Frame frame(routine);
  const Bits argument = Bits::of(x);
  if (argument.is_nan()) return argument.is_signalling() ? invalid(Message::SignallingNan, x) : x;

  const Bits value = Bits::of(function(x));
  const bool at_pole = value.is_infinite() && argument.is_zero();
  if (value.is_nan() || at_pole) return invalid(Message::OutsideDomain, x);
  if (value.is_infinite() && argument.is_finite()) return overflow(x, value.real());
  return value.real();
}

}  // namespace

extern "C" a_real r_sqrt(a_real x) { return evaluate("r_sqrt", std::sqrt, x); }
extern "C" a_real r_exp(a_real x) { return evaluate("r_exp", std::exp, x); }
extern "C" a_real r_log(a_real x) { return evaluate("r_log", std::log, x); }
extern "C" a_real r_sin(a_real x) { return evaluate("r_sin", std::sin, x); }
extern "C" a_real r_cos(a_real x) { return evaluate("r_cos", std::cos, x); }
extern "C" a_real r_atan(a_real x) { return evaluate("r_atan", std::atan, x); }

}  // namespace rts
