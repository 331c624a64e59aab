// What the auxiliary programs in libexec/korvex/ have in common.
#pragma once

#include <string>

#include "host/process.h"

namespace host {

// Writes "<program>: <complaint>" to the standard error stream and ends the program as failed.
[[noreturn]] void fail(const std::string& complaint);

// Removes what an earlier run made, so that it cannot pass for the result of this one.
void remove_old_output(const std::string& name);

// Lets the C compiler (CC, else cc) make the output file, and returns its exit code.
int run_c_compiler(const Command& arguments, const std::string& output);

}  // namespace host
