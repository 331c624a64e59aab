// Finding and showing help pages.
#include "shell/help.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "shell/configuration.h"
#include "shell/console.h"
#include "shell/files.h"

namespace vint {
namespace {

using Section = std::span<const std::string>;

constexpr char section_mark = '.';

// The lines of the help file, once it has been found.
std::vector<std::string> help_lines;

// The working directory goes before the chosen system directory, and that before the default. No
// separator is inserted, so the directory's text has to end with one.
void open_help_file() {
  std::string path = configuration.help_file;
  if (file_exists(path))
    std::printf("Local help file found. \n");
  else if (file_exists(system_directory() + path))
    path = system_directory() + path;
  else
    path = default_system_directory() + path;
  // help_lines then stays empty, so the next call of help searches again.
  if (!file_exists(path)) std::printf("Help file %s not found.\n", path.c_str());
  help_lines = read_lines(path);
}

// Key 'F' finds the line beginning ".F"; case counts. The page runs to the next line with a
// leading '.' or to the end of the file. The span points into help_lines; an unknown key gives an
// empty one.
Section find_help_section(char key) {
  const auto find_line = [](auto from, const std::string& beginning) {
    return std::find_if(from, help_lines.end(),
                        [&](const std::string& line) { return line.starts_with(beginning); });
  };
  const auto heading = find_line(help_lines.begin(), {section_mark, key});
  if (heading == help_lines.end()) return {};
  return {heading + 1, find_line(heading + 1, {section_mark})};
}

void show_help_section(Section section) {
  for (size_t shown = 0; shown < section.size(); ++shown) {
    if (shown > 0 && shown % configuration.help_page_length == 0) {
      std::printf(" <<< Press the RETURN key to continue  or  q RETURN to quit >>>\n");
      if (answer_begins_with('q')) return;
    }
    std::printf("%s\n", section[shown].c_str());
  }
}

}  // namespace

void help(char key) {
  if (help_lines.empty()) open_help_file();
  show_help_section(find_help_section(key));
  screen.read = false;
}

void help_menu() {
  if (nothing_more_typed()) help(overview_page);
  char topic = 0;
  do {
    prompt_line("Help on (f/e/p/c/m/b/r/y/q/h/o/l) or ? for help : ");
    topic = read_command_char();
    // Topics arrive in lower case, so '?' has to be turned into the key 'H' here.
    help(topic == '?' ? overview_page : topic);
  } while (topic == '?');
  std::printf("\nNow you are back in the main menu.\n");
}

}  // namespace vint
