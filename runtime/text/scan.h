// The syntax of numbers, shared by the readers of files and of strings.
//
// A Source has a member `current`, its next character or EOF, and advance() to move past that.
// Every scanner stops on the first character that is no part of the number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/core/trap.h"
#include "runtime/text/decimal.h"

namespace rts {

enum class Scan { Number, BadSyntax, TooManyDigits, ExponentTooLarge, ExponentTooSmall };

// The class of the trap that a failed scan raises.
constexpr Trap trap_for(Scan failure) {
  switch (failure) {
    case Scan::TooManyDigits: return Trap::TooLong;
    case Scan::ExponentTooLarge: return Trap::Overflow;
    case Scan::ExponentTooSmall: return Trap::Underflow;
    default: return Trap::File;
  }
}

// Where files and strings differ.
struct RealSyntax {
  bool point_may_follow_sign;
  int lowest_exponent, highest_exponent;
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

// The value of a run of digits. All that is too large for an INTEGER gives `too_large`.
inline constexpr int64_t too_large = int64_t{std::numeric_limits<a_intg>::max()} + 1;
int64_t scan_digits(auto& source) {
  int64_t value = 0;
  for (; is_digit(source.current); source.advance()) {
    value = std::min(10 * value + (source.current - '0'), too_large);
  }
  return value;
}

// The INTEGER nearest to what scan_sign and scan_digits found.
constexpr a_intg nearest_integer(bool negative, int64_t magnitude) {
  return static_cast<a_intg>(negative ? -magnitude : std::min(magnitude, too_large - 1));
}

// The digits before the point. Tells whether they fit.
bool scan_whole_part(auto& source, Decimal& number) {
  while (accept(source, '0')) continue;
  for (; is_digit(source.current); source.advance()) {
    if (number.count == Decimal::max_digits) return false;
    number.digits[number.count++] = static_cast<uint8_t>(source.current - '0');
  }
  number.exponent = number.count;
  return true;
}

// The digits after the point. Tells whether they fit; zeros at either end of the number always do.
bool scan_fraction(auto& source, Decimal& number) {
  while (number.count == 0 && accept(source, '0')) --number.exponent;
  for (; is_digit(source.current); source.advance()) {
    if (number.count < Decimal::max_digits) {
      number.digits[number.count++] = static_cast<uint8_t>(source.current - '0');
    } else if (source.current != '0') {
      return false;
    }
  }
  return true;
}

// exponent = [ ( "e" | "E" ) sign digits ]
Scan scan_exponent(auto& source, const RealSyntax& syntax, Decimal& number) {
  if (!accept(source, 'e') && !accept(source, 'E')) return Scan::Number;
  const bool negative = scan_sign(source);
  if (!is_digit(source.current)) return Scan::BadSyntax;
  const a_intg exponent = nearest_integer(negative, scan_digits(source));
  if (exponent > syntax.highest_exponent) return Scan::ExponentTooLarge;
  if (exponent < syntax.lowest_exponent) return Scan::ExponentTooSmall;
  number.exponent += exponent;
  return Scan::Number;
}

// real = sign digits [ "." [ digits ] ] exponent, after any white space.
// If the syntax allows it, also ( "+" | "-" ) "." digits exponent.
Scan scan_real(auto& source, const RealSyntax& syntax, Decimal& number) {
  while (accept(source, ' ') || accept(source, '\n') || accept(source, '\t')) continue;
  const bool may_begin_with_point = syntax.point_may_follow_sign && is_sign(source.current);
  number.negative = scan_sign(source);
  const bool has_whole_part = is_digit(source.current);
  if (!has_whole_part && !may_begin_with_point) return Scan::BadSyntax;
  if (!scan_whole_part(source, number)) return Scan::TooManyDigits;

  const bool has_fraction = accept(source, '.') && is_digit(source.current);
  if (!has_whole_part && !has_fraction) return Scan::BadSyntax;
  if (has_fraction && !scan_fraction(source, number)) return Scan::TooManyDigits;
  return scan_exponent(source, syntax, number);
}

}  // namespace rts
