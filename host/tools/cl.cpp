// cl [/c] [/AL] [/I<directory>]... <name>.c
//
// Compiles generated C into <name>.obj with the host's C compiler. Headers are searched in the
// given directories, the current one and the system directory.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/paths.h"
#include "host/process.h"
#include "host/tools/tool.h"

namespace host {
namespace {

constexpr std::string_view source_extension = ".c";
constexpr std::string_view include_option = "/I";

// INTEGER arithmetic wraps, and variant records are read through other types. Old-style function
// definitions are what korc writes on request; not every compiler knows the warning about them.
constexpr std::string_view dialect_options =
    "-c -std=gnu11 -fwrapv -fno-strict-aliasing "
#ifdef __x86_64__
    "-mcmodel=medium "  // Static arrays may exceed 2 GB.
#endif
    "-Wno-unknown-warning-option -Wno-deprecated-non-prototype";

struct Request {
  std::string source;
  Command include_directories;
};

// An absolute file name may begin like the include option.
bool is_include_option(const std::string& argument) {
  std::error_code ignored;
  return argument.starts_with(include_option) && argument != include_option &&
         !std::filesystem::is_regular_file(argument, ignored);
}

Request read_arguments(const Command& arguments) {
  Request request;
  for (const std::string& argument : arguments) {
    if (argument == "/c" || argument == "/AL") continue;  // There is no other way to compile.
    if (is_include_option(argument))
      request.include_directories.push_back(argument.substr(include_option.size()));
    else if (argument.ends_with(source_extension) && request.source.empty())
      request.source = argument;
    else
      fail("unexpected argument " + argument);
  }
  if (request.source.empty()) fail("usage: cl [/c] [/AL] [/I<directory>]... <name>.c");
  return request;
}

int compile(Request request) {
  const std::string object =
      request.source.substr(0, request.source.size() - source_extension.size()) + ".obj";
  remove_old_output(object);

  request.include_directories.push_back(".");
  if (const char* chosen = std::getenv("KORC_SYS")) request.include_directories.push_back(chosen);
  request.include_directories.push_back(system_directory());

  Command arguments = words_of(dialect_options);
  for (const std::string& directory : request.include_directories)
    append(arguments, {"-I", file_argument(directory)});
  arguments.push_back(file_argument(request.source));
  return run_c_compiler(arguments, object);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  return host::compile(host::read_arguments({argv + 1, argv + argc}));
}
