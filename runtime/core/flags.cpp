// The IEEE exception flags, as compiled programs reach them.
#include "runtime/core/flags.h"

#include <algorithm>

a_bool x_enabled[x_classes], x_raised[x_classes];

// clang-format off
#define DEFINE_ACCESSORS(letter, exception)                   \
  a_bool x_enabled_##letter() { return x_enabled[exception]; } \
  a_bool x_raised_##letter() { return x_raised[exception]; }   \
  void x_enable_##letter() { x_enabled[exception] = true; }    \
  void x_disable_##letter() { x_enabled[exception] = false; }  \
  void x_raise_##letter() { x_raised[exception] = true; }      \
  void x_lower_##letter() { x_raised[exception] = false; }
// clang-format on

DEFINE_ACCESSORS(i, x_invalid)
DEFINE_ACCESSORS(d, x_division)
DEFINE_ACCESSORS(o, x_overflow)
DEFINE_ACCESSORS(u, x_underflow)
DEFINE_ACCESSORS(x, x_inexact)

void x_raiseall() { std::ranges::fill(x_raised, true); }
void x_lowerall() { std::ranges::fill(x_raised, false); }

void x_getmask(a_intg* mask) {
  *mask = 0;
  for (int i = 0; i < x_classes; ++i) *mask |= x_raised[i] << i | x_enabled[i] << (x_classes + i);
}

void x_setmask(a_intg mask) {
  for (int i = 0; i < x_classes; ++i) {
    x_raised[i] = mask >> i & 1;
    x_enabled[i] = mask >> (x_classes + i) & 1;
  }
}
