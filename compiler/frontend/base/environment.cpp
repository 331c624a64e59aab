// Reading the environment file.
#include "compiler/frontend/base/environment.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/base/patch_area.h"

namespace korc {
namespace {

// The option bytes of the "o" section, in the order in which they stand there.
using OptionByte = bool& (*)(OptionRecord&);
constexpr OptionByte option_bytes[] = {
    [](OptionRecord& o) -> bool& { return o.verbose.on; },
    [](OptionRecord& o) -> bool& { return o.listing.on; },
    [](OptionRecord& o) -> bool& { return o.warnings.on; },
    [](OptionRecord& o) -> bool& { return o.merge.on; },
    [](OptionRecord& o) -> bool& { return o.code.given; },
    [](OptionRecord& o) -> bool& { return o.code.on; },
    [](OptionRecord& o) -> bool& { return o.index_checks.on; },
    [](OptionRecord& o) -> bool& { return o.line_numbers.on; },
    [](OptionRecord& o) -> bool& { return o.dump.on; },
    [](OptionRecord& o) -> bool& { return o.terminal.on; },
    [](OptionRecord& o) -> bool& { return o.rename.on; },
    [](OptionRecord& o) -> bool& { return o.include.on; },
    [](OptionRecord& o) -> bool& { return o.source_directory.on; },
    [](OptionRecord& o) -> bool& { return o.remove_old_files; },
    [](OptionRecord& o) -> bool& { return o.ansi_prototypes; },
    [](OptionRecord& o) -> bool& { return o.reverse_link_order; },
    [](OptionRecord& o) -> bool& { return o.verbose.given; },
};

// The texts of the "e" section.
constexpr std::string FileSettings::*extensions[] = {
    &FileSettings::c,      &FileSettings::header,  &FileSettings::interface,
    &FileSettings::source, &FileSettings::listing, &FileSettings::object,
};

// A reading position in the file's bytes.
class EnvironmentReader {
 public:
  explicit EnvironmentReader(std::string bytes)
      : bytes_(std::move(bytes)), line_end_(patch_area.environment_line_end[0]) {}

  // Moves to the line that begins with the letter, past the letter. When there is none, it says so
  // and stays where it was, so that the later sections are still found.
  bool section(char letter) {
    const std::size_t start = next_;
    for (int first; (first = envline()) >= 0;)
      if (first == letter) return true;
    next_ = start;
    return false;
  }

  // The next byte on the line, if there is one.
  std::optional<unsigned char> envbyte() {
    if (next_ >= bytes_.size() || bytes_[next_] == line_end_) return std::nullopt;
    return static_cast<unsigned char>(bytes_[next_++]);
  }

  // The next text on the line, if there is one. One that the line end or the end of the file cuts
  // short is damaged, and taken as not there. A zero byte ends it, as in a C string.
  std::optional<std::string> envstring() {
    const std::optional<unsigned char> length = envbyte();
    if (!length) return std::nullopt;
    std::string text;
    for (int left = *length - 1; left > 0; --left) {
      const std::optional<unsigned char> c = envbyte();
      if (!c) return std::nullopt;
      text += static_cast<char>(*c);
    }
    return text.substr(0, text.find('\0'));
  }

 private:
  // Moves to the start of the next line and returns its first character, which it passes unless it
  // ends the line; at the end of the file it says the file is invalid and returns -1.
  int envline() {
    const std::size_t end = bytes_.find(line_end_, next_);
    if (end == std::string::npos || end + 1 >= bytes_.size()) {
      std::fputs("invalid environment file\n", stdout);
      next_ = bytes_.size();
      return -1;
    }
    next_ = end + 1;
    const char first = bytes_[next_];
    if (first != line_end_) ++next_;
    return static_cast<unsigned char>(first);
  }

  std::string bytes_;
  char line_end_;
  std::size_t next_ = 0;
};

void read_options(EnvironmentReader& reader) {
  for (const OptionByte option_byte : option_bytes) {
    const std::optional<unsigned char> value = reader.envbyte();
    if (!value) return;
    option_byte(option) = *value != 0;
  }
}

// Replaces the setting by the next text, if there is one.
void read_setting(EnvironmentReader& reader, std::string& setting) {
  if (std::optional<std::string> text = reader.envstring()) setting = std::move(*text);
}

}  // namespace

EnvironmentFile readenv() {
  EnvironmentFile file;
  std::optional<std::string> bytes;
  for (const std::string& path : environment_paths()) {
    file.path = path;
    if ((bytes = read_file(path))) break;
  }
  if (!bytes) return file;
  file.found = true;

  EnvironmentReader reader(std::move(*bytes));
  if (reader.section('o')) read_options(reader);
  if (reader.section('i')) {
    read_setting(reader, option.rename_text);
    read_setting(reader, option.include_text);
  }
  if (reader.section('e')) {
    for (std::string FileSettings::*extension : extensions)
      read_setting(reader, file_settings.*extension);
  }
  if (reader.section('p')) {
    read_setting(reader, file_settings.interface_directory);
    read_setting(reader, file_settings.include_directory);
  }
  return file;
}

}  // namespace korc
