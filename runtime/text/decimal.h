// A decimal number as it was written, and its exact conversion to REAL and INTERVAL.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/real/round.h"

namespace rts {

// The number 0.d1 d2 d3 ... * 10^exponent, of which the leading digits are kept, and of the rest
// only whether it is zero. The first digit is not 0, and zero has no digits.
//
// That is enough for every rounding, in each direction, and for the decision on overflow and
// underflow: they go by where the number lies among the boundaries, which are the REALs, the
// midpoints between neighbours, and 2^-1022, where underflow begins. Each boundary B is m * 2^q
// with m < 2^54 and q >= -1075 (a midpoint of neighbours 2^(q+1) apart is an odd multiple of 2^q).
// An integer B < 2^1024 has at most 309 digits. Otherwise the digits of B end at the place of
// 10^q and begin at that of 10^k, where 10^k <= B < 2^(54+q); so there are at most
// 1 - q + floor((54 + q) * log10 2) of them, which does not grow with q, and is 768 at q = -1075.
// Now let D be the number cut after its first 768 digits, and u the unit of the last of them.
// When a later digit is not 0, the number lies strictly between D and D + u. A boundary there
// would be no multiple of u, and would need more than 768 digits; so there is none, and the number
// rounds as any other in between does, such as D with one more digit 1.
//
// (A trap on overflow or underflow comes with a value scaled by 2^-1536 or 2^1536, for whose
// rounding no such bound holds; but such a trap stops the program.)
struct Decimal {
  static constexpr int kept_digits = 768;

  bool negative = false;
  int64_t exponent = 0;
  int count = 0;      // of the digits kept
  bool more = false;  // a digit after them is not 0
  std::array<uint8_t, kept_digits> digits;
};

// The number rounded once. Raising the trap, if there is one, is left to the caller.
Rounded b_form(const Decimal& number, Round direction);

// Stores the smallest interval that holds the number, and returns the overflow or underflow trap
// to raise, or zero. That an enclosure is inexact is no reason for a trap.
a_btyp b_ifrm(const Decimal& number, a_intv* enclosure);

// Whether a is the greater number, before any rounding. When both go on beyond the digits kept,
// and those are the same, they count as equal: they have the same roundings, and so enclosures.
bool is_above(const Decimal& a, const Decimal& b);

// Whether the number is zero or so far inside the range that it can neither overflow nor underflow.
bool is_well_in_range(const Decimal& number);

}  // namespace rts
