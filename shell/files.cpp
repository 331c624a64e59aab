// The file table and the file menu.
#include "shell/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/process.h"
#include "shell/configuration.h"
#include "shell/console.h"
#include "shell/help.h"

namespace vint {
namespace {

// One slot for each digit.
constexpr int table_size = 10;
// A slot with an empty name is free. Slots hold copies, so a later change to files.current does
// not reach them.
std::array<File, table_size> table;

// The slot that a typed character stands for, if any.
File* slot_of(char digit) { return digit >= '0' && digit <= '9' ? &table[digit - '0'] : nullptr; }

// With prog.p on disk, "prog" and "prog.p" both become prog, a module if prog.mod exists too and
// otherwise a program. Without a source the typed form decides: "new.p" counts as a program,
// "notes.txt" as another file.
void classify_file(const std::string& typed_name) {
  const std::string name = without_extension(typed_name, configuration.source_extension);
  files.current.name = name;
  if (!file_exists(name + configuration.source_extension))
    set_current_kind(name == typed_name ? Kind::Other : Kind::Program);
  else if (file_exists(name + configuration.interface_extension))
    set_current_kind(Kind::Module);
  else
    set_current_kind(Kind::Program);
}

// Lets the user empty slots of the full table. False when further names are to be skipped instead.
bool ask_for_room() {
  std::printf("\nWarning!! Only  %d  filenames may be managed.\n", table_size);
  std::printf("You have delete some filenames or to skip further filenames.\n");
  std::printf("Enter the identification number(s) of the filename(s) to be deleted!\n");
  for (int i = 0; i < table_size; ++i) std::printf("  %1d  =  %s\n", i, table[i].name.c_str());
  std::printf("  s  =  skip further filenames\n");
  prompt_line("identification number(s)? ");
  // Each character counts by itself: "37" empties slots 3 and 7, "3s" empties 3 and then skips,
  // and blanks are passed over.
  for (const char choice : read_rest_of_line()) {
    if (choice == 's' || choice == 'S') return false;
    if (File* slot = slot_of(choice)) {
      *slot = {};
      // Any of these may name the file just dropped, so all three are forgotten; files.current
      // stays.
      files.program = files.module = files.other = "";
    }
  }
  // True even if no slot was emptied: free_table_slot searches again and, if need be, asks again.
  return true;
}

// Null when the user skips further names.
File* free_table_slot() {
  do {
    const auto slot = std::ranges::find(table, "", &File::name);
    if (slot != table.end()) return &*slot;
  } while (ask_for_room());
  return nullptr;
}

// An entry of the table is remembered under its own kind and under the kinds after it.
void select_entry(const File& entry) {
  files.current = entry;
  if (entry.kind == Kind::Program) files.program = entry.name;
  if (entry.kind != Kind::Other) files.module = entry.name;
  files.other = entry.name;
}

// An empty name means that nothing is remembered, and the current file stays. The kind is the
// caller's and is not looked up in the table.
void select_remembered(const File& file) {
  if (!file.name.empty()) files.current = file;
}

void show_choice(char key, const char* description, const File& file) {
  if (!file.name.empty())
    std::printf(" %c  =  switch to %s %s\n", key, description, full_name(file).c_str());
}

void show_choices() {
  show_choice('P', "pascal Program", {files.program, Kind::Program});
  show_choice('M', "pascal Module ", {files.module, Kind::Module});
  show_choice('O', "Other file    ", {files.other, Kind::Other});
  for (char digit = '0'; slot_of(digit); ++digit)
    show_choice(digit, "      file    ", *slot_of(digit));
  std::printf(" N  =  enter new file name\n");
}

// The character comes in lower case, so the P shown in the menu matches 'p'. What follows it on
// the line stays there and answers the next prompt.
char read_choice() {
  while (true) {
    prompt_line("File specification (p/m/o/n/h/q) or ? for help : ");
    const char choice = read_command_char();
    if (choice != '?' && choice != 'h') return choice;
    help(file_menu_page);
  }
}

}  // namespace

Files files;

std::string full_name(const File& file) {
  return file.kind == Kind::Other ? file.name : file.name + configuration.source_extension;
}

// A source "1 2 3 x.p" would read as a diagnostic, with its three integers and a blank; "./1 2 3
// x.p" does not.
std::string source_argument(const std::string& name) {
  const std::string source = name + configuration.source_extension;
  const bool begins_like_a_number = std::isdigit(static_cast<unsigned char>(source.front()));
  return begins_like_a_number ? "./" + source : host::file_argument(source);
}

// An error, reported through the code rather than thrown, leaves the name as given. A source that
// does not exist yet is no error.
std::string unit_path(const std::string& name) {
  const std::string source = name + configuration.source_extension;
  std::error_code unreadable;
  const std::filesystem::path path = std::filesystem::weakly_canonical(source, unreadable);
  return unreadable ? source : path.string();
}

bool file_exists(const std::string& name) { return std::ifstream(name).is_open(); }

std::vector<std::string> read_lines(const std::string& name) {
  std::ifstream file(name);
  std::vector<std::string> lines;
  // A file that did not open fails the first getline, so it gives the same result as an empty
  // file.
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string without_extension(const std::string& name, const std::string& extension) {
  return name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : name;
}

void set_current_kind(Kind kind) {
  files.current.kind = kind;
  if (kind == Kind::Program) files.program = files.current.name;
  if (kind == Kind::Module) files.module = files.current.name;
  if (kind == Kind::Other) files.other = files.current.name;
}

// Classifying comes first, so the file is current even when no slot is found and the result is
// false.
bool enter_file(const std::string& name) {
  classify_file(name);
  File* slot = free_table_slot();
  if (slot) *slot = files.current;
  return slot != nullptr;
}

void ask_for_file() {
  // A copy, so that an empty answer leaves the current name alone.
  std::string name = files.current.name;
  ask_value(" Filename ", name);
  if (!name.empty()) enter_file(name);
}

bool switch_to_file(const std::string& name) {
  const auto entry = std::ranges::find(table, name, &File::name);
  // Free slots have empty names, so an empty name would find one; it is refused here.
  if (entry == table.end() || name.empty()) {
    std::printf("\nFirst use the command   F N %s\n", name.c_str());
    std::printf(" or recompile %s\n", files.current.name.c_str());
    screen.read = false;
    return false;
  }
  select_entry(*entry);
  std::printf("\nCurrent file changed to %s%s\n", name.c_str(), configuration.source_extension);
  return true;
}

void file_menu() {
  // On "f 3" the line already holds the choice, and the list is not shown.
  if (nothing_more_typed()) show_choices();
  const char choice = read_choice();
  if (choice == 'q') std::printf("Current filename is  %s\n", full_name(files.current).c_str());
  if (choice == 'p') select_remembered({files.program, Kind::Program});
  if (choice == 'm') select_remembered({files.module, Kind::Module});
  if (choice == 'o') select_remembered({files.other, Kind::Other});
  if (choice == 'n') ask_for_file();
  if (const File* slot = slot_of(choice); slot && !slot->name.empty()) select_entry(*slot);
  // Spares the user the RETURN that clear_screen would ask for.
  screen.read = true;
}

}  // namespace vint
