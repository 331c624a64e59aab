// The IEEE exception flags. Each class has an enable flag (trap when it occurs) and a sticky flag
// (it has occurred).
#pragma once

#include "runtime/k24rts.i"

namespace rts {

enum class Exception {
  Invalid = x_invalid,
  DivisionByZero = x_division,
  Overflow = x_overflow,
  Underflow = x_underflow,
  Inexact = x_inexact,
};

inline bool enabled(Exception exception) { return x_enabled[int(exception)]; }
inline void set_enabled(Exception exception, bool on) { x_enabled[int(exception)] = on; }

inline bool raised(Exception exception) { return x_raised[int(exception)]; }
inline void set_raised(Exception exception, bool on = true) { x_raised[int(exception)] = on; }

}  // namespace rts
