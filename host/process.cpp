// Child processes through posix_spawn.
#include "host/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace host {
namespace {

constexpr int killed_by_signal = 128;

// Keeps a signal from ending this process while it lives. A handler that does nothing is used
// because, unlike an ignored signal, it is not handed down to a child.
class SignalShield {
 public:
  explicit SignalShield(int signal) : signal_(signal), previous_(std::signal(signal, [](int) {})) {}
  ~SignalShield() { std::signal(signal_, previous_); }
  SignalShield(const SignalShield&) = delete;
  SignalShield& operator=(const SignalShield&) = delete;

 private:
  int signal_;
  void (*previous_)(int);
};

Exit wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return {not_started, false};
  if (WIFEXITED(status)) return {WEXITSTATUS(status), true};
  return {killed_by_signal + WTERMSIG(status), false};
}

}  // namespace

Command words_of(std::string_view text) {
  constexpr std::string_view blanks = " \t";
  Command words;
  for (size_t start = text.find_first_not_of(blanks); start != text.npos;) {
    const size_t end = text.find_first_of(blanks, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(blanks, end);
  }
  return words;
}

void append(Command& command, const Command& arguments) {
  command.insert(command.end(), arguments.begin(), arguments.end());
}

std::string file_argument(const std::string& name) {
  return name.find_first_of("-+@") == 0 ? "./" + name : name;
}

Exit run(const Command& command) {
  if (command.empty()) return {not_started, false};
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  std::fflush(nullptr);  // What was written so far comes before the child's output.
  const SignalShield interrupt(SIGINT), quit(SIGQUIT);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return {not_started, false};
  return wait_for(child);
}

}  // namespace host
