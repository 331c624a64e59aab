// The files that the shell keeps in mind: the current one, the last of each kind, and a table.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vint {

enum class Kind { Program, Module, Other };

struct File {
  std::string name;  // Without the source extension for a program or a module; empty for none.
  Kind kind = Kind::Other;
};

struct Files {
  File current;
  std::string program, module, other;  // Empty when none is remembered.
  // The units whose source was copied since the shell started or since their last good
  // compilation, known by unit_path: each keeps its first copy until then.
  std::set<std::string> saved_sources;
};
extern Files files;

// The name with the extension that its kind gives it.
std::string full_name(const File& file);

// The unit's source as korc is given it, and so as errmess names it: in a form that no program
// takes for an option, and that the listing generators cannot take for a diagnostic.
std::string source_argument(const std::string& name);

// The path of the unit's source, the same whatever name leads to it.
std::string unit_path(const std::string& name);

// Whether the file opens for reading.
bool file_exists(const std::string& name);

// The lines of a file; none when it cannot be read.
std::vector<std::string> read_lines(const std::string& name);

// The name without the extension, if it has that one.
std::string without_extension(const std::string& name, const std::string& extension);

// Gives the current file a kind, and remembers it as the last one of that kind.
void set_current_kind(Kind kind);

// Makes the file current and enters it in the table. False when the user skips further names.
bool enter_file(const std::string& name);

// Asks for a name and enters it.
void ask_for_file();

// Makes the table's entry of that name current, or tells the user that there is none.
bool switch_to_file(const std::string& name);

// Command "f".
void file_menu();

}  // namespace vint
