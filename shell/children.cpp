// Starting the tools, the editor, system commands and the compiled program.
#include "shell/children.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/environment.h"
#include "shell/configuration.h"
#include "shell/console.h"
#include "shell/files.h"

namespace vint {
namespace {

constexpr const char* editor_variable = "KORC_EDIT";

std::string editor;
std::string program_parameters;

// The text is a name, the assignment sign and the value, which may hold blanks.
int assign_variable(const std::string& text) {
  const size_t sign = text.find(configuration.assignment_sign);
  if (sign == text.npos) return EXIT_FAILURE;
  const host::Command name = host::words_of(text.substr(0, sign));
  const std::string value = text.substr(sign + std::strlen(configuration.assignment_sign));
  return name.size() == 1 && host::set_variable(name[0], value) ? EXIT_SUCCESS : EXIT_FAILURE;
}

void ask_for_editor() {
  ask_value(" Editorname ", editor);
  if (editor.empty()) return;
  const std::string setting = std::string(configuration.set_command) + " " + editor_variable +
                              configuration.assignment_sign;
  check_return_code(configuration.set_command, run_command(setting + editor));
  std::printf(" Put the command \n    %s\n into your  %s  to suppress this request.\n",
              (setting + host::script_word(editor)).c_str(), configuration.start_up_file);
  screen.read = false;
}

void call_interpreter() {
  std::printf("\nType  %s  to return to the KORVEX development System\n",
              configuration.interpreter_exit);
  check_return_code("Shell", run_command(configuration.interpreter));
  screen.read = true;
}

void note_missing_program() {
  std::printf(" No program to run. First compile a KORVEX main program.\n");
}

}  // namespace

host::Exit run_tool(const char* tool, const host::Command& arguments) {
  host::Command command = {host::own_program(tool)};
  host::append(command, arguments);
  return host::run(command);
}

int run_command(const std::string& command_line) {
  const host::Command command = host::words_of(command_line);
  if (!command.empty() && command[0] == configuration.set_command)
    return assign_variable(command_line.substr(command_line.find(command[0]) + command[0].size()));
  const host::OwnProgramsFirst path;  // The batch file names cl and link without a directory.
  return host::run(command).code;
}

bool check_return_code(const std::string& who, int code) {
  if (code != 0) std::printf("\n%s returned with return code %d.\n", who.c_str(), code);
  return code == 0;
}

void choose_editor() {
  editor = configuration.editor ? configuration.editor : host::variable(editor_variable);
  if (editor.empty()) ask_for_editor();
}

void edit_file(const std::string& file) {
  host::Command command = host::words_of(editor);
  // Without an editor the file must not take the place of the program.
  if (!command.empty()) command.push_back(host::file_argument(file));
  check_return_code("Editor", host::run(command).code);
}

void print_file(const std::string& file) {
  check_return_code("Print", run_tool(configuration.print_command, {file}).code);
}

void call_system() {
  if (nothing_more_typed()) return call_interpreter();
  const std::string command_line = read_rest_of_line();
  std::printf("running  %s\n\n", command_line.c_str());
  check_return_code("System call", run_command(command_line));
  std::printf("\n");
}

void run_program() {
  if (files.program.empty()) {
    read_rest_of_line();
    return note_missing_program();
  }
  if (look_ahead() == 'r')
    read_command_char();
  else
    ask_value(" Program parameters ", program_parameters);

  const std::string executable = files.program + configuration.program_extension;
  host::Command command = {host::local_program(executable)};
  host::append(command, host::words_of(program_parameters));
  std::printf("running  %s %s\n\n", executable.c_str(), program_parameters.c_str());
  if (!check_return_code(executable, host::run(command).code) && !file_exists(executable))
    note_missing_program();
  std::printf("\n");
}

}  // namespace vint
