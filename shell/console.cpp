// Reading the user's lines and clearing the screen.
#include "shell/console.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "shell/children.h"
#include "shell/configuration.h"

namespace vint {
namespace {

// The part of the typed line that has not been used yet, without the line end.
std::string line;

// Set when the last line read was ended by the end of the input instead of a line end.
bool last_line_read = false;

void read_line() {
  std::fflush(stdout);
  line.clear();
  int c = 0;
  while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
  last_line_read = c == EOF;
  if (last_line_read && line.empty()) throw EndOfInput();
}

void wait_return() {
  std::printf("\n   <<< Press the RETURN key to continue >>>\n");
  read_line();
  line.clear();
}

}  // namespace

Screen screen;

void open_console() { std::setvbuf(stdin, nullptr, _IONBF, 0); }

char look_ahead() {
  return line.empty() ? '\n' : static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
}

char read_command_char() {
  const char c = look_ahead();
  line.erase(0, 1);
  return c;
}

bool input_used_up() { return last_line_read && nothing_more_typed(); }

bool nothing_more_typed() {
  line.erase(0, line.find_first_not_of(" \t"));
  return line.empty();
}

void prompt_line(const char* prompt) {
  while (nothing_more_typed()) {
    std::fputs(prompt, stdout);
    read_line();
  }
}

std::string read_rest_of_line() { return nothing_more_typed() ? "" : std::exchange(line, ""); }

bool answer_begins_with(char letter) {
  read_line();
  const bool begins = look_ahead() == letter;
  line.clear();  // The rest of a "yes" is not a command.
  return begins;
}

void ask_value(const char* label, std::string& value) {
  if (line.empty()) {
    if (value.empty())
      std::printf("Currently empty %s\n", label);
    else
      std::printf("Current %s is \"%s\"\n", label, value.c_str());
    std::printf("Enter new value for %s : ", label);
    read_line();
  }
  value = read_rest_of_line();
}

void clear_screen() {
  if (!screen.read) wait_return();
  if (configuration.clear_screen_command)
    run_tool(configuration.clear_screen_command, {});
  else
    std::fputs(configuration.clear_screen_text, stdout);
  screen.read = true;
}

}  // namespace vint
