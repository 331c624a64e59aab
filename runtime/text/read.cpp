// READ and READLN on text files. Between two items the buffer variable holds the next character.
#include <cstdio>
#include <new>
#include <string>

#include "runtime/core/flags.h"
#include "runtime/core/options.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/data/strings.h"
#include "runtime/text/file.h"
#include "runtime/text/scan.h"
#include "runtime/text/streams.h"

namespace rts {
namespace {

constexpr RealSyntax file_syntax{.point_may_follow_sign = false};

// The characters of a file from its buffer variable on. When the scan is over, the character it
// stopped at becomes the buffer variable.
class FileSource {
 public:
  explicit FileSource(f_text* f) : current(f->win.dow), file_(f) {}
  ~FileSource() { deliver(file_, current); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  void advance() { current = next_character(stream_of(file_)); }

  // Whether the stream has stopped because it cannot be read. That is reported when the
  // character it stopped at becomes the buffer variable, so a reader reports nothing more.
  bool failed() const { return current == EOF && std::ferror(stream_of(file_)); }

  int current;

 private:
  f_text* file_;
};

// Tells whether there was a number. If not, a trap has said why, and the number is zero.
bool read_decimal(FileSource& source, Decimal& number) {
  if (scan_real(source, file_syntax, number)) return true;
  if (!source.failed()) raise(Trap::File, {Message::BadRealSyntax});
  number = {};
  return false;
}

void raise_conversion_trap(a_btyp trap) {
  if (trap != 0) raise(Trap(trap), {Message::CannotConvertNumber});
}

// Tells whether a number was stored that is not the one in the file. The number as it was
// written is left in `number`.
bool r_read(f_text* f, a_real* x, Round direction, Decimal& number) {
  FileSource source(f);
  if (!read_decimal(source, number)) return false;
  const Rounded rounded = b_form(number, direction);
  *x = rounded.value;
  raise_conversion_trap(rounded.trap);
  return rounded.inexact;
}

bool r_read(f_text* f, a_real* x, Round direction) {
  Decimal number;
  return r_read(f, x, direction, number);
}

// The lower bound of an interval [lower, upper] as it was written, from when it is read until the
// upper one is. Zero if it could not be read.
Decimal lower_bound;

void f_rint(FileSource& source, a_intg* value) {
  skip_white_space(source);
  const bool negative = scan_sign(source);
  if (source.failed()) return;
  if (source.current == EOF) return raise(Trap::File, {Message::ReadPastEnd});
  if (!is_digit(source.current)) {
    return raise(Trap::File, {Message::DigitExpected, static_cast<a_char>(source.current)});
  }
  const Integer integer = scan_magnitude(source, negative);
  *value = integer.value;
  if (!integer.fits) raise(Trap::Overflow, {Message::IntegerOverflow});
}

std::string rest_of_line(f_text* f, size_t room) try {
  std::string line;
  for (; !f->eoln && line.size() < room; f_getc(f)) line += static_cast<char>(f->win.dow);
  return line;
} catch (const std::bad_alloc&) {
  raise(Trap::TooLong, {Message::LineTooLong});
  return {};
}

}  // namespace

extern "C" void f_rdh1(f_text* f, a_char* c) {
  const Frame frame("f_rdh1");
  if (!b_text(f, Access::Read)) return;
  *c = f->win.dow;
  f_getc(f);
}

extern "C" void f_rdi1(f_text* f, a_intg* value) {
  const Frame frame("f_rdi1");
  if (!b_text(f, Access::Read)) return;
  FileSource source(f);
  f_rint(source, value);
}

extern "C" void f_rdr1(f_text* f, a_real* x) {
  const Frame frame("f_rdr1");
  if (!b_text(f, Access::Read)) return;
  const bool inexact = r_read(f, x, Round::Nearest);
  if (inexact && options.check_conversions && !enabled(Exception::Inexact)) {
    raise(Trap::Generic | Trap::Explain | Trap::Continue, {Message::InexactInput, *x});
  }
}

extern "C" void f_rdr2(f_text* f, a_real* x, a_intg direction) {
  const Frame frame("f_rdr2");
  if (b_text(f, Access::Read)) r_read(f, x, rounding_of(direction));
}

extern "C" void f_rdv1(f_text* f, a_intv* x) {
  const Frame frame("f_rdv1");
  if (!b_text(f, Access::Read)) return;
  FileSource source(f);
  Decimal number;
  if (read_decimal(source, number)) raise_conversion_trap(b_ifrm(number, x));
}

extern "C" void f_rdvl(f_text* f, a_real* lower) {
  const Frame frame("f_rdvl");
  lower_bound = {};
  if (b_text(f, Access::Read)) r_read(f, lower, Round::Down, lower_bound);
}

extern "C" a_bool f_rdvu(f_text* f, a_real* upper) {
  const Frame frame("f_rdvu");
  Decimal upper_bound;
  if (b_text(f, Access::Read)) r_read(f, upper, Round::Up, upper_bound);
  return !is_above(lower_bound, upper_bound);
}

extern "C" void f_rds1(f_text* f, s_trng* s) {
  const Frame frame("f_rds1");
  if (!b_text(f, Access::Read)) return;
  assign_text(s, rest_of_line(f, s->bounded ? s->capacity : max_string_length));
}

extern "C" void f_rdln(f_text* f) {
  const Frame frame("f_rdln");
  if (!b_text(f, Access::Read)) return;
  while (!f->eoln) f_getc(f);
  if (!f->eof) f_getc(f);
}

}  // namespace rts
