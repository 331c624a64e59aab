// Run-time options, the search for system files, and the files that are found that way.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "runtime/core/options.h"
#include "runtime/core/system_files.h"
#include "tests/runtime/traps.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using Environment = decltype(Setting::environment);

// Runs the separate probe program in a sandbox of its own. The fixture is built anew for each
// test, so files that one test writes into the box do not reach the next.
class Probe : public testing::Test {
 protected:
  Outcome run(Words arguments, const Environment& environment = {}) const {
    arguments.insert(arguments.begin(), program);
    return box.run(arguments, {.environment = environment});
  }

  // What the program writes for a message, without the line that says where it is.
  std::string message(int number, Environment environment = {}) const {
    environment["MESSAGE"] = std::to_string(number);
    const std::string report = run({}, environment).err;
    // Drops the first line of the report. A report without a line break comes back whole, since
    // npos + 1 wraps to 0.
    return report.substr(report.find('\n') + 1);
  }

  const Sandbox box;
  std::string program = PROBE;
};

TEST(StartUp, RemovesTheOptionsAndKeepsTheOtherArgumentsInOrder) {
  // -PP and -trace only resemble the options -pp and -tr, so they must stay, while -cc goes even
  // where it follows ordinary arguments.
  Words words = {"prog", "-sz", "a", "-cc", "-tf", "X=b", "-PP", "-cc", "-trace", "-tb"};
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must stay unchanged as long as the
  // arguments are in use.
  for (std::string& word : words) argv.push_back(word.data());
  f_init(argv.size(), argv.data());
  EXPECT_THAT(std::vector(rts::binding.arguments.begin(), rts::binding.arguments.end()),
              ElementsAre(StrEq("a"), StrEq("X=b"), StrEq("-PP"), StrEq("-trace")));
  // The options are global to the test process. Taking them out puts the defaults back before a
  // check can fail, so later tests do not inherit them.
  const rts::Options options = std::exchange(rts::options, {});
  EXPECT_TRUE(options.signed_zero && options.no_prompts && options.brief_trace);
  EXPECT_FALSE(options.check_conversions || options.print_parameters || e_tracing);
  EXPECT_TRUE(rts::binding.active);
  f_eofp();
  EXPECT_FALSE(rts::binding.active);
}

TEST_F(Probe, Options) {
  const std::string version = "KORVEX Runtime Version 1991-02-01\n";
  // Each letter after -ieee flips one enable bit: i 0x20, d 0x40, o 0x80, u 0x100, x 0x200. From
  // the default 0e0, "xi" sets 0x200 and clears 0x20, which gives 2c0; "oo" flips twice and
  // changes nothing. After -pp the program ends with status 0 before it shows its mask.
  const std::pair<Words, std::string> cases[] = {
      {{}, "mask 0e0\n"},         {{"-ieee", "-ieeeoo?"}, "mask 0e0\n"},
      {{"-ieeeu"}, "mask 1e0\n"}, {{"-ieeexi"}, "mask 2c0\n"},
      {{"-ieeed"}, "mask 0a0\n"}, {{"-vn", "-vn"}, version + version + "mask 0e0\n"},
      {{"-pp"}, "\n\n"},
  };
  for (const auto& [arguments, expected] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out + outcome.err, expected);
  }
}

TEST_F(Probe, TraceBeginsAtTheOptionAndKeepsInStepWithTheOutput) {
  // The shell joins both streams into one, so the order of trace and output can be compared. The
  // first line is an exit without an entry, because tracing is switched on inside b_popt.
  EXPECT_EQ(box.run({"/bin/sh", "-c", "\"$0\" -tr -vn 2>&1", program}).out,
            "--- b_popt in runtime system terminated.\n"
            "--- b_popt in runtime system entered.\n"
            "KORVEX Runtime Version 1991-02-01\n"
            "--- b_popt in runtime system terminated.\n"
            "--- f_init in runtime system terminated.\n"
            "--- a_div_ in runtime system entered.\n"
            "--- a_div_ in runtime system terminated.\n"
            "mask 0e0\n");
  // A second -tr switches tracing off again. With -tb the routines of the run-time system are left
  // out, and the probe enters no others after that.
  EXPECT_THAT(run({"-tr", "-tr"}).err, Not(HasSubstr("a_div_")));
  EXPECT_EQ(run({"-tb", "-tr"}).err, "");
}

TEST_F(Probe, Information) {
  // A topic selects each heading that begins with it, so "alp" gives both alpha and alps. Plain
  // -info looks for the path of the program itself.
  box.write("info.txt",
            ":title\r\nintro\n:alpha\na\n:beta\n:b\nb\n:alps\nA\n:" + program + "\nme\n");
  box.write("other", "Other\n:alpha\nelsewhere\n");
  const std::pair<std::string, std::string> cases[] = {
      {"-info:", " :title\n:alpha\n:beta\n:b\n:alps\n:" + program + "\n"},
      {"-info:alp", "a\nA\n"},
      {"-info:beta", ":b\nb\n"},
      {"-info:title", ""},
      {"-info", "me\n"},
      {"-infox@other", "me\n"},
      {"-info:alpha@other words", "elsewhere\n"},
      {"-info@none", "Information file \"none\" not available.\n"},
  };
  // The mask line follows in each case, so the program goes on even when the information file is
  // not there.
  for (const auto& [argument, expected] : cases)
    EXPECT_EQ(run({argument}).out, expected + "mask 0e0\n") << argument;
}

TEST_F(Probe, TheInstalledInformationIsFound) {
  EXPECT_THAT(run({"-info:options"}).out, HasSubstr("-tr"));
}

TEST_F(Probe, PlacesAreSearchedInOrder) {
  // Each folder name stays below the usual limit of 255 characters, but together they make a path
  // of more than 600.
  const std::string deep =
      std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c') + "/";
  const Environment environment = {
      {"KORC_SYS", box.path(deep)}, {"HOME", box.path("home")}, {"KORC_USR", box.path("my-")}};
  EXPECT_EQ(message(1, environment), "--- Division by zero.\n");

  // A program that has been moved together with its installation.
  box.write("new place/bin/.keep", "");
  // The exchange hands the old path to copy and leaves the new one in program, so the runs below
  // start the copy.
  std::filesystem::copy(std::exchange(program, box.path("new place/bin/probe")),
                        box.path("new place/bin/probe"));
  // The places go from the last one searched to the first. Earlier files stay where they are, so
  // each round shows that the new place wins over those before it. KORC_USR is put in front of the
  // file name as it stands, which gives "my-o_msg1.h".
  for (const std::string place :
       {"new place/lib/korvex/", deep.c_str(), "home/korc/sys/", "my-", ""}) {
    box.write(place + "o_msg1.h", "{1,\"" + place + "\\n\"}");
    EXPECT_EQ(message(1, environment), "--- " + place + "\n");
  }
}

TEST(SystemFiles, TheLevelLimitsTheSearchAndTheRecordTellsTheOutcome) {
  const std::string here = source_dir / "Makefile";
  f_text f{};
  f.text = true;
  EXPECT_EQ(rts::b_ok24(&f, here, 60), 0);
  EXPECT_TRUE(f.text && f.eof && f.eoln && f.failed && !f.bound && !f.stream);
  EXPECT_EQ(rts::b_ok24(&f, source_dir.string(), 90), 0) << "a directory is no file";

  // An assertion, because the lines below need an open stream; the caller has to close it.
  ASSERT_EQ(rts::b_ok24(&f, "info.txt", 10), 10);
  EXPECT_TRUE(f.text && f.bound && f.reading && !f.eof && !f.eoln && !f.failed);
  EXPECT_STREQ(f.name, "info.txt");
  std::fclose(static_cast<std::FILE*>(f.stream));
}

TEST_F(Probe, MessageFileFormat) {
  // Only what stands in braces is an entry, and stray words within are skipped. In the text \n
  // starts a new line with dashes and \r one without, while the unknown \q vanishes.
  box.write("o_msg1.h", R"(1, "no entry"
    { 12, "twelve\n" } { /* one */ 1 , x "one\ntwo\rthree\q!\n" y }, {2,"\rbare\r"})");
  EXPECT_EQ(message(1), "--- one\n--- two\n    three!\n");
  EXPECT_EQ(message(2), "bare\n");
  EXPECT_EQ(message(3), "");
}

TEST(Messages, EveryNumberHasASentence) {
  const std::string header = read_file(source_dir / "runtime/core/messages.h");
  const std::regex enumerator(R"(\w+ = (\d+),)");
  int count = 0;
  for (std::sregex_iterator i(header.begin(), header.end(), enumerator), end; i != end;
       ++i, ++count)
    EXPECT_THAT(errors_of([&] { e_tmsg(rts::Message(std::stoi((*i)[1]))); }),
                testing::MatchesRegex("--- [A-Z].*\\.\n"))
        << i->str();
  // Without this the test would pass unnoticed if the pattern no longer matched a single line of
  // the header.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace test
