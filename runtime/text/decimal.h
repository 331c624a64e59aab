// A decimal number as it was written, and its exact conversion to REAL and INTERVAL.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/real/round.h"

namespace rts {

// The number 0.d1 d2 d3 ... * 10^exponent. The first digit is not 0, and zero has no digits.
struct Decimal {
  static constexpr int max_digits = 556;

  bool negative = false;
  int64_t exponent = 0;
  int count = 0;
  std::array<uint8_t, max_digits> digits;
};

// The number rounded once. Raising the trap, if there is one, is left to the caller.
Rounded b_form(const Decimal& number, Round direction);

// Stores the smallest interval that holds the number, and returns the overflow or underflow trap
// to raise, or zero. That an enclosure is inexact is no reason for a trap.
a_btyp b_ifrm(const Decimal& number, a_intv* enclosure);

// Whether the number is zero or so far inside the range that it can neither overflow nor underflow.
bool is_well_in_range(const Decimal& number);

}  // namespace rts
