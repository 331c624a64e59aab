/*
 * Runs commands in a scratch directory and hands back what they did as an Outcome. A run writes
 * the input to a file beside the work directory, forks, and lets the child redirect its three
 * streams to files, set up its environment and exec the command, while the parent waits and then
 * reads the output files. The build steps rest on this: compile, then link, each turning an
 * unwanted outcome into an exception that carries the program's output. The sandbox owns its
 * directory and removes it when destroyed.
 */
#include "tests/support/sandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

namespace fs = std::filesystem;

// The exit code of a program that a sanitizer stopped; their default, 1, is that of a trap.
constexpr const char* sanitizer_options = "exitcode=99";
constexpr int not_started = 127;

// Runs in the forked child, so a failure leaves through _exit, which neither runs the parent's
// exit handlers nor flushes its copied stream buffers. The permission bits count only when flags
// contain O_CREAT.
void redirect(int stream, const Path& path, int flags) {
  const int file = open(path.c_str(), flags, S_IRUSR | S_IWUSR);
  if (file < 0 || dup2(file, stream) < 0) _exit(not_started);
  close(file);
}

[[noreturn]] void become(Words command, const Path& root, const Setting& setting) {
  redirect(STDIN_FILENO, root / "in", O_RDONLY);
  redirect(STDOUT_FILENO, root / "out", O_WRONLY | O_CREAT | O_TRUNC);
  redirect(STDERR_FILENO, root / "err", O_WRONLY | O_CREAT | O_TRUNC);
  fs::current_path(root / "work");

  for (const char* name : {"KORC_SYS", "KORC_USR", "KORC_EDIT"}) unsetenv(name);
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) setenv(name, sanitizer_options, 1);
  setenv("HOME", root.c_str(), 1);
  // Comes last, so a test can override the values above or set a KORC_ variable again.
  for (const auto& [name, value] : setting.environment) setenv(name.c_str(), value.c_str(), 1);

  // execvp wants writable, null-terminated strings, hence the command taken by value; the pointers
  // stay good because its words no longer change.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The alarm survives exec, and its signal ends a program that does not handle it. Zero seconds
  // sets no limit.
  alarm(setting.seconds);
  execvp(argv[0], argv.data());
  _exit(not_started);
}

void require(bool succeeded, const std::string& step, const Outcome& outcome) {
  if (succeeded) return;
  std::ostringstream text;
  text << step << ": " << outcome;
  throw std::runtime_error(text.str());
}

void require_silence(const std::string& step, const Outcome& outcome) {
  require(outcome.status == 0 && outcome.out.empty() && outcome.err.empty(), step, outcome);
}

}  // namespace

std::string read_file(const Path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Words lines_of(const std::string& text) {
  Words lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<Path> source_files(const Path& folder, const std::string& extension) {
  std::vector<Path> files;
  for (const auto& entry : fs::recursive_directory_iterator(source_dir / folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory iteration has no specified order.
  std::ranges::sort(files);
  return files;
}

Words annotations(const std::string& source, const std::string& key) {
  const std::string opening = "{ " + key + ":";
  Words texts;
  for (size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at)) {
    at += opening.size();
    // For "{ key: 12 }" this takes " 12", and the leading blank goes below; "{ key: }" yields an
    // empty text, which is kept. Without a closing " }" the text runs to the end of the source.
    const std::string text = source.substr(at, source.find(" }", at) - at);
    texts.push_back(text.empty() ? text : text.substr(1));
  }
  return texts;
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << "\n-- output:\n"
                << outcome.out << "-- error output:\n"
                << outcome.err;
}

Sandbox::Sandbox() {
  std::string pattern = fs::temp_directory_path() / "korvex-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  root_ = pattern;
  fs::create_directory(path());
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& text) const {
  fs::create_directories(path(name).parent_path());
  std::ofstream(path(name), std::ios::binary) << text;
}

Outcome Sandbox::run(const Words& command, const Setting& setting) const {
  // The temporary stream closes at the end of this statement, so the input is complete before the
  // child opens it.
  std::ofstream(root_ / "in", std::ios::binary) << setting.input;
  const pid_t child = fork();
  if (child == 0) become(command, root_, setting);
  int status = 0;
  // Waiting before reading cannot deadlock, as output goes to files and not to pipes that could
  // fill up.
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a child");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), read_file(root_ / "out"),
          read_file(root_ / "err")};
}

Outcome Sandbox::korc(Words arguments, const Setting& setting) const {
  arguments.insert(arguments.begin(), bin_dir / "korc");
  return run(arguments, setting);
}

void Sandbox::compile(const std::string& name, Words options) const {
  options.insert(options.end(), {"-v", name});
  const Outcome analysis = korc(options);
  // Only the status counts here, since korc may print; cl below must also stay silent.
  require(analysis.status == 0, "korc " + name, analysis);
  require_silence("cl " + name,
                  run({tool_dir / "cl", "/c", "/AL", "/I" + system_dir.string(), name + ".c"}));
}

void Sandbox::link(const std::string& name) const {
  require_silence("zamb " + name, run({tool_dir / "zamb", name, system_dir / "cl_rts.lib"}));
  require_silence("link " + name, run({tool_dir / "link", "@zamb.opt"}));
}

std::string Sandbox::build(const std::string& name, const std::string& source,
                           const Words& options) const {
  write(name + ".p", source);
  compile(name, options);
  link(name);
  // The path is relative to the work directory, where run starts its commands.
  return "./" + name + ".exe";
}

}  // namespace test
