// The books on open output streams and temporary files. They hold copies of the names and never
// point to a file variable, which may be gone long before the program ends.
#include "runtime/text/streams.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

namespace rts {
namespace {

constexpr int temporary_names = 100'000;

struct Output {
  std::FILE* stream;
  std::string name;
  bool reported = false;
};

class Books {
 public:
  ~Books();  // runs when the program ends

  std::vector<Output> outputs{{stdout, "standard output"}, {stderr, "standard error"}};
  std::vector<std::string> temporaries;
};
Books books;

auto find_output(std::FILE* stream) {
  return std::find_if(books.outputs.begin(), books.outputs.end(),
                      [stream](const Output& output) { return output.stream == stream; });
}

bool is_console(const std::FILE* stream) {
  return stream == stdin || stream == stdout || stream == stderr;
}

// Ends the use of a stream. Tells whether output was lost that nobody has been told of.
bool finish(const Output& output) {
  const bool failed_before = std::ferror(output.stream);
  const int status =
      is_console(output.stream) ? std::fflush(output.stream) : std::fclose(output.stream);
  return (failed_before || status != 0) && !output.reported;
}

// A trap that stops the program would call exit a second time, so this one only reports. Lost
// reports and traces do not count: there is no one left to tell.
Books::~Books() {
  constexpr Trap report_only =
      Trap::File | Trap::TraceBack | Trap::Explain | Trap::Dump | Trap::Continue;
  bool failed = false;
  for (const Output& output : outputs) {
    if (output.stream == stderr || !finish(output)) continue;
    raise(report_only, {Message::WriteFailed, output.name.c_str()});
    failed = true;
  }
  for (const std::string& name : temporaries) std::remove(name.c_str());
  if (failed) std::_Exit(EXIT_FAILURE);
}

std::FILE* open_and_record(const char* name, const char* mode) {
  std::FILE* const stream = std::fopen(name, mode);
  if (stream) books.outputs.push_back({stream, name});
  return stream;
}

std::string next_temporary_name() {
  static int counter = 0;
  std::string name = std::to_string(temporary_names + counter);
  name.front() = 't';  // in place of the 1 that kept the leading zeros
  counter = (counter + 1) % temporary_names;
  return name;
}

}  // namespace

std::FILE* open_input(const char* name) {
  struct stat status;
  if (stat(name, &status) == 0 && S_ISDIR(status.st_mode)) return nullptr;
  return std::fopen(name, "r");
}

std::FILE* open_output(const char* name) { return open_and_record(name, "w"); }

std::FILE* b_tmpf(std::string& name) {
  const Frame frame("b_tmpf");
  for (int tries = 0; tries < temporary_names; ++tries) {
    name = next_temporary_name();
    if (std::FILE* const stream = open_and_record(name.c_str(), "wx")) {
      books.temporaries.push_back(name);
      return stream;
    }
    if (errno != EEXIST) break;
  }
  return nullptr;
}

void remove_temporary(const char* name) {
  if (std::erase(books.temporaries, name) > 0) std::remove(name);
}

void close_stream(std::FILE* stream) {
  if (is_console(stream)) return;
  const auto entry = find_output(stream);
  if (entry == books.outputs.end()) {
    std::fclose(stream);
    return;
  }
  const Output output = std::move(*entry);
  books.outputs.erase(entry);
  if (finish(output)) raise(Trap::File, {Message::WriteFailed, output.name.c_str()});
}

void report_lost_output(std::FILE* stream) {
  Output& output = *find_output(stream);
  output.reported = true;
  raise(Trap::File, {Message::WriteFailed, output.name.c_str()});
}

}  // namespace rts
