// An information file is a title line and sections, each under a header line that begins with ":".
#include "runtime/core/info.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "runtime/core/system_files.h"

namespace rts {
namespace {

void write_line(const std::string& line) { std::puts(line.c_str()); }

void write_title_and_headers(std::istream& lines) {
  std::string line;
  std::getline(lines, line);
  write_line(" " + line);
  while (std::getline(lines, line))
    if (line.starts_with(':')) write_line(line);
}

// Every section whose header begins with the topic. The line after a header is never another one.
void write_sections(std::istream& lines, std::string_view topic) {
  std::string line;
  std::getline(lines, line);
  for (bool wanted = false; std::getline(lines, line);) {
    if (line.starts_with(':')) {
      wanted = line.substr(1).starts_with(topic);
      if (!std::getline(lines, line)) return;
    }
    if (wanted) write_line(line);
  }
}

}  // namespace

void show_information(std::string_view request, std::string_view program) {
  std::string_view topic = program;
  if (request.starts_with(':')) {
    topic = request.substr(1, request.find('@') - 1);
    request.remove_prefix(1 + topic.size());
  }
  std::string file = "info.txt";
  if (request.starts_with('@')) file = request.substr(1, request.find(' ') - 1);

  const auto contents = read_system_file(file);
  std::istringstream lines(contents.value_or(""));
  if (!contents)
    std::printf("Information file \"%s\" not available.\n", file.c_str());
  else if (topic.empty())
    write_title_and_headers(lines);
  else
    write_sections(lines, topic);
}

}  // namespace rts
