// korc as a user runs it: the option table, the environment file, the files it removes and
// creates, and its exit codes.
#include <gmock/gmock.h>

#include <random>

#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The smallest faultless source. Tests read it back after a run and compare it byte for byte, so a
// source that korc removed or wrote over would show.
constexpr char clean[] = "PROGRAM prog;\nBEGIN\nEND.\n";

// A program with an undeclared variable in each of that many statements.
std::string with_errors(int count) {
  std::string source = "PROGRAM prog;\nBEGIN\n";
  // Each statement gets a name of its own, undeclared0, undeclared1 and so on, so no error can
  // hide behind an earlier one for the same name.
  for (int i = 0; i < count; ++i) source += "  undeclared" + std::to_string(i) + " := 1;\n";
  return source + "END.\n";
}

TEST(Driver, WithoutArgumentsItShowsTheOptionTable) {
  const Sandbox box;
  const Outcome outcome = box.korc({});
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(outcome.out, testing::StartsWith("Compiler options are:"));
  EXPECT_EQ(lines_of(outcome.out).size(), 25U);
}

TEST(Driver, TheInstalledEnvironmentFileIsFoundAndTheOldOutputRemoved) {
  const Sandbox box;
  box.write("prog.p", clean);
  box.write("prog.c", "old\n");
  box.write("prog.h", "old\n");
  box.write("linkinfo", "old\n");
  box.write("errmess", "old\n");
  // With code generation switched off nothing writes prog.c or prog.h anew, so their absence below
  // proves that the old ones were removed.
  const Outcome outcome = box.korc({"-c", "prog"});
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(outcome.out,
              HasSubstr(" environment file " + (system_dir / "k24.env").string() + " found.\n"));
  EXPECT_THAT(outcome.out, Not(HasSubstr("n o t")));
  EXPECT_THAT(outcome.out, HasSubstr("Compiling prog.p with KORVEX version 28.02.91\n"));
  EXPECT_THAT(outcome.out, testing::EndsWith("Analysis complete\n"));
  for (const char* old : {"prog.c", "prog.h", "errmess"}) EXPECT_FALSE(box.exists(old));
  EXPECT_NE(box.read("linkinfo"), "old\n");  // written anew, for the program uses stdmod
  EXPECT_EQ(box.read("prog.p"), clean);

  const Outcome quiet = box.korc({"-c", "-v", "prog"});
  EXPECT_EQ(quiet.out, "");
}

TEST(Driver, AFaultlessCompilationSucceedsOnlyWithItsC) {
  const Sandbox box;
  box.write("prog.p", clean);
  const Outcome outcome = box.korc({"prog"});
  // The equality binds both ways: status 0 demands prog.c, and any other status demands that none
  // is left.
  EXPECT_EQ(outcome.status == 0, box.exists("prog.c")) << outcome;
}

TEST(Driver, AnyNumberOfErrorsGivesAnExitCodeOtherThanZero) {
  const Sandbox box;
  // A parent sees the low eight bits of an exit code, and 256 & 0xff is 0, so a count of 256
  // errors used as the exit code would look like success.
  for (const int errors : {1, 256}) {
    box.write("prog.p", with_errors(errors));
    const Outcome outcome = box.korc({"-c", "prog.p"});
    EXPECT_GT(outcome.status, 0) << errors << outcome;
    EXPECT_THAT(outcome.out, HasSubstr(" errors found\n"));
    EXPECT_EQ(lines_of(box.read("errmess")).front(), "prog.p");
  }
}

TEST(Driver, AnEnvironmentFileWithoutExtensionsNeverCostsTheSource) {
  const Sandbox box;
  const std::string first_line = "mine\n";
  // The length 4 is given because the text holds a zero byte, at which a plain C string would end.
  // The bytes set verbose on, listing off and warnings on.
  const std::string option_line = std::string("o\1\0\1", 4) + "\n";
  // A length byte counts itself, so 1 means an empty text. The six stand for the C, header,
  // interface, source, listing and object extensions.
  const std::string empty_texts = std::string(6, '\1');
  for (const std::string& environment :
       {first_line + option_line,                                       // no "e" section
        first_line + option_line + "i\1\1\ne" + empty_texts + "\n"}) {  // empty extensions
    box.write("k24.env", environment);
    box.write("prog.p", clean);
    box.write("prog.c", "old\n");
    const Outcome outcome = box.korc({"-c", "prog.p"});
    EXPECT_THAT(outcome.out, HasSubstr(" environment file k24.env found."));
    EXPECT_EQ(box.read("prog.p"), clean) << outcome;
  }
}

TEST(Driver, StandardInputIsCompiledAsDummy) {
  const Sandbox box;
  const Outcome outcome = box.korc({"-c"}, {.input = with_errors(1)});
  EXPECT_GT(outcome.status, 0) << outcome;
  EXPECT_THAT(outcome.err, HasSubstr("Reading source from stdin, output is \"dummy\".\n"));
  EXPECT_EQ(lines_of(box.read("errmess")).front(), "dummy.p");
}

TEST(Driver, AMissingSourceEndsWithMinusOne) {
  const Sandbox box;
  const Outcome outcome = box.korc({"absent"});
  // The parent receives -1 as 255, its low eight bits.
  EXPECT_EQ(outcome.status, -1 & 0xff);
  EXPECT_THAT(outcome.err, HasSubstr("Source file absent.p not found.\n"));
}

TEST(Driver, DamagedEnvironmentFilesAndDeepNestingEndInMessagesNotCrashes) {
  const Sandbox box;
  box.write("prog.p", clean);
  // The fixed seed gives the same files in each run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(random() % 200, '\0');
    // About a quarter of the bytes become "o", "p" or "q"; the first two are section letters,
    // which random bytes alone would seldom hit.
    for (char& c : bytes) c = static_cast<char>(random() % 4 == 0 ? 'o' + random() % 3 : random());
    box.write("k24.env", "x\n" + bytes);
    const Outcome outcome = box.korc({"-c", "prog.p"});
    EXPECT_GE(outcome.status, 0) << outcome;
  }
  // The last damaged file would otherwise still set the options of the run below.
  std::filesystem::remove(box.path("k24.env"));

  // Nesting far deeper than any stack holds.
  std::string opening, closing;
  for (int i = 0; i < 200000; ++i) {
    opening += "BEGIN ";
    closing += "END ";
  }
  box.write("deep.p", "PROGRAM deep;\n" + opening + "\n" + closing + ".\n");
  const Outcome deep = box.korc({"-c", "deep.p"});
  EXPECT_GT(deep.status, 0) << deep.err;
}

}  // namespace
}  // namespace test
