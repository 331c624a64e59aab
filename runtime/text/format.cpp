// From a REAL to decimal digits: it is scaled exactly by a power of ten and rounded once to a whole
// number. Texts are built from their last character backward.
#include "runtime/text/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>

#include "runtime/core/options.h"
#include "runtime/text/natural.h"

namespace rts {
namespace {

constexpr int64_t widest_real_field = 548;
constexpr int exponent_digits = 3;

// What the floating format holds besides its digits: the sign, the point and E+ddd.
constexpr int floating_overhead = 4 + exponent_digits;

constexpr int most_places = Bits::fraction_width - Bits::min_exponent;
static_assert(Bits::fraction_width + 2 + width_of_five_power(most_places) <= Natural::max_bits);

Field right_justified(std::string_view text, size_t trailing_zeros, int64_t width) {
  const auto length = static_cast<int64_t>(text.size() + trailing_zeros);
  return {static_cast<size_t>(std::max<int64_t>(width - length, 0)), text, trailing_zeros};
}

// The exponent of the last bit of the significand.
int unit_exponent(Bits x) { return x.exponent() - Bits::fraction_width; }

// floor(log10 |x|), or one less.
int estimate_decimal_exponent(Bits x) {
  // 78913 / 2^18 is so close to log10(2) that the floor is the same for the exponent of any REAL.
  constexpr int log10_of_two = 78913, log_scale = 18;
  const int top_bit = unit_exponent(x) + static_cast<int>(std::bit_width(x.significand())) - 1;
  return (top_bit * log10_of_two) >> log_scale;
}

// Puts the digits of |x| * 10^tens, rounded to a whole number, before `end`. The direction is meant
// for x with its sign.
char* prepend_rounded(char* end, Bits x, int tens, Round direction) {
  Natural natural(x.significand());
  const bool beyond_half = natural.scale(unit_exponent(x) + tens + 1, tens);
  const bool half = natural.scale(-1, 0);

  const bool odd = natural.low_word() & 1;
  const bool outward = x.negative() == (direction == Round::Down);
  const bool increase =
      direction == Round::Nearest ? half && (beyond_half || odd) : outward && (half || beyond_half);
  if (increase) natural.multiply_add(1, 1);
  return natural.take_digits(end);
}

// Makes a number of the digits before `end`: the last `places` of them follow the point.
char* add_point_and_sign(char* begin, char* end, int places, bool negative) {
  const bool zero = begin == end;
  while (end - begin <= places) *--begin = '0';
  char* const point = std::copy(begin, end - places, begin - 1);
  *point = '.';
  --begin;
  if (negative && (!zero || options.signed_zero)) *--begin = '-';
  return begin;
}

// Writes E+ddd.
void write_exponent(char* text, int exponent) {
  *text++ = 'E';
  *text++ = exponent < 0 ? '-' : '+';
  for (int i = exponent_digits - 1, rest = std::abs(exponent); i >= 0; --i, rest /= 10) {
    text[i] = static_cast<char>('0' + rest % 10);
  }
}

Field floating_format(char* end, Bits x, int width, Round direction) {
  const int places = width - floating_overhead - 1;
  char* const digits_end = end - exponent_digits - 2;
  int exponent = x.is_zero() ? 0 : estimate_decimal_exponent(x);
  char* digits = prepend_rounded(digits_end, x, places - exponent, direction);

  // A digit too many means that the estimate was low, or that the rounding carried into a new one.
  while (digits_end - digits > places + 1) {
    digits = prepend_rounded(digits_end, x, places - ++exponent, direction);
  }
  write_exponent(digits_end, exponent);
  return right_justified({add_point_and_sign(digits, digits_end, places, x.negative()), end}, 0,
                         width);
}

Field fixed_format(char* end, Bits x, int64_t width, int64_t places, Round direction) {
  // Each bit after the point makes one decimal place; all further ones are zeros.
  const int exact_places = std::max(-unit_exponent(x), 0);
  const int computed = static_cast<int>(std::min<int64_t>(places, exact_places));
  char* const digits = prepend_rounded(end, x, computed, direction);
  return right_justified({add_point_and_sign(digits, end, computed, x.negative()), end},
                         places - computed, width);
}

std::string_view name_of_special(Bits x) {
  if (x.is_nan()) return x.is_signalling() ? "SNAN_" : "QNAN_";
  return x.negative() ? "-infinity" : "+infinity";
}

}  // namespace

Field format_integer(IntegerText& room, a_intg value, int64_t width) {
  const char* const end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
  return right_justified({room.data(), end}, 0, width);
}

Field r_outp(RealText& room, a_real x, int64_t width, int64_t places, Round direction) {
  const Bits bits = Bits::of(x);
  char* const end = room.data() + room.size();
  width = std::min(width, widest_real_field);
  if (!bits.is_finite()) return right_justified(name_of_special(bits).substr(0, width), 0, width);
  if (places > 0) return fixed_format(end, bits, width, places, direction);
  return floating_format(end, bits, std::max(static_cast<int>(width), narrowest_floating_field),
                         direction);
}

Field left_justified(Field number) {
  const size_t sign_column = number.leading_blanks > 0 && number.text.front() != '-';
  number.trailing_blanks = number.leading_blanks - sign_column;
  number.leading_blanks = sign_column;
  return number;
}

}  // namespace rts
