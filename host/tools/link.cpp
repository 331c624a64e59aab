// link [@<response file>] [<options>]
//
// Links <name>.exe with the host's C compiler, as the response file (zamb.opt unless another is
// named; its format is in host/response.h) says.
//
// The options (/st: for the stack, /se: for segments) ask for what every program gets anyway.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/paths.h"
#include "host/process.h"
#include "host/response.h"
#include "host/tools/tool.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string response_file(const Command& arguments) {
  std::string name = default_response_file;
  for (const std::string& argument : arguments) {
    if (argument.starts_with('@'))
      name = argument.substr(1);
    else if (!argument.starts_with("/st:") && !argument.starts_with("/se:"))
      fail("unexpected argument " + argument);
  }
  return name;
}

// Takes the continuation mark off the line and tells whether there was one.
bool continues(std::string& line) {
  if (!line.ends_with(response_continuation)) return false;
  line.pop_back();
  return true;
}

// A name may itself end in "+", so the objects are told from the program by their place.
Response read_response(const std::string& name) {
  std::ifstream file(name);
  if (!file) fail("cannot read " + name);
  Response response;
  std::string line;
  while (std::getline(file, line) && !line.empty()) response.objects.push_back(line);
  if (response.objects.size() < 2) fail(name + " does not name an object file and a program");
  response.program = response.objects.back();
  response.objects.pop_back();
  std::for_each(response.objects.begin(), response.objects.end() - 1, continues);

  for (bool more = true; more && std::getline(file, line) && !line.empty();) {
    more = continues(line);
    response.libraries.push_back(line);
  }
  return response;
}

std::string object_file(const std::string& name) {
  std::error_code ignored;
  const bool complete = name.ends_with(".obj") && !fs::exists(name + ".obj", ignored);
  return complete ? name : name + ".obj";
}

// Every character that could mean something to C, trigraphs included, is written in octal.
std::string c_string(const std::string& text) {
  std::string literal = "\"";
  for (const unsigned char c : text) {
    char octal[sizeof "\\377"];
    std::snprintf(octal, sizeof octal, "\\%03o", c);
    literal += std::isalnum(c) || c == directory_separator ? std::string(1, c) : octal;
  }
  return literal + '"';
}

// The absolute directory of the run-time library, where the program will find its messages.
std::string library_directory(const Response& response) {
  for (const fs::path library : response.libraries)
    if (library.string().ends_with("cl_rts.lib"))
      return (fs::absolute(library).parent_path() / "").string();
  return system_directory();
}

int link_program(const Response& response) {
  const std::string executable = response.program + ".exe";
  remove_old_output(executable);

  Command arguments = {"-DSYSTEM_DIRECTORY=" + c_string(library_directory(response)),
                       tool_directory() + "program_start.c"};
  for (const std::string& name : response.objects)
    arguments.push_back(file_argument(object_file(name)));
  for (const std::string& name : response.libraries) arguments.push_back(file_argument(name));
  append(arguments, {"-lstdc++", "-lm"});
#ifdef __x86_64__
  // Objects of the medium model, as cl makes them, may need text relocations in a position-
  // independent executable: clang's do.
  arguments.push_back("-no-pie");
#endif
  append(arguments, words_of(KORVEX_LINK_FLAGS));
  return run_c_compiler(arguments, executable);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  return host::link_program(host::read_response(host::response_file({argv + 1, argv + argc})));
}
