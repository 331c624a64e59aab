// Compiles and runs every program below this folder. A program says in comments what it needs
// and what it must do:
//
//   { expect: text }   the next line of its output; together they are all of it
//   { error: text }    a piece of its error output, which is otherwise empty
//   { exit: 1 }        its exit code, when that is not 0
//   { input: text }    the next line of its input
//   { module: name }   name.p, from the folder modules/ beside it, is compiled first
//
// Each is built with the default options and with all of them reversed, and must behave the same.
// Only a program that expects a report is not, since that depends on checks and line numbers.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

struct Case {
  Path source;
  bool reversed;
};

// An environment file with the usual options, but with prototypes in the old style.
const std::string old_style_environment("\no\1\0\1\0\0\0\1\1\0\0\1\0\0\1\0\n", 18);

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Path& source : source_files("tests/programs", ".p")) {
    if (source.parent_path().filename() == "modules") continue;
    cases.push_back({source, false});
    if (annotations(read_file(source), "error").empty()) cases.push_back({source, true});
  }
  return cases;
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  const Path& source = info.param.source;
  return source.parent_path().filename().string() + "_" + source.stem().string() +
         (info.param.reversed ? "_reversed" : "");
}

std::string joined_lines(const Words& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Outcome build_and_run(const Case& program, const std::string& source) {
  const Sandbox box;
  const Words options = program.reversed ? Words{"-r", "-x", "-n", "+m"} : Words{};
  if (program.reversed) box.write("k24.env", old_style_environment);
  for (const std::string& module : annotations(source, "module")) {
    const std::string file = module + ".p";
    box.write(file, read_file(program.source.parent_path() / "modules" / file));
    box.compile(module, options);
  }
  return box.run({box.build(program.source.stem(), source, options)},
                 {.input = joined_lines(annotations(source, "input"))});
}

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, DoesWhatItsCommentsSay) {
  const std::string source = read_file(GetParam().source);
  const Outcome outcome = build_and_run(GetParam(), source);

  const Words exit = annotations(source, "exit");
  EXPECT_EQ(outcome.status, exit.empty() ? 0 : std::stoi(exit[0])) << outcome.err;
  EXPECT_EQ(outcome.out, joined_lines(annotations(source, "expect")));
  const Words errors = annotations(source, "error");
  for (const std::string& piece : errors) EXPECT_THAT(outcome.err, testing::HasSubstr(piece));
  EXPECT_TRUE(!errors.empty() || outcome.err.empty()) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Dialect, Program, testing::ValuesIn(all_cases()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Program);

}  // namespace
}  // namespace test
