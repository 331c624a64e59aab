// WRITE and WRITELN on text files. A positive width right-justifies and a negative one
// left-justifies. A number widens a field that is too narrow; a text is cut to fit it.
#include <algorithm>
#include <cstdlib>

#include "runtime/core/trace.h"
#include "runtime/data/strings.h"
#include "runtime/text/file.h"
#include "runtime/text/format.h"

namespace rts {
namespace {

constexpr a_intg default_real_width = 23;

// The width of a field, on whichever side its padding is.
int64_t magnitude(a_intg width) { return std::abs(int64_t{width}); }

void repeat(char c, size_t count, std::FILE* stream) {
  while (count > 0 && putc_unlocked(c, stream) != EOF) --count;
}

void put(f_text* f, const Field& field) {
  std::FILE* const stream = stream_of(f);
  repeat(' ', field.leading_blanks, stream);
  if (!field.text.empty()) {
    fwrite_unlocked(field.text.data(), 1, field.text.size(), stream);
    f->win.dow = field.text.back();
  }
  repeat('0', field.trailing_zeros, stream);
  repeat(' ', field.trailing_blanks, stream);
  check_written(f);
}

void write_character(const char* routine, f_text* f, a_char c) {
  const Frame frame(routine);
  if (!b_text(f, Access::Write)) return;
  f->win.dow = c;
  putc_unlocked(c, stream_of(f));
  check_written(f);
}

Field in_field(std::string_view text, a_intg width) {
  text = text.substr(0, magnitude(width));
  const size_t blanks = magnitude(width) - text.size();
  return {width > 0 ? blanks : 0, text, 0, width > 0 ? 0 : blanks};
}

Field as_it_is(std::string_view text) { return {0, text}; }

void write_text(const char* routine, f_text* f, const Field& field) {
  const Frame frame(routine);
  if (b_text(f, Access::Write)) put(f, field);
}

// An array of characters may also go to a FILE OF CHAR.
void write_array(const char* routine, f_text* f, const Field& field) {
  const Frame frame(routine);
  const bool file_of_char = !f->text && f->component_size == sizeof(a_char);
  if (file_of_char ? check_writable(f) : b_text(f, Access::Write)) put(f, field);
}

void write_integer(const char* routine, f_text* f, a_intg value, a_intg width) {
  IntegerText room;
  const Field field = format_integer(room, value, magnitude(width));
  write_text(routine, f, width < 0 ? left_justified(field) : field);
}

void r_writ(const char* routine, f_text* f, a_real x, a_intg width, a_intg digits,
            Round direction) {
  const int64_t places = magnitude(digits);
  const int64_t narrowest =
      places > 0 ? places + std::ssize(std::string_view("0.")) : narrowest_floating_field;
  RealText room;
  const Field field = r_outp(room, x, std::max(magnitude(width), narrowest), places, direction);
  write_text(routine, f, width < 0 ? left_justified(field) : field);
}

std::string_view name_of(a_bool value) { return value ? "TRUE" : "FALSE"; }

}  // namespace

extern "C" {

void f_wrh1(f_text* f, a_char c) { write_character("f_wrh1", f, c); }
void f_wrln(f_text* f) { write_character("f_wrln", f, '\n'); }
void f_wrh2(f_text* f, a_char c, a_intg width) {
  write_text("f_wrh2", f, in_field(text_of(&c, 1), width));
}

void f_wrb1(f_text* f, a_bool value) { write_text("f_wrb1", f, as_it_is(name_of(value))); }
void f_wrb2(f_text* f, a_bool value, a_intg width) {
  write_text("f_wrb2", f, in_field(name_of(value), width));
}

void f_wrc1(f_text* f, const a_char* chars, a_intg count) {
  write_array("f_wrc1", f, as_it_is(text_of(chars, count)));
}
void f_wrc2(f_text* f, const a_char* chars, a_intg count, a_intg width) {
  write_array("f_wrc2", f, in_field(text_of(chars, count), width));
}

void f_wrs1(f_text* f, s_trng s) { write_text("f_wrs1", f, as_it_is(StringArgument(s).text())); }
void f_wrs2(f_text* f, s_trng s, a_intg width) {
  write_text("f_wrs2", f, in_field(StringArgument(s).text(), width));
}

void f_wri1(f_text* f, a_intg value) { write_integer("f_wri1", f, value, 0); }
void f_wri2(f_text* f, a_intg value, a_intg width) { write_integer("f_wri2", f, value, width); }

void f_wrr1(f_text* f, a_real x) { r_writ("f_wrr1", f, x, default_real_width, 0, Round::Nearest); }
void f_wrr4(f_text* f, a_real x, a_intg width, a_intg digits, a_intg direction) {
  r_writ("f_wrr4", f, x, width, digits, rounding_of(direction));
}

void f_back(f_text* f) {
  const Frame frame("f_back");
  if (!b_text(f, Access::Write)) return;
  e_back(stream_of(f));
  check_written(f);
}

}  // extern "C"

}  // namespace rts
