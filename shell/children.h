// The programs that the shell starts. A file name is always one argument, whatever it holds; only
// the editor setting, program parameters and typed system commands are split at blanks.
#pragma once

#include <string>

#include "host/process.h"

namespace vint {

// Runs one of the system's own tools.
host::Exit run_tool(const char* tool, const host::Command& arguments);

// Runs a typed system command and returns its exit code. The set command is carried out by the
// shell itself, since no child could change its environment.
int run_command(const std::string& command_line);

// Tells the user of an exit code other than 0, and returns whether it was 0.
bool check_return_code(const std::string& who, int code);

// Takes the editor from the configuration or from KORC_EDIT, or asks for it.
void choose_editor();

void edit_file(const std::string& file);
void print_file(const std::string& file);

// Command "y": the command on the rest of the line, or else the command interpreter.
void call_system();

// Command "r": the remembered program, with new parameters or ("rr") with the last ones.
void run_program();

}  // namespace vint
