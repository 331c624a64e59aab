// Environment variables, the search for programs and quoting for sh.
#include "host/environment.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "host/paths.h"

namespace host {
namespace {

// Where programs are searched when PATH is not set.
constexpr const char* default_path = "/bin:/usr/bin";

bool is_plain(unsigned char c) {
  return std::isalnum(c) || std::string_view("_-+./:,@").find(c) != std::string_view::npos;
}

}  // namespace

std::string variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

bool set_variable(const std::string& name, const std::string& value) {
  return setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::string own_program(const std::string& name) {
  for (const std::string& directory : {tool_directory(), program_directory()})
    if (access((directory + name).c_str(), X_OK) == 0) return directory + name;
  return name;
}

std::string local_program(const std::string& file) {
  return file.starts_with(directory_separator) ? file : "./" + file;
}

std::string script_word(const std::string& text) {
  if (!text.empty() && std::ranges::all_of(text, is_plain)) return text;
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

OwnProgramsFirst::OwnProgramsFirst() : path_(variable("PATH")) {
  if (path_.empty()) path_ = default_path;
  set_variable("PATH", tool_directory() + ":" + program_directory() + ":" + path_);
}

OwnProgramsFirst::~OwnProgramsFirst() { set_variable("PATH", path_); }

}  // namespace host
