// The command line of korc.
#include "compiler/frontend/base/options.h"

#include <gmock/gmock.h>

#include <vector>

#include "tests/compiler/frontend/base/in_child.h"

namespace test {
namespace {

using korc::option;
using korc::OptionRecord;

// The options and the source name that the arguments leave.
std::optional<std::string> parse(Words arguments) {
  // The first argument is the program's own name, so parse({}) hands over "korc" alone, which is
  // the case that shows the table.
  arguments.insert(arguments.begin(), "korc");
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, so they are taken after the insert, which may
  // move those strings, and hold until parse returns.
  for (std::string& word : arguments) argv.push_back(word.data());
  return korc::options(argv);
}

struct Settings {
  // A pointer to member, so that a row of the table can name the switch to look at in the global
  // record.
  korc::Switch OptionRecord::*option;
  bool on, given;
};

TEST(Options, SignsSetValueAndGivenOfAnyLetterInEitherCase) {
  const struct {
    Words arguments;
    std::vector<Settings> expected;
  } cases[] = {
      {{"+v"}, {{&OptionRecord::verbose, true, true}}},
      {{"-V"}, {{&OptionRecord::verbose, false, true}}},
      {{"-l"}, {{&OptionRecord::listing, false, true}}},
      {{"-W", "+M"}, {{&OptionRecord::warnings, false, true}, {&OptionRecord::merge, true, true}}},
      {{"+c"}, {{&OptionRecord::code, true, true}}},
      {{"-xyz"}, {{&OptionRecord::index_checks, false, true}}},  // what follows is ignored
      {{"-n", "-d", "+t"},
       {{&OptionRecord::line_numbers, false, true},
        {&OptionRecord::dump, false, true},
        {&OptionRecord::terminal, true, true}}},
      {{"+s"}, {{&OptionRecord::source_directory, true, true}}},
      {{"+x", "-x"}, {{&OptionRecord::index_checks, false, true}}},       // the last one counts
      {{"+q", "+", "-", "+1"}, {{&OptionRecord::verbose, true, false}}},  // all ignored
  };
  for (const auto& [arguments, expected] : cases) {
    option = {};
    // None of the arguments is a source name, so an ignored one such as "+" or "-" must not be
    // taken for one either.
    EXPECT_EQ(parse(arguments), std::nullopt);
    for (const Settings& setting : expected) {
      SCOPED_TRACE(arguments.front());
      EXPECT_EQ((option.*setting.option).on, setting.on);
      // Verbose is on in a fresh record, so after "+v" it is given, not on, that shows the
      // argument was read.
      EXPECT_EQ((option.*setting.option).given, setting.given);
    }
  }
}

TEST(Options, RenameAndIncludeTakeTheTextAfterTheFirstSign) {
  option = {};
  // Either "=" or ":" ends the part that is skipped, here "foo" and nothing. The first one counts,
  // so the later "=" stays in "a=b.h".
  parse({"+rfoo=x.h", "-i:a=b.h"});
  EXPECT_TRUE(option.rename.on);
  EXPECT_EQ(option.rename_text, "x.h");
  EXPECT_FALSE(option.include.on);
  EXPECT_EQ(option.include_text, "a=b.h");

  // The record is not reset, because the texts of the first call must be there to be replaced.
  parse({"-r=y.h", "+i"});
  EXPECT_FALSE(option.rename.on);
  EXPECT_EQ(option.rename_text, "y.h");
  EXPECT_EQ(option.include_text, "");  // "+i" alone clears what was set before

  // The sign is looked for from the third character on.
  parse({"+=r"});
  // In "+=r" the sign stands in the letter's place and no other follows, so the text set before
  // stays.
  EXPECT_EQ(option.rename_text, "y.h");
}

TEST(Options, TheLastSourceNameWins) {
  option = {};
  // The name comes back as typed, without an extension, and an option between two names is still
  // read.
  EXPECT_EQ(parse({"first.p", "+v", "second"}), "second");
  EXPECT_TRUE(option.verbose.given);
}

// A line of the option table: the text padded to 59 columns, then the default.
std::string row(const std::string& text, const std::string& shown) {
  // The text may have at most 59 characters, for the unsigned difference would wrap round to a
  // huge count. "+w     warning, report warnings" has 31 and gets 28 blanks; with no default the
  // blanks stay at the line's end.
  return text + std::string(59 - text.size(), ' ') + shown;
}

TEST(Options, WithoutArgumentsTheTableShowsTheDefaultsAndEndsWithZero) {
  const Sandbox box;
  // The child keeps the table out of the test's own output, and an exit inside options would end
  // the child and not the test run.
  const Outcome plain = in_child(box, [] { parse({}); });
  EXPECT_EQ(plain.status, 0);
  const Words lines = lines_of(plain.out);
  // An ASSERT, since the lines are indexed up to 24 below.
  ASSERT_EQ(lines.size(), 25U) << plain.out;
  EXPECT_EQ(lines[0], "Compiler options are:                                    default:");
  // v and c show a default only when the environment file gave them.
  EXPECT_EQ(lines[1], row("+v     verbose, Compiler reports, what he is doing", ""));
  EXPECT_EQ(lines[11], row("                code generation only if error free", ""));
  EXPECT_EQ(lines[4], row("+l     listing, direct messages to file *.lst", "-l"));
  // Both rows of a switch show the same default, so the "-l" row repeats what the "+l" row says.
  EXPECT_EQ(lines[5], row("-l              display messages on terminal", "-l"));
  EXPECT_EQ(lines[6], row("+w     warning, report warnings", "+w"));
  EXPECT_EQ(lines[21], row("+r     rename,  rename Pascal identifiers", "+r"));
  EXPECT_EQ(lines[24], row("-s              output to current directory (working dir)", "-s"));

  // Set inside the body, because in_child resets the record before it calls the body.
  const Outcome given = in_child(box, [] {
    option.verbose = {.on = false, .given = true};
    option.code = {.on = true, .given = true};
    option.warnings.on = false;
    parse({});
  });
  const Words given_lines = lines_of(given.out);
  ASSERT_EQ(given_lines.size(), 25U);
  EXPECT_EQ(given_lines[3], row("-v              Compiler is quiet", "-v"));
  EXPECT_EQ(given_lines[11], row("                code generation only if error free", "+c"));
  // Warnings show their value although given was not set, unlike v and c.
  EXPECT_EQ(given_lines[7], row("-w              suppress warnings", "-w"));
}

}  // namespace
}  // namespace test
