// Child processes. They are started by argument vector, so no shell ever reads a file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// A program followed by its arguments.
using Command = std::vector<std::string>;

// How a child ended.
struct Exit {
  int code;  // Its exit code, 128 plus the number of the signal that killed it, or not_started.
  bool finished;  // It was started and came to its own end.
};
inline constexpr int not_started = -1;

// The pieces of the text between blanks and tabs.
Command words_of(std::string_view text);

// Adds further arguments to the command.
void append(Command& command, const Command& arguments);

// The file name in a form that no program takes for an option.
std::string file_argument(const std::string& name);

// Starts the program, searched along PATH unless its name has a directory, and waits for it.
// Meanwhile the terminal's interrupt and quit keys end the child only.
Exit run(const Command& command);

}  // namespace host
