// Numbers as text, laid out in a field, for WRITE and IMAGE.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/real/round.h"

namespace rts {

// The floating format -d.dddE+ddd needs this much room for one digit after the point.
inline constexpr int narrowest_floating_field = 9;

// A text and its padding. The padding is only counted, so that no width can overrun anything.
struct Field {
  size_t leading_blanks = 0;
  std::string_view text;
  size_t trailing_zeros = 0;
  size_t trailing_blanks = 0;
};

// Room for the text of a field. No REAL has more than 1074 places after the point.
using IntegerText = std::array<char, sizeof "-2147483648">;
using RealText = std::array<char, 1074 + sizeof "-0.">;

// The value, right-justified. A field that is too narrow grows.
Field format_integer(IntegerText& room, a_intg value, int64_t width);

// The number rounded once to `places` digits after the point, right-justified. With no places it
// takes the floating format, whose digits fill the width.
Field r_outp(RealText& room, a_real x, int64_t width, int64_t places, Round direction);

// Moves the blanks of a right-justified number behind it, but for one in the column of the sign.
Field left_justified(Field number);

}  // namespace rts
