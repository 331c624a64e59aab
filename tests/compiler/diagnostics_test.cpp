// Compiles every dialect source below sources/ and compares the diagnostics that korc records in
// errmess with those the source announces in its comments, one comment per diagnostic:
//
//   { error: 1213 at 5:12 }        number 1000 and above, at line 5, column 12
//   { warning: 101 at 3:1 }        number 100 to 999
//   { info: 12 at 7:20 }           number below 100
//   { error: 8004 at 2:3 text 38 } the same, and errmess must hold this text with it
//   { module: name }               sources/modules/name.p is compiled first, and must give the
//                                  diagnostics that it announces in the same way: most none
//   { file: name }                 sources/files/name is put beside the source, for $I
//
// A diagnostic that is announced but missing fails, and so does one that is not announced. A
// source without announcements must leave no diagnostic at all. Columns are those korc counts:
// characters from the start of the line, a tab counting one, and 255 for any further right.
//
// The same sources, mutated at random, must never crash korc or make it hang; and a body of
// statements must take time in proportion to its length.
#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <regex>
#include <sstream>

#include "tests/support/sandbox.h"

namespace test {
namespace {

const Path sources_dir = "tests/compiler/sources";

struct Diagnostic {
  int number = 0, line = 0, column = 0;
  std::string text;  // compared only when the announcement gives one
  bool operator==(const Diagnostic&) const = default;
  // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
  auto operator<=>(const Diagnostic&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::ostream& operator<<(std::ostream& stream, const Diagnostic& d) {
  stream << d.number << " at " << d.line << ":" << d.column;
  return d.text.empty() ? stream : stream << " text " << d.text;
}

std::vector<Path> dialect_sources() {
  std::vector<Path> sources;
  for (const Path& source : source_files(sources_dir, ".p"))
    if (source.parent_path().filename() != "modules") sources.push_back(source);
  return sources;
}

// The class that a number belongs to, as the announcement must name it.
std::string class_of(int number) {
  return number >= 1000 ? "error" : number >= 100 ? "warning" : "info";
}

std::vector<Diagnostic> announced(const std::string& source) {
  const std::regex form(R"(([0-9]+) at ([0-9]+):([0-9]+)(?: text (.*))?)");
  std::vector<Diagnostic> all;
  for (const std::string key : {"error", "warning", "info"}) {
    for (const std::string& announcement : annotations(source, key)) {
      std::smatch parts;
      if (!std::regex_match(announcement, parts, form)) {
        ADD_FAILURE() << "cannot read the announcement \"" << announcement << "\"";
        continue;
      }
      const Diagnostic diagnostic{std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3]),
                                  parts[4]};
      EXPECT_EQ(class_of(diagnostic.number), key) << "announced as " << key << ": " << diagnostic;
      all.push_back(diagnostic);
    }
  }
  return all;
}

// The diagnostics of errmess, after its first line, the source's name.
std::vector<Diagnostic> recorded(const Sandbox& box) {
  std::vector<Diagnostic> all;
  if (!box.exists("errmess")) return all;
  const Words lines = lines_of(box.read("errmess"));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream line(lines[i]);
    Diagnostic diagnostic;
    line >> diagnostic.number >> diagnostic.line >> diagnostic.column;
    EXPECT_FALSE(line.fail()) << "errmess line " << i + 1 << ": " << lines[i];
    if (line.get() == ' ') std::getline(line, diagnostic.text);
    all.push_back(diagnostic);
  }
  return all;
}

// Puts the files and modules that the source names into the sandbox, and compiles the modules.
void prepare(const Sandbox& box, const std::string& source) {
  for (const std::string& file : annotations(source, "file"))
    box.write(file, read_file(source_dir / sources_dir / "files" / file));
  for (const std::string& module : annotations(source, "module")) {
    const std::string module_source =
        read_file(source_dir / sources_dir / "modules" / (module + ".p"));
    box.write(module + ".p", module_source);
    const Outcome outcome = box.korc({module + ".p"}, {.seconds = 60});
    EXPECT_GE(outcome.status, 0) << "korc " << module << ": " << outcome;
    std::vector<Diagnostic> expected = announced(module_source);
    std::vector<Diagnostic> actual = recorded(box);
    for (Diagnostic& diagnostic : actual) diagnostic.text.clear();
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    EXPECT_EQ(actual, expected) << "module " << module;
  }
}

std::string case_name(const testing::TestParamInfo<Path>& info) {
  const std::string folder = info.param.parent_path().filename().string();
  std::string name = (folder == "sources" ? "" : folder + "_") + info.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class Diagnostics : public testing::TestWithParam<Path> {};

TEST_P(Diagnostics, AreThoseTheSourceAnnounces) {
  const std::string source = read_file(GetParam());
  const Sandbox box;
  prepare(box, source);
  const std::string name = GetParam().filename().string();
  box.write(name, source);
  const Outcome outcome = box.korc({name}, {.seconds = 60});
  ASSERT_GE(outcome.status, 0) << "korc ended by a signal: " << outcome;

  std::vector<Diagnostic> expected = announced(source);
  std::vector<Diagnostic> actual = recorded(box);
  // A text is compared only where the announcement gives one.
  for (Diagnostic& diagnostic : actual) {
    const bool text_announced = std::ranges::any_of(expected, [&](const Diagnostic& e) {
      return e.number == diagnostic.number && e.line == diagnostic.line &&
             e.column == diagnostic.column && !e.text.empty();
    });
    if (!text_announced) diagnostic.text.clear();
  }
  std::ranges::sort(expected);
  std::ranges::sort(actual);
  EXPECT_EQ(actual, expected) << outcome;

  const bool errors =
      std::ranges::any_of(expected, [](const Diagnostic& d) { return d.number >= 1000; });
  if (errors) {
    EXPECT_NE(outcome.status, 0) << "errors were found, yet korc succeeded";
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, Diagnostics, testing::ValuesIn(dialect_sources()), case_name);

// A sanitizer's report, which korc's own messages never contain.
bool sanitizer_spoke(const Outcome& outcome) {
  return outcome.err.find("Sanitizer") != std::string::npos ||
         outcome.err.find("runtime error:") != std::string::npos;
}

// The source in pieces: words, numbers, strings, and single characters.
Words tokens_of(const std::string& source) {
  const std::regex token(R"([A-Za-z_][A-Za-z_0-9]*|[0-9]+|'[^'\n]*'|\{[^}]*\}|\s+|.)");
  Words tokens;
  for (std::sregex_iterator at(source.begin(), source.end(), token), end; at != end; ++at)
    tokens.push_back(at->str());
  return tokens;
}

std::string joined(const Words& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += token;
  return text;
}

// One random damage to the source.
std::string mutated(const std::string& source, std::mt19937& random) {
  const auto below = [&](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  Words tokens = tokens_of(source);
  std::string text = source;
  switch (below(6)) {
    case 0:  // truncated
      return text.substr(0, below(text.size() + 1));
    case 1:  // a token deleted
      if (!tokens.empty()) tokens.erase(tokens.begin() + below(tokens.size()));
      return joined(tokens);
    case 2:  // a token duplicated
      if (!tokens.empty()) {
        const std::size_t at = below(tokens.size());
        tokens.insert(tokens.begin() + at, tokens[at]);
      }
      return joined(tokens);
    case 3:  // two tokens swapped
      if (!tokens.empty()) std::swap(tokens[below(tokens.size())], tokens[below(tokens.size())]);
      return joined(tokens);
    case 4:  // bytes flipped
      for (int i = 0; i < 4 && !text.empty(); ++i)
        text[below(text.size())] ^= static_cast<char>(1 << below(8));
      return text;
    default: {  // binary inserted
      std::string binary(1 + below(64), '\0');
      for (char& c : binary) c = static_cast<char>(below(256));
      return text.insert(below(text.size() + 1), binary);
    }
  }
}

void expect_survives(const Sandbox& box, const std::string& name, const std::string& source) {
  box.write(name, source);
  const Outcome outcome = box.korc({name}, {.seconds = 20});
  EXPECT_GE(outcome.status, 0) << "korc was stopped by a signal or ran out of time on:\n"
                               << source << "\n"
                               << outcome;
  EXPECT_FALSE(sanitizer_spoke(outcome)) << source << "\n" << outcome;
}

TEST(Robustness, MutatedSourcesEndInDiagnostics) {
  constexpr int mutants_per_source = 6;
  std::mt19937 random(1229);
  std::vector<Path> sources = source_files(sources_dir, ".p");
  const Sandbox box;
  for (const Path& path : sources) {
    const std::string source = read_file(path);
    for (int i = 0; i < mutants_per_source; ++i) {
      expect_survives(box, path.filename().string(), mutated(source, random));
      if (testing::Test::HasFailure()) return;  // one case is enough to look into
    }
  }
}

TEST(Robustness, AbsurdNestingEndsInDiagnostics) {
  const Sandbox box;
  const int depth = 100000;
  const std::string program = "PROGRAM deep;\nVAR x: INTEGER;\nBEGIN\n";
  expect_survives(
      box, "parens.p",
      program + "x := " + std::string(depth, '(') + "1" + std::string(depth, ')') + "\nEND.\n");
  std::string blocks;
  for (int i = 0; i < depth; ++i) blocks += "BEGIN ";
  expect_survives(box, "blocks.p", program + blocks + "\nEND.\n");
  std::string ifs;
  for (int i = 0; i < depth; ++i) ifs += "IF TRUE THEN ";
  expect_survives(box, "ifs.p", program + ifs + "x := 1\nEND.\n");
}

// Seconds that korc takes for a program whose body has this many statements.
double compile_seconds(const Sandbox& box, int statements) {
  std::string source = "PROGRAM long;\nVAR x: INTEGER;\nBEGIN\nx := 0";
  for (int i = 0; i < statements; ++i) source += ";\nx := x + 1";
  source += "\nEND.\n";
  box.write("long.p", source);
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = box.korc({"long.p"}, {.seconds = 120});
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  EXPECT_GE(outcome.status, 0) << outcome;
  EXPECT_THAT(recorded(box), testing::IsEmpty()) << statements << " statements";
  return taken.count();
}

TEST(Scaling, ALongBodyCompilesInTimeThatGrowsLinearly) {
  const Sandbox box;
  const double quarter = compile_seconds(box, 25000);
  const double whole = compile_seconds(box, 100000);
  // Four times the statements; linear growth gives four times the time. Quadratic would give
  // sixteen. A small constant covers the start-up of a fast run.
  EXPECT_LT(whole, 8 * quarter + 0.5) << quarter << " s for 25000, " << whole << " s for 100000";
}

}  // namespace
}  // namespace test
