// Where the parts of an installation are, seen from the running program.
//
// Every directory ends in the separator, so that a file name can be appended as it is.
#pragma once

#include <string>

namespace host {

inline constexpr char directory_separator = '/';

// The directory that holds the running program.
std::string program_directory();

// The system directory of the installation that holds the running program.
std::string system_directory();

// The directory of that installation's cl, link and other auxiliary programs.
std::string tool_directory();

}  // namespace host
