// The trace-back stack, as the library's own routines use it.
#pragma once

#include <cstdio>

#include "runtime/k24rts.i"

namespace rts {

// The module name of the library's frames. They are recognised by this very pointer.
extern const char* const runtime_module;

// Keeps a library routine on the trace-back stack for as long as it runs.
class Frame {
 public:
  explicit Frame(const char* routine) { e_push(routine, runtime_module); }
  ~Frame() { e_popp(); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
};

// Writes the line and the module in which the program is.
void e_bmsg(std::FILE* stream);

// Writes the same, followed by the chain of calls that led there.
void e_back(std::FILE* stream);

// Switches "-tr" on or off. The next line of the trace is an outermost one.
void set_tracing(bool on);

}  // namespace rts
