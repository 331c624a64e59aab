// A scratch directory in which a test runs the built system as a user would.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace test {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

inline const Path source_dir = KORVEX_SOURCE_DIR;
inline const Path bin_dir = KORVEX_PREFIX "/bin";
inline const Path system_dir = KORVEX_PREFIX "/lib/korvex";
inline const Path tool_dir = KORVEX_PREFIX "/libexec/korvex";

std::string read_file(const Path& path);
Words lines_of(const std::string& text);

// The files with that extension in and below a folder of the source tree, sorted.
std::vector<Path> source_files(const Path& folder, const std::string& extension);

// The texts of all comments "{ key: text }" in a dialect source, in order.
Words annotations(const std::string& source, const std::string& key);

// How a program ended. A signal, the one for a time-out included, gives its negated number.
struct Outcome {
  int status = 0;
  std::string out, err;
};
std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// What a program is given. The KORC_ variables are unset and HOME is the sandbox.
struct Setting {
  std::string input = {};
  std::map<std::string, std::string> environment = {};
  unsigned seconds = 300;
};

class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  Path path(const std::string& name = "") const { return root_ / "work" / name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  std::string read(const std::string& name) const { return read_file(path(name)); }
  void write(const std::string& name, const std::string& text) const;

  // Runs a command in the directory and waits for it.
  Outcome run(const Words& command, const Setting& setting = {}) const;
  Outcome korc(Words arguments, const Setting& setting = {}) const;

  // The steps from <name>.p to <name>.exe. A tool that fails, or a C compiler that says a word,
  // throws and so fails the test.
  void compile(const std::string& name, Words options = {}) const;
  void link(const std::string& name) const;

  // Writes the source as <name>.p, compiles and links it, and returns the command that runs it.
  std::string build(const std::string& name, const std::string& source,
                    const Words& options = {}) const;

 private:
  Path root_;
};

}  // namespace test
