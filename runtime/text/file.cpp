// Access to a file component by component: GET, PUT, and READ and WRITE on files of any type.
#include "runtime/text/file.h"

#include <cstddef>
#include <cstring>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/text/streams.h"

namespace rts {
namespace {

// The buffer variable, which is as long as a component of the file's real type.
void* window_of(f_text* f) { return reinterpret_cast<char*>(f) + offsetof(f_text, win); }

bool is_open(const f_text* f) { return f->bound && f->stream; }

bool check_readable(const f_text* f) {
  if (!is_open(f)) return refuse(f, Message::FileNotOpen);
  if (!f->reading) return refuse(f, Message::NotOpenForReading);
  return !f->eof || refuse(f, Message::ReadPastEnd);
}

// A stream that cannot be read must not pass for one that has ended.
void reach_end(f_text* f, bool within_component) {
  // Set before the error is looked at, so a failed read also leaves the file at its end, and
  // check_readable refuses the next one.
  f->eof = true;
  if (std::ferror(stream_of(f))) {
    refuse(f, Message::ReadFailed);
  } else if (within_component) {
    refuse(f, Message::ReadPastEnd);
  }
}

void store_character(f_text* f, int c) {
  // The end of the text counts as a line end with a blank in the buffer variable, so a last line
  // without a newline still ends.
  const bool line_ends = c == '\n' || c == EOF;
  f->eoln = line_ends;
  f->win.dow = static_cast<a_char>(line_ends ? ' ' : c);
  if (c == EOF) reach_end(f, false);
}

void fetch_component(f_text* f) {
  // Counted in bytes, so that 0 is the plain end of the file, while 3 bytes of a component of 8
  // raise a trap.
  const size_t count = fread_unlocked(window_of(f), 1, f->component_size, stream_of(f));
  if (count < f->component_size) reach_end(f, count > 0);
}

void put_component(f_text* f) {
  fwrite_unlocked(window_of(f), 1, f->component_size, stream_of(f));
  check_written(f);
}

}  // namespace

bool refuse(const f_text* f, Message reason) {
  raise(Trap::File, {reason, f->name});
  return false;
}

bool check_text(const f_text* f, Access access) {
  const Frame frame("b_text");
  if (is_open(f) && !f->text) return refuse(f, Message::NotATextFile);
  if (access == Access::Write) return check_writable(f);
  // The end is tested before the mode, so a file that f_rwri has opened, which has eof set, is
  // told ReadPastEnd and not NotOpenForReading.
  return is_open(f) && f->eof ? refuse(f, Message::ReadPastEnd) : check_readable(f);
}

bool check_writable(const f_text* f) {
  // Comes first because a file that could not be opened has no stream either, and would otherwise
  // be told FileNotOpen.
  if (f->failed) return refuse(f, Message::WriteFailed);
  if (!is_open(f)) return refuse(f, Message::FileNotOpen);
  if (!f->writing) return refuse(f, Message::NotOpenForWriting);
  if (f->stream == stderr) flush_console();
  return true;
}

void f_getc(f_text* f) {
  const Frame frame("f_getc");
  f->text ? store_character(f, next_character(stream_of(f))) : fetch_component(f);
}

void deliver(f_text* f, int c) {
  const Frame frame("f_getc");
  store_character(f, c);
}

void fail_writing(f_text* f) {
  f->failed = true;
  report_lost_output(stream_of(f));
}

extern "C" void f_get_(f_text* f) {
  const Frame frame("f_get_");
  if (check_readable(f)) f_getc(f);
}

extern "C" void f_put_(f_text* f) {
  const Frame frame("f_put_");
  if (check_writable(f)) put_component(f);
}

extern "C" void f_read(f_text* f, a_VOID component) {
  const Frame frame("f_read");
  if (!check_readable(f)) return;
  // The buffer variable is one component ahead: its content is handed over before f_getc replaces
  // it. After the last component f_getc only sets eof, and the next f_read is refused.
  std::memmove(component, window_of(f), f->component_size);
  f_getc(f);
}

extern "C" void f_writ(f_text* f, const void* component) {
  const Frame frame("f_writ");
  if (!check_writable(f)) return;
  std::memmove(window_of(f), component, f->component_size);
  put_component(f);
}

}  // namespace rts
