// What f_init learns from the command line, and the state of binding the program parameters.
#pragma once

#include <span>

namespace rts {

// The switches among the run-time options. That of "-tr" is e_tracing.
struct Options {
  bool print_parameters = false;   // -pp: list the program parameters and stop
  bool signed_zero = false;        // -sz: write the sign of a negative zero
  bool no_prompts = false;         // -tf: never ask for a file name
  bool brief_trace = false;        // -tb: leave the library's own frames out of traces
  bool check_conversions = false;  // -cc: report inexact decimal conversions
};
inline constinit Options options;

struct Binding {
  bool active = false;         // from f_init to f_eofp
  std::span<char*> arguments;  // without the program's name and the run-time options
  std::size_t next = 0;        // the first argument that no parameter has taken by position
};
inline constinit Binding binding;

}  // namespace rts
