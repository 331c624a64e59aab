// The order of things on the console: what a program has written appears before any report.
#pragma once

#include <cstdio>

namespace rts {

// Begins every line of a trace or a report.
inline constexpr char report_prefix[] = "--- ";

// A failure stays in the stream's error indicator, where the check at the program's end finds it.
inline void flush_console() { std::fflush(stdout); }

// The stream for reports, with nothing left pending that should precede them.
inline std::FILE* error_output() {
  flush_console();
  return stderr;
}

}  // namespace rts
