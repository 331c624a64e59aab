#include "host/paths.h"

#include <unistd.h>

#include <climits>

namespace host {
namespace {

// The path up to and including the separator before its last component.
std::string parent_of(const std::string& path) {
  if (path.size() < 2) return path;
  return path.substr(0, path.rfind(directory_separator, path.size() - 2) + 1);
}

}  // namespace

std::string program_directory() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(length > 0 ? length : 0);
  return parent_of(path);
}

std::string system_directory() { return parent_of(program_directory()) + "lib/korvex/"; }

std::string tool_directory() { return parent_of(program_directory()) + "libexec/korvex/"; }

}  // namespace host
