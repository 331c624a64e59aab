// The names of the files made from the source, and the search paths of the environment file and
// of interface files.
#include "compiler/frontend/base/file_names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "compiler/frontend/base/names.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/base/patch_area.h"

namespace korc {
namespace {

// The value of an environment variable; empty when it is not set.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The name that the source is given when it is read from standard input.
constexpr char stdin_name[] = "dummy";

struct SourceNames {
  bool from_stdin = true;
  std::string directory = {};  // with its separator; empty for the current directory
  std::string base = {};       // without directory and extension
  std::string extension = {};  // that of sources, which srcfname puts back
};

SourceNames source = {.base = stdin_name, .extension = ".p"};

// The base name with an extension, beside the source under option s, else in the current
// directory.
std::string output_name(const std::string& extension) {
  const std::string name = source.base + extension;
  return option.source_directory.on ? source.directory + name : name;
}

// The places after the current directory that every search goes through: KORC_USR, the home
// directory below HOME (alone when HOME is not set), KORC_SYS and the system directory. Each is put
// directly before the file name.
std::vector<std::string> common_places() {
  std::vector<std::string> places;
  const std::string user = variable("KORC_USR");
  if (!user.empty()) places.push_back(user);
  places.push_back(variable("HOME") + std::string(patch_text(patch_area.home_directory)));
  const std::string system = variable("KORC_SYS");
  if (!system.empty()) places.push_back(system);
  places.push_back(patch_system_directory());
  return places;
}

// Whether a file can be opened there for reading.
bool opens(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return false;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// The interface path without its extension.
std::string interface_stem(const std::string& interface_path) {
  const std::string& extension = file_settings.interface;
  if (!interface_path.ends_with(extension)) return interface_path;
  return interface_path.substr(0, interface_path.size() - extension.size());
}

}  // namespace

void srcnames(const std::optional<std::string>& source_name) {
  if (!source_name) {
    std::fputs("Reading source from stdin, output is \"dummy\".\n", stderr);
    option.merge.on = false;
    source = {.from_stdin = true, .base = stdin_name, .extension = file_settings.source};
    return;
  }
  source = {.from_stdin = false, .base = *source_name, .extension = file_settings.source};
  const std::size_t last_separator = source.base.rfind(directory_separator());
  if (last_separator != std::string::npos) {
    source.directory = source.base.substr(0, last_separator + 1);
    source.base.erase(0, last_separator + 1);
  }
  // prog.p has the base prog; prog and prog.pas are read as prog.p and prog.pas.p.
  const std::size_t dot = source.base.rfind(extension_separator());
  if (dot != std::string::npos && source.base.substr(dot) == file_settings.source)
    source.base.erase(dot);
}

bool source_is_stdin() { return source.from_stdin; }

const std::string& source_base_name() { return source.base; }

std::string srcfname() { return source.directory + source.base + source.extension; }
std::string cfname() { return output_name(file_settings.c); }
std::string hfname() { return output_name(file_settings.header); }
std::string modfname() { return output_name(file_settings.interface); }
std::string lstfname() { return output_name(file_settings.listing); }
std::string objfname() { return output_name(file_settings.object); }
std::string linkinfoname() { return std::string(patch_text(patch_area.link_list)); }

bool is_source_file(const std::string& path) {
  if (source.from_stdin || path.empty()) return false;
  namespace fs = std::filesystem;
  const fs::path source_path = srcfname();
  std::error_code error;
  if (fs::equivalent(path, source_path, error)) return true;
  // Neither need exist yet; then the names must not lead to the same place.
  return fs::absolute(path, error).lexically_normal() ==
         fs::absolute(source_path, error).lexically_normal();
}

std::string rtsinclude() {
  return file_settings.include_directory + std::string(patch_text(patch_area.runtime_include));
}

std::vector<std::string> environment_paths() {
  const std::string name(patch_text(patch_area.environment_file));
  std::vector<std::string> paths = {name};
  for (const std::string& place : common_places()) paths.push_back(place + name);
  return paths;
}

std::string findmodfile(const std::string& module) {
  std::vector<std::string> places = {"", source.directory, file_settings.interface_directory};
  std::ranges::copy(common_places(), std::back_inserter(places));
  // A module is looked for as the USE clause spells it, then in small letters.
  for (const std::string& spelling : {module, lower_case(module)}) {
    const std::string name = spelling + file_settings.interface;
    for (const std::string& place : places)
      if (opens(place + name)) return place + name;
  }
  return module + file_settings.interface;
}

std::string intfhname(const std::string& interface_path) {
  return interface_stem(interface_path) + file_settings.header;
}

std::string intfobjname(const std::string& interface_path) {
  return interface_stem(interface_path) + file_settings.object;
}

}  // namespace korc
