// The file variable: the checks before every access, and the buffer variable.
#pragma once

#include <cstdio>
#include <string_view>

#include "runtime/core/messages.h"
#include "runtime/k24rts.i"

namespace rts {

enum class Access { Read, Write };

inline std::FILE* stream_of(const f_text* f) { return static_cast<std::FILE*>(f->stream); }

// Raises a file trap that names the file. The result is false, for a check to pass on.
[[gnu::cold]] bool refuse(const f_text* f, Message reason);

// b_text without its short cut.
bool check_text(const f_text* f, Access access);

// Whether this is a text file that is open for the access. If not, a trap has said why.
inline bool b_text(const f_text* f, Access access) {
  const bool ready = access == Access::Read ? f->reading && !f->eof
                                            : f->writing && !f->failed && f->stream != stderr;
  return (ready && f->text && f->stream && !e_tracing) || check_text(f, access);
}

// Whether a file of any kind is open for writing. If not, a trap has said why.
bool check_writable(const f_text* f);

// Fetches the next component into the buffer variable.
void f_getc(f_text* f);

// f_getc for a character, or EOF, that has already been taken from the stream.
void deliver(f_text* f, int c);

// To be called after writing: marks the file as failed and raises a trap if output was lost.
void fail_writing(f_text* f);
inline void check_written(f_text* f) {
  if (a_rare(ferror_unlocked(stream_of(f)))) fail_writing(f);
}

}  // namespace rts
