// Runs a part of korc in a child process, as korc itself would run: in the sandbox's directory,
// with fresh settings, to its own exit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "tests/support/sandbox.h"

namespace test {

inline Outcome in_child(const Sandbox& box, const std::function<void()>& body) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(err), STDERR_FILENO);
    std::filesystem::current_path(box.path());
    for (const char* name : {"KORC_SYS", "KORC_USR"}) unsetenv(name);
    setenv("HOME", box.path().c_str(), 1);
    korc::option = {};
    korc::file_settings = {};
    body();
    std::fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome;
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  std::rewind(out);
  std::rewind(err);
  outcome.out = korc::read_stream(out);
  outcome.err = korc::read_stream(err);
  std::fclose(out);
  std::fclose(err);
  return outcome;
}

// The status that a negative exit code leaves.
constexpr int status_of(int code) { return code & 0xff; }

}  // namespace test
