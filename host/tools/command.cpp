// command
//
// Becomes the user's command interpreter: SHELL, else /bin/sh.
#include <unistd.h>

#include <string>

#include "host/environment.h"
#include "host/tools/tool.h"

int main() {
  std::string shell = host::variable("SHELL");
  if (shell.empty()) shell = "/bin/sh";
  execlp(shell.c_str(), shell.c_str(), nullptr);
  host::fail("cannot start " + shell);
}
