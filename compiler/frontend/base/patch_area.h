// The compiler's default names and directories: one block of its data, whose values can be
// changed in the stored program. A text in it ends at its first zero byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace korc {

struct PatchArea {
  static constexpr int directory_width = 64;
  static constexpr int name_width = 16;

  char marker[12] = "patch-area:";  // so that the block can be found in the program file
  char directory_separator[2] = "/";
  char extension_separator[2] = ".";
  // This text and "\korc\sys\" and "\korc\" stand for the system directory of the installation
  // that korc belongs to; any other is a directory, ending in its separator.
  char system_directory[directory_width] = "\\k24\\";
  char home_directory[directory_width] = "/";  // below HOME
  char environment_file[name_width] = "k24.env";
  char runtime_include[name_width] = "k24rts.i";
  char link_list[name_width] = "linkinfo";
  char help_file[name_width] = "hurd.hlp";  // no program reads it
  char environment_line_end[2] = "\n";      // ends the lines of the environment file
};

// Defined apart from its readers, so that they really read it.
extern const PatchArea patch_area;

// A field's text, which a patched field may fill to its last byte.
template <std::size_t width>
std::string_view patch_text(const char (&field)[width]) {
  return {field, std::find(field, field + width, '\0')};
}

// The separators as characters.
char directory_separator();
char extension_separator();

// The system directory that the patch area names, ending in its separator.
std::string patch_system_directory();

}  // namespace korc
