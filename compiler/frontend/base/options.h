// The compiler's options: built-in defaults, then the environment file, then the command line.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace korc {

struct Switch {
  bool on = false;
  bool given = false;  // asked for, rather than merely the default
};

struct OptionRecord {
  Switch verbose{.on = true};       // v
  Switch listing;                   // l: messages go to <base>.lst
  Switch warnings{.on = true};      // w
  Switch merge;                     // m: the source appears in the C as comments
  Switch code;                      // c: generate always, or never
  Switch rename{.on = true};        // r: generated C names, and constants by value
  Switch index_checks{.on = true};  // x
  Switch line_numbers{.on = true};  // n: and trace calls
  Switch include;                   // i
  Switch dump;                      // d
  Switch terminal;                  // t: the C goes to standard output
  Switch source_directory;          // s: output files go beside the source

  // Only the environment file sets these.
  bool remove_old_files = true;
  bool ansi_prototypes = false;
  bool reverse_link_order = true;

  // Further files for the C to include, first that of i and then that of r; empty for none.
  std::string include_text, rename_text;
};

inline OptionRecord option;

// Whether "+v" asked for a line on every routine and #-expression.
inline bool reports_progress() { return option.verbose.given && option.verbose.on; }

// Takes the options from the whole argument vector, the program's name first, and returns the
// source name, if there is one. Without any argument it prints the option table and ends the
// process.
std::optional<std::string> options(std::span<char*> arguments);

}  // namespace korc
