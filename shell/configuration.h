// The names and switches with which the shell is fitted to its surroundings.
#pragma once

#include <string>

namespace vint {

// A text that is null is not configured. Options are split at blanks.
struct Configuration {
  static constexpr int directory_width = 64;
  static constexpr int name_width = 16;

  bool report_steps = true;         // Say of each build step whether it succeeded.
  bool judge_by_exit_code = false;  // Otherwise a step succeeds by making its output file.

  const char* clear_screen_text = "\033[2J\033[;H";
  const char* clear_screen_command = "cls";  // Used instead of the text.
  const char* compiler = "korc";
  const char* editor = nullptr;  // Goes before KORC_EDIT.
  const char* set_command = "export";
  const char* assignment_sign = "=";
  const char* start_up_file = "~/.profile";
  const char* c_compiler = "cl";
  const char* c_options = "/c /AL";
  const char* include_option = "/I";
  const char* c_separator = " ";  // Follows the name of the C file.
  const char* linker = "link";
  const char* batch_program_option = nullptr;  // Names the program in the batch file's link line.
  const char* batch_link_text = "";
  const char* linker_options = "/st:4096/se:256";
  const char* error_lister = "quen";
  const char* full_lister = "tabrixo";
  const char* print_command = "print";
  const char* source_rebuilder = "selvo";
  const char* interpreter = "command";
  const char* interpreter_exit = "exit";

  char system_directory[directory_width] = "";  // Empty: that of the installation.
  char link_list[name_width] = "linkinfo";
  char batch_file[name_width] = "zamb.bat";
  char response_file[name_width] = "zamb.opt";
  char help_file[name_width] = "vint.hlp";

  const char* source_extension = ".p";
  const char* c_extension = ".c";
  const char* interface_extension = ".mod";
  const char* listing_extension = ".lst";
  const char* library_extension = ".lib";
  const char* object_extension = ".obj";
  const char* program_extension = ".exe";
  const char* no_object_extension = ".0";  // Marks a module that has no object file.
  const char* saved_extension = ".sav";

  int help_page_length = 24;
};

// One block of data, whose values can be changed in the stored program.
extern const Configuration configuration;

// The configured system directory, or else the installation's.
std::string default_system_directory();

// KORC_SYS, or else the default.
std::string system_directory();

}  // namespace vint
