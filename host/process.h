// Child processes. They are started by argument vector, so no shell ever reads a file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// A program followed by its arguments.
using Command = std::vector<std::string>;

// The result of `run` for a program that could not be started.
inline constexpr int not_started = -1;

// The pieces of the text between blanks and tabs.
Command words_of(std::string_view text);

// Adds further arguments to the command.
void append(Command& command, const Command& arguments);

// The file name in a form that no program takes for an option.
std::string file_argument(const std::string& name);

// Starts the program, searched along PATH unless its name has a directory, waits for it and returns
// its exit code; that of a child killed by a signal is 128 plus the signal's number. Meanwhile the
// terminal's interrupt and quit keys end the child only.
int run(const Command& command);

}  // namespace host
