// The message texts of the diagnostics: one for every number the compiler declares, in the format
// the listing generators read, and small enough for the error report's buffer.
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "tests/support/sandbox.h"

namespace test {
namespace {

// The error report keeps all messages, and then the texts recorded with the diagnostics, in one
// buffer of this many characters; each message takes its text and three characters more, and two
// mark the end of the messages.
constexpr std::size_t buffer_size = 20000;
// What must stay free for the recorded texts: names, types and file names of a few hundred
// diagnostics.
constexpr std::size_t room_for_insertions = 6000;

struct Messages {
  std::map<int, std::string> texts;
  std::vector<std::string> faults;  // lines that do not read as a message
};

bool is_comment(const std::string& line) {
  return line.empty() || std::string("{/!;").find(line[0]) != std::string::npos;
}

Messages read_messages(const std::string& file) {
  Messages messages;
  const std::regex message(R"(([0-9]+) +([^ ].*))");
  for (const std::string& line : lines_of(file)) {
    if (is_comment(line)) continue;
    std::smatch parts;
    if (!std::regex_match(line, parts, message) ||
        !messages.texts.emplace(std::stoi(parts[1]), parts[2]).second)
      messages.faults.push_back(line);
  }
  return messages;
}

std::set<int> declared_numbers() {
  const std::string header = read_file(source_dir / "compiler/frontend/base/diagnostic_numbers.h");
  const std::regex enumerator(R"(\b[A-Z][A-Za-z]* = ([0-9]+),)");
  std::set<int> numbers;
  for (std::sregex_iterator at(header.begin(), header.end(), enumerator), end; at != end; ++at)
    numbers.insert(std::stoi((*at)[1]));
  return numbers;
}

TEST(Errtext, EveryDeclaredNumberHasAText) {
  const Messages messages = read_messages(read_file(source_dir / "lister/errtext"));
  EXPECT_THAT(messages.faults, testing::IsEmpty()) << "malformed or repeated";
  const std::set<int> numbers = declared_numbers();
  ASSERT_GT(numbers.size(), 200u) << "the header no longer reads as expected";
  for (const int number : numbers) EXPECT_TRUE(messages.texts.contains(number)) << number;
}

TEST(Errtext, TheTextsFitTheBufferOfTheErrorReport) {
  const Messages messages = read_messages(read_file(source_dir / "lister/errtext"));
  std::size_t size = 2;
  for (const auto& [number, text] : messages.texts) {
    EXPECT_LT(number, 65535) << "kept in two bytes, below the end mark";
    EXPECT_LE(text.size(), 255u) << number << ": its length is kept in one byte";
    size += 3 + text.size();
  }
  EXPECT_LE(size + room_for_insertions, buffer_size);
}

TEST(Errtext, TheSystemDirectoryHoldsTheSameFile) {
  EXPECT_EQ(read_file(system_dir / "errtext"), read_file(source_dir / "lister/errtext"));
}

}  // namespace
}  // namespace test
