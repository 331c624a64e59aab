// The C streams behind file variables. Output that cannot be delivered is reported exactly once, at
// the latest when the program ends, and no temporary file outlives the program.
#pragma once

#include <cstdio>
#include <string>

#include "runtime/core/console.h"

namespace rts {

// These give null when the file cannot be opened. A directory cannot.
std::FILE* open_input(const char* name);
std::FILE* open_output(const char* name);

// Creates the first of the files t00000, t00001, ... that does not exist, and opens it for writing.
// Gives null when that fails.
std::FILE* b_tmpf(std::string& name);
void remove_temporary(const char* name);

// Closes any stream but the console's, and raises a trap if that loses output.
void close_stream(std::FILE* stream);

// Raises the trap for an output stream whose error indicator is set.
[[gnu::cold]] void report_lost_output(std::FILE* stream);

// Whether the next read may have to wait. Flushing the console before the others too would cost a
// filter one system call for each character.
inline bool is_drained([[maybe_unused]] const std::FILE* stream) {
#ifdef __GLIBC__
  return stream->_IO_read_ptr >= stream->_IO_read_end;
#else
  return true;
#endif
}

// The next byte or EOF. Whoever is asked for input has seen all output so far.
inline int next_byte(std::FILE* stream) {
  if (is_drained(stream) && stream == stdin) flush_console();
  return getc_unlocked(stream);
}

// The next character of a text or EOF. CR LF is one line end.
inline int next_character(std::FILE* stream) {
  const int c = next_byte(stream);
  if (c != '\r') return c;
  const int following = next_byte(stream);
  if (following == '\n') return following;
  std::ungetc(following, stream);
  return c;
}

}  // namespace rts
