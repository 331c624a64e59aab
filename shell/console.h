// The dialogue with the user: the typed line and the screen.
//
// Input is taken a line at a time and never ahead, so a child gets all that follows the line that
// started it. A prompt appears only when the line is used up: several answers may share one line.
#pragma once

#include <string>

namespace vint {

// Thrown by whatever needs a further line when there is none. It ends the shell.
struct EndOfInput {};

// Must come before any input is read.
void open_console();

// The next character of the typed line, in lower case; '\n' when the line is used up.
char look_ahead();

// Takes that character.
char read_command_char();

// Skips blanks and tabs, and tells whether that uses the line up.
bool nothing_more_typed();

// Whether the input has ended and all of it has been used: no prompt could be answered.
bool input_used_up();

// Prompts until there is something on the line.
void prompt_line(const char* prompt);

// Takes what is left of the line after any blanks and tabs.
std::string read_rest_of_line();

// Drops the rest of the line, reads the next, and tells whether it begins with the letter.
bool answer_begins_with(char letter);

// Sets the value to the rest of the line or, when that is used up, shows it and asks for a new one.
void ask_value(const char* label, std::string& value);

struct Screen {
  bool display_mode = true;  // After every command the screen is cleared for the menu.
  bool read = true;          // Nothing on it has to be read before that.
};
extern Screen screen;

// Waits for the RETURN key unless the screen has been read, then clears it.
void clear_screen();

}  // namespace vint
