// selvo <listing> <source>
//
// Turns a full listing, which the user may have edited, back into the source. The source is
// replaced in one step, and only when its new text is completely on the disk.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "host/tools/tool.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// What the listing generator puts before every line of the source.
constexpr std::string_view margin = "  ";

constexpr mode_t new_file_mode = 0666;

// A line "!" that goes on with blanks and tabs and at least one position digit.
bool is_position_line(const std::string& line) {
  return line.starts_with('!') && line.find_first_not_of(" \t\r0123456789", 1) == line.npos &&
         line.find_first_of("0123456789") != line.npos;
}

// Whether the generator added the line. Anything else was typed by the user, "!" or not.
bool is_generated(const std::string& line) {
  static const std::regex beginning(
      R"(! ((Fatal|Check|Error|Warng| Info) at)? \d:|!\*\*\* |! Unexpected eof )"
      R"(|File errtext not found\.\r?$)");
  return is_position_line(line) ||
         std::regex_search(line, beginning, std::regex_constants::match_continuous);
}

std::string source_of(const std::string& listing) {
  std::istringstream lines(listing);
  std::string source;
  for (std::string line; std::getline(lines, line);)
    if (!is_generated(line))
      source += line.substr(line.starts_with(margin) ? margin.size() : 0) + '\n';
  return source;
}

std::optional<std::string> read_text(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::string text;
  for (char c = 0; file.get(c);) text += c;
  if (!file.eof()) return std::nullopt;
  return text;
}

// The permissions of the file, or those that a new one would get.
mode_t mode_for(const std::string& name) {
  struct stat status = {};
  if (stat(name.c_str(), &status) == 0) return status.st_mode & ALLPERMS;
  const mode_t mask = umask(0);
  umask(mask);
  return new_file_mode & ~mask;
}

bool write_and_close(int file, std::string_view text, mode_t mode) {
  for (ssize_t written = 0; !text.empty(); text.remove_prefix(written))
    if ((written = write(file, text.data(), text.size())) < 0) return false;
  return fchmod(file, mode) == 0 && fsync(file) == 0 && close(file) == 0;
}

// A source that is a symbolic link stays one: the file behind it is replaced.
void replace_file(const std::string& name, const std::string& text) {
  std::error_code missing;
  std::string target = fs::canonical(name, missing);
  if (missing) target = name;
  if (!missing && access(target.c_str(), W_OK) != 0) fail(name + " is write-protected");

  std::string draft = fs::path(target).replace_filename("selvo-XXXXXX");
  const int file = mkstemp(draft.data());
  if (file >= 0 && write_and_close(file, text, mode_for(target)) &&
      std::rename(draft.c_str(), target.c_str()) == 0)
    return;
  const std::string reason = std::strerror(errno);
  if (file >= 0) unlink(draft.c_str());
  fail("cannot write " + name + ": " + reason);
}

void rebuild(const std::string& listing_name, const std::string& source_name) {
  const std::optional<std::string> listing = read_text(listing_name);
  if (!listing) fail("cannot read " + listing_name);
  std::string source = source_of(*listing);

  // A listing ends every line, also a last one that the source left open.
  const std::string old_source = read_text(source_name).value_or("");
  if (!old_source.empty() && !old_source.ends_with('\n') && !source.empty()) source.pop_back();
  replace_file(source_name, source);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  if (argc != 3) host::fail("usage: selvo <listing> <source>");
  host::rebuild(argv[1], argv[2]);
}
