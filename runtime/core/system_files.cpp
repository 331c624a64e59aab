// The places in which installed data files are looked for.
#include "runtime/core/system_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/paths.h"
#include "runtime/core/trace.h"

namespace rts {
namespace {

using Directory = std::optional<std::string>;

// A variable that is set but empty gives an empty string, not nullopt, so its place is still
// searched.
Directory from_environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? Directory(value) : std::nullopt;
}

// A program in the bin/ of an installation uses that one, wherever it has been moved.
Directory system_directory() {
  const std::string own = host::system_directory();
  std::error_code ignored;
  // The error_code overload reports no error by exception: a check that fails counts as absent and
  // leads to b_sysd.
  return std::filesystem::exists(own + message_file, ignored) ? own : b_sysd;
}

// Without HOME this place repeats the system directory, so a file found there is reported with
// level 50, not 10.
Directory home_directory() {
  const Directory home = from_environment("HOME");
  return home ? *home + "/korc/sys/" : system_directory();
}

struct Place {
  a_intg level;
  Directory (*directory)();  // put directly before the name
};
// The levels must fall from first to last: search takes the first match, and read_system_file uses
// places[0].level to admit every place.
constexpr Place places[] = {
    {90, [] { return Directory(""); }},
    {60, [] { return from_environment("KORC_USR"); }},
    {50, home_directory},
    {20, [] { return from_environment("KORC_SYS"); }},
    {10, system_directory},
};

struct Found {
  std::FILE* stream = nullptr;
  a_intg level = 0;
};

Found search(std::string_view name, a_intg level) {
  const Frame frame("b_ok24");
  for (const Place& place : places) {
    // A place above the level is treated like an unset variable. Level 50, for example, passes
    // over 90 and 60 and begins with the home directory.
    Directory path = place.level <= level ? place.directory() : std::nullopt;
    std::error_code ignored;
    // The name is appended to path itself, with no separator, so a directory has to bring its own
    // final "/". Directories are passed over because fopen can succeed on one when it only reads.
    if (!path || std::filesystem::is_directory(path->append(name), ignored)) continue;
    if (std::FILE* stream = std::fopen(path->c_str(), "r")) return {stream, place.level};
  }
  return {};
}

}  // namespace

a_intg b_ok24(f_text* f, std::string_view name, a_intg level) {
  const Found found = search(name, level);
  f->stream = found.stream;
  f->bound = f->reading = found.stream != nullptr;
  f->eof = f->eoln = f->failed = found.stream == nullptr;
  f->writing = f->console_input = f->console_output = f->temporary = false;
  // copy returns the number of characters stored, at most one less than the buffer, so the
  // terminator fits and a longer name is cut.
  if (found.stream) f->name[name.copy(f->name, sizeof f->name - 1)] = '\0';
  return found.level;
}

std::optional<std::string> read_system_file(std::string_view name) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(search(name, places[0].level).stream,
                                                               std::fclose);
  if (!stream) return std::nullopt;
  std::string contents;
  // A "\r" already stored is removed when "\n" follows, so "a\r\n" becomes "a\n" while a lone "\r"
  // stays.
  for (int c; (c = std::getc(stream.get())) != EOF; contents += char(c))
    if (c == '\n' && contents.ends_with('\r')) contents.pop_back();
  return contents;
}

}  // namespace rts
