// vint [<file>...], the development shell: its start and its command loop.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "shell/build.h"
#include "shell/children.h"
#include "shell/console.h"
#include "shell/files.h"
#include "shell/help.h"
#include "shell/listing.h"

namespace vint {
namespace {

// Where an exit status keeps only its low byte, this is seen as 25.
constexpr int out_of_memory = -999;

void start(const std::vector<std::string>& arguments) {
  open_console();
  std::printf("\n   KORVEX to C   Development System\n\n");
  choose_editor();
  for (const std::string& argument : arguments) {
    // True only when the first character is one of these: "-x" is skipped, "a-b" is a file.
    const bool is_option = argument.find_first_of("_+-") == 0;
    // A false result means that the user skips the names still to come.
    if (!is_option && !argument.empty() && !enter_file(argument)) break;
  }
  if (files.current.name.empty()) ask_for_file();
}

// Applies the action to the file that the rest of the line names, or else to the current one.
void with_named_file(void (*action)(const std::string&)) {
  action(nothing_more_typed() ? full_name(files.current) : read_rest_of_line());
  if (screen.display_mode) std::printf("\n   <<< Check for errormessages and then >>>");
}

void toggle_display_mode() {
  screen.display_mode = !screen.display_mode;
  // Lets the next clear_screen go ahead without waiting for RETURN.
  screen.read = true;
}

// The rest of the line is dropped so that it is not run as commands. Being unsigned, a byte such
// as 0xe9 prints as that and not as 0xffffffe9.
void reject(unsigned char command) {
  read_rest_of_line();
  std::printf("Unknown command: %c = 0x%x\n", command, command);
}

void carry_out(char command) {
  // Set before the action, because file_menu and toggle_display_mode set it back to true.
  screen.read = false;
  switch (command) {
    case 'f': return file_menu();
    case 'e': return with_named_file(edit_file);
    case 'p': return with_named_file(print_file);
    case 'c':
    case 'm': return compile_program();
    case 'b': return write_batch();
    case 'r': return run_program();
    case 'l': return make_listing();
    case 'y': return call_system();
    case 'd': return toggle_display_mode();
    case 'h': return help_menu();
    case '?': return help(command_list_page);
    default: return reject(command);
  }
}

void command_loop() {
  while (true) {
    if (screen.display_mode) {
      clear_screen();
      help(display_page);
    }
    std::printf("  Current file is %s\n", full_name(files.current).c_str());
    prompt_line("Command (f/e/p/c/m/b/r/y/q/d/h/o/l) or ? for help : ");
    if (look_ahead() == 'q') return;
    carry_out(read_command_char());
    // Ends quietly once a last line without a line end is used up; going on would prompt and throw
    // EndOfInput.
    if (input_used_up()) return;
  }
}

}  // namespace
}  // namespace vint

int main(int argc, char** argv) {
  try {
    // The vector starts after the program's own name.
    vint::start({argv + 1, argv + argc});
    vint::command_loop();
  } catch (const vint::EndOfInput&) {
    std::printf("\n");  // The unanswered prompt left its line open.
  } catch (const std::bad_alloc&) {
    std::printf("\n insufficient memory\n\n");
    return vint::out_of_memory;
  }
}
