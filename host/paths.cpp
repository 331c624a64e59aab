#include "host/paths.h"

#include <unistd.h>

#include <climits>
#include <string_view>

namespace host {
namespace {

constexpr std::string_view tools_below_prefix = "libexec/korvex/";

// The path up to and including the separator before its last component.
std::string parent_of(const std::string& path) {
  if (path.size() < 2) return path;
  return path.substr(0, path.rfind(directory_separator, path.size() - 2) + 1);
}

// The root of the installation that the running program belongs to.
std::string prefix() {
  const std::string directory = program_directory();
  if (!directory.ends_with(tools_below_prefix)) return parent_of(directory);
  return directory.substr(0, directory.size() - tools_below_prefix.size());
}

}  // namespace

std::string program_directory() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(length > 0 ? length : 0);
  return parent_of(path);
}

std::string system_directory() { return prefix() + "lib/korvex/"; }

std::string tool_directory() { return prefix().append(tools_below_prefix); }

}  // namespace host
