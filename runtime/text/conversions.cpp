// Between numbers and strings: real literals, RVAL, IVAL and IMAGE.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/flags.h"
#include "runtime/core/options.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/data/strings.h"
#include "runtime/text/format.h"
#include "runtime/text/scan.h"

namespace rts {
namespace {

// Strings become numbers through a one-character-lookahead source that the scanners advance, so
// whatever it still holds afterwards is the unconverted tail handed back to the caller. Reals from
// literals and from strings share one conversion, which raises the trap that rounding reports;
// literals add a warning about inexactness and a memo state. In the other direction, a formatted
// field is expanded with its blanks and zeros into a temporary string.
constexpr a_intg default_image_width = 22;

constexpr RealSyntax string_syntax{.point_may_follow_sign = true};

struct StringSource {
  explicit StringSource(std::string_view text) : rest(text) { look(); }

  // Must not be called at the end of the text, because removing a character from an empty view is
  // undefined.
  void advance() {
    rest.remove_prefix(1);
    look();
  }
  void look() { current = rest.empty() ? EOF : static_cast<a_char>(rest.front()); }

  std::string_view rest;  // begins with the current character
  int current = EOF;
};

struct Conversion {
  a_real value = {};
  bool inexact = false;
  bool ordinary = false;  // it can never cause any exception but "inexact"
};

Conversion r_conv(StringSource& source, Round direction) {
  // Taken before scanning moves the source on, so that the messages can quote the text from its
  // start.
  const std::string_view text = source.rest;
  Decimal number;
  if (!scan_real(source, string_syntax, number)) {
    raise(Trap::File, {Message::BadRealSyntax, std::string(text).c_str()});
    return {};
  }
  const Rounded rounded = b_form(number, direction);
  if (rounded.trap != 0) raise(Trap(rounded.trap), {std::string(text).c_str()});
  return {rounded.value, rounded.inexact, is_well_in_range(number)};
}

Conversion convert_literal(const char* text) {
  const Frame frame("r_cnst");
  StringSource source(text);
  const Conversion literal = r_conv(source, Round::Nearest);
  // With the inexact trap enabled, raising is left to r_conv, so this warning covers only the
  // disabled case.
  if (literal.inexact && options.check_conversions && !enabled(Exception::Inexact)) {
    raise(Trap::Generic | Trap::Explain | Trap::Dump | Trap::Continue,
          {Message::InexactConstant, text});
  }
  return literal;
}

// The state is r_unknown whenever a repeated conversion could show something: a trace line, an
// exception other than inexact, or the warning above. Otherwise an exact literal such as 0.5 gives
// r_exact, and 0.1, which has no finite binary form, gives r_inexact.
a_byte memo_state(const Conversion& literal) {
  if (e_tracing || !literal.ordinary) return r_unknown;
  if (!literal.inexact) return r_exact;
  return options.check_conversions ? r_unknown : r_inexact;
}

a_intg convert_integer(StringSource& source) {
  skip_white_space(source);
  // Starts after the white space but before the sign. At the end of the input, an empty text
  // therefore means that nothing was there, and a text of "-" that the digits are missing.
  const std::string_view text = source.rest;
  const bool negative = scan_sign(source);
  if (source.current == EOF) {
    raise(Trap::File, {text.empty() ? Message::EmptyString : Message::SignWithoutDigits});
  } else if (!is_digit(source.current)) {
    raise(Trap::File, {Message::DigitExpected, static_cast<a_char>(source.current)});
  }
  const Integer integer = scan_magnitude(source, negative);
  if (!integer.fits) {
    // Both pointers lie in the same string, so the message quotes the sign and the digits scanned,
    // without the tail.
    const std::string number(text.data(), source.rest.data());
    raise(Trap::Overflow, {Message::IntegerOverflow, number.c_str()});
  }
  return integer.value;
}

// Padding beyond what any string holds is not made: the image is too long even without it.
s_trng image_of(const Field& field) {
  std::string image(std::min(field.leading_blanks, max_string_length), ' ');
  image += field.text;
  image.append(std::min(field.trailing_zeros, max_string_length), '0');
  return temporary_string(image);
}

}  // namespace

extern "C" a_real r_cnst(const char* text) { return convert_literal(text).value; }

extern "C" void r_note(r_memo* memo, const char* text) {
  const Conversion literal = convert_literal(text);
  *memo = {literal.value, memo_state(literal)};
}

extern "C" a_real r_sval(s_trng s, a_intg direction, s_trng* rest) {
  const Frame frame("r_sval");
  const StringArgument argument(s);
  if (argument.text().empty()) {
    raise(Trap::File, {Message::BadRealSyntax});
    return {};
  }
  StringSource source(argument.text());
  const a_real value = r_conv(source, rounding_of(direction)).value;
  // The tail is a view into the text that argument provides, so it must be copied out while
  // argument is still alive.
  assign_text(rest, source.rest);
  return value;
}

extern "C" a_intg a_sval(s_trng s, s_trng* rest) {
  const Frame frame("a_sval");
  const StringArgument argument(s);
  StringSource source(argument.text());
  const a_intg value = convert_integer(source);
  assign_text(rest, source.rest);
  return value;
}

extern "C" s_trng s_real(a_real x, a_intg width, a_intg digits, a_intg direction) {
  const Frame frame("s_real");
  RealText room;
  // A width of zero or less selects the default of 22. Widening digits before abs matters for the
  // most negative a_intg, whose magnitude its own type cannot hold.
  return image_of(r_outp(room, x, width > 0 ? width : default_image_width,
                         std::abs(int64_t{digits}), rounding_of(direction)));
}

extern "C" s_trng s_intg(a_intg value, a_intg width) {
  const Frame frame("s_intg");
  IntegerText room;
  return image_of(format_integer(room, value, width));
}

}  // namespace rts
