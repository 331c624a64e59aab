// Complaints and the call of the C compiler, for the auxiliary programs.
#include "host/tools/tool.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/environment.h"

namespace host {
namespace {

Command c_compiler() {
  const Command command = words_of(variable("CC"));
  return command.empty() ? Command{"cc"} : command;
}

}  // namespace

void fail(const std::string& complaint) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, complaint.c_str());
  std::exit(EXIT_FAILURE);
}

void remove_old_output(const std::string& name) {
  if (unlink(name.c_str()) != 0 && errno != ENOENT)
    fail("cannot remove " + name + ": " + std::strerror(errno));
}

int run_c_compiler(const Command& arguments, const std::string& output) {
  Command command = c_compiler();
  append(command, words_of(KORVEX_PROGRAM_FLAGS));
  append(command, {"-o", file_argument(output)});
  append(command, arguments);
  const int code = run(command).code;
  if (code == not_started) fail("cannot start the C compiler " + command.front());
  if (code != 0) remove_old_output(output);
  return code;
}

}  // namespace host
