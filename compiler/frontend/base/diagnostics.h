// Diagnostics: shown on the message stream, counted, and recorded in the file errmess.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/frontend/base/diagnostic_numbers.h"
#include "compiler/frontend/base/position.h"

namespace korc {

// The exit codes of a compilation that was cut short. Any other ends with its number of errors.
enum class Exit {
  OptionTable = 0,
  FileNotFound = -1,
  CannotGoOn = -3,
  NamesExhausted = -99,
  WriteFailed = -998,
  LimitExceeded = -999,
  NoOutputFile = 123,
};

[[noreturn]] void compquit(Exit code);

// Ends a compilation that ran to its end. The exit code is the number of errors, or the largest
// that the platform's status holds when there are more: never 0 after an error.
[[noreturn]] void compend();

// Removes the last compilation's errmess and, under option l, turns to the listing file.
void start_diagnostics();

// Reports at the given or the current position. The text goes only into errmess.
void report(Diag diagnostic, Position position, std::string_view text = {});
void report(Diag diagnostic, std::string_view text = {});

// Counts an error that has no number. checkmsg also begins its line, for the caller to finish.
void count_error();
void checkmsg(Position position);

int error_count();
int message_count();  // suppressed warnings included

// Fatal ends.
[[noreturn]] void nomemory();
[[noreturn]] void diskfull(const std::string& path);

// The lowest address that the stack may reach before check_stack ends the compilation; 0 when
// the platform does not say where the stack is.
extern const std::uintptr_t stack_floor;

// Ends the compilation through nomemory before the stack runs out. Every routine whose recursion
// follows the nesting of the source calls it, so it is inline: a call for each costs more than
// the comparison.
inline void check_stack() {
  if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < stack_floor) nomemory();
}

// The line buffer, through which dumps and notes reach the message stream.
void outstr(std::string_view text);
void outlong(long value);
void outchar(char c);  // as a literal of the dialect
void outline();
void indent();
void undent();

}  // namespace korc
