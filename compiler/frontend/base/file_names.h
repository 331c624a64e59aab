// The names of the files that korc reads and writes, and where it looks for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korc {

// What the environment file may change.
struct FileSettings {
  std::string c = ".c", header = ".h", interface = ".mod", source = ".p", listing = ".lst";
  std::string object = ".obj";
  std::string interface_directory, include_directory;
};

inline FileSettings file_settings;

// Derives all names from the source name. Without one, the source is standard input.
void srcnames(const std::optional<std::string>& source_name);
bool source_is_stdin();

// The source's name without directory and extension.
const std::string& source_base_name();

// The path of the source, and those of the files made from it.
std::string srcfname();
std::string cfname();
std::string hfname();
std::string modfname();
std::string lstfname();
std::string objfname();
std::string linkinfoname();

// Whether the path leads to the source file, which korc never removes or overwrites.
bool is_source_file(const std::string& path);

// The path under which generated C includes the run-time header.
std::string rtsinclude();

// The places to look for the environment file, in order.
std::vector<std::string> environment_paths();

// The path of a module's interface file, or its bare name when there is none.
std::string findmodfile(const std::string& module);

// The header and the object file that go with an interface file.
std::string intfhname(const std::string& interface_path);
std::string intfobjname(const std::string& interface_path);

}  // namespace korc
