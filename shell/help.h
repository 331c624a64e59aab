// The pages of the help file. A line that begins with "." and a key starts the page of that key.
#pragma once

namespace vint {

// The keys of the pages that explain no single command; those of the others are the commands.
inline constexpr char display_page = 'D';
inline constexpr char overview_page = 'H';
inline constexpr char file_menu_page = 'F';
inline constexpr char command_list_page = '?';

// Shows the page, if there is one.
void help(char key);

// Command "h".
void help_menu();

}  // namespace vint
