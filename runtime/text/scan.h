// The syntax of numbers, shared by the readers of files and of strings.
//
// A Source has a member `current`, its next character or EOF, and advance() to move past that.
// Every scanner stops on the first character that is no part of the number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/text/decimal.h"

namespace rts {

// Where files and strings differ.
struct RealSyntax {
  bool point_may_follow_sign;
};

constexpr bool is_digit(int c) { return '0' <= c && c <= '9'; }
constexpr bool is_sign(int c) { return c == '+' || c == '-'; }

// Moves past the character if it is the next one.
bool accept(auto& source, char c) {
  if (source.current != c) return false;
  source.advance();
  return true;
}

// sign = [ "+" | "-" ]. Tells whether it is a minus.
bool scan_sign(auto& source) { return !accept(source, '+') && accept(source, '-'); }

// Blanks, line ends and tabs, which may stand before any number.
void skip_white_space(auto& source) {
  while (accept(source, ' ') || accept(source, '\n') || accept(source, '\t')) continue;
}

// The value of a run of digits, or `limit` if that is less. The limit must stay below 2^63 / 10.
int64_t scan_digits(auto& source, int64_t limit) {
  int64_t value = 0;
  for (; is_digit(source.current); source.advance()) {
    value = std::min(10 * value + (source.current - '0'), limit);
  }
  return value;
}

// The INTEGER nearest to the digits after a sign, and whether it is their value.
struct Integer {
  a_intg value;
  bool fits;
};
Integer scan_magnitude(auto& source, bool negative) {
  constexpr int64_t largest = std::numeric_limits<a_intg>::max();
  const int64_t limit = negative ? largest + 1 : largest;
  const int64_t magnitude = scan_digits(source, limit + 1);
  const int64_t nearest = std::min(magnitude, limit);
  return {static_cast<a_intg>(negative ? -nearest : nearest), magnitude <= limit};
}

// Takes in a digit of the number: kept if there is room, otherwise only noted if it is not 0.
inline void add_digit(Decimal& number, int digit) {
  if (number.count < Decimal::kept_digits) {
    number.digits[number.count++] = static_cast<uint8_t>(digit);
  } else {
    number.more |= digit != 0;
  }
}

// The digits before the point.
void scan_whole_part(auto& source, Decimal& number) {
  while (accept(source, '0')) continue;
  for (; is_digit(source.current); source.advance()) {
    add_digit(number, source.current - '0');
    ++number.exponent;
  }
}

// The digits after the point.
void scan_fraction(auto& source, Decimal& number) {
  while (number.count == 0 && accept(source, '0')) --number.exponent;
  for (; is_digit(source.current); source.advance()) add_digit(number, source.current - '0');
}

// exponent = [ ( "e" | "E" ) sign digits ]
//
// Whether the number is too large or too small is for the conversion to tell, from its value: a
// zero is zero with any exponent, and a large exponent may meet as many leading zeros. No text has
// so many digits that an exponent beyond the limit would make a difference.
bool scan_exponent(auto& source, Decimal& number) {
  constexpr int64_t exponent_limit = 100'000'000'000'000'000;
  if (!accept(source, 'e') && !accept(source, 'E')) return true;
  const bool negative = scan_sign(source);
  if (!is_digit(source.current)) return false;
  const int64_t exponent = scan_digits(source, exponent_limit);
  number.exponent += negative ? -exponent : exponent;
  return true;
}

// real = sign digits [ "." [ digits ] ] exponent, after any white space.
// If the syntax allows it, also ( "+" | "-" ) "." digits exponent. Tells whether it was a number.
bool scan_real(auto& source, const RealSyntax& syntax, Decimal& number) {
  skip_white_space(source);
  const bool may_begin_with_point = syntax.point_may_follow_sign && is_sign(source.current);
  number.negative = scan_sign(source);
  const bool has_whole_part = is_digit(source.current);
  if (!has_whole_part && !may_begin_with_point) return false;
  scan_whole_part(source, number);

  const bool has_fraction = accept(source, '.') && is_digit(source.current);
  if (!has_whole_part && !has_fraction) return false;
  if (has_fraction) scan_fraction(source, number);
  return scan_exponent(source, number);
}

}  // namespace rts
