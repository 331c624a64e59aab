// tabrixo and quen on small sources, errmess files and message texts. The expected listings are
// written by hand from the listing's layout: a source line behind two blanks (tabrixo) or behind
// its number, ":" and a TAB (quen); under a marked line "!" or six blanks, the room before the
// line, one character per source character and one after it, with a digit for each column.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "tests/support/sandbox.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string tabrixo = bin_dir / "tabrixo";
const std::string quen = bin_dir / "quen";

// Message texts small enough to reckon with; the comment lines must be passed over.
const std::string message_texts =
    "; Message texts for the tests\n"
    "{ a comment\n"
    "/ a comment\n"
    "! a comment\n"
    "\n"
    "   \n"
    "1213 Identifier @ not declared.\n"
    "1298   Expected @ here.\n"
    "4101 Module @ and @ differ.\n"
    "12 Comment continues on the next line.\n"
    "120 Implicit conversion of @.\n"
    "9001 Check in @.\n"
    "30000 Out of memory.\n";

const std::string program =
    "PROGRAM p;\n"
    "BEGIN\n"
    "  x := y + z\n"
    "END.\n";

// A sandbox with the program as prog.p, the message texts and the given errmess.
struct Listing {
  Sandbox box;
  explicit Listing(const std::string& errmess, const std::string& source = program) {
    box.write("prog.p", source);
    box.write("errtext", message_texts);
    if (!errmess.empty()) box.write("errmess", errmess);
  }
  Outcome run(const std::string& tool, const Words& arguments = {}) const {
    Words command = {tool};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return box.run(command);
  }
};

std::string joined(const Words& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Tabrixo, MarksEveryColumnAndWritesEveryMessage) {
  // Read out of order; listed by line, then column, equal positions in reading order.
  const Listing listing(
      "prog.p\n"
      "1298 3 12 ';'\n"
      "1213 3 8 Y\n"
      "4101 3 3 A B\n"
      "120 3 8 subarray\n"
      "30000 2 1\n"
      "12 2 1 !\n"
      "1298 1 10\n"
      "9001 4 1 WRITEPOS\n"
      "5 4 2\n"
      "1213 4 9 Q\n");
  const Outcome outcome = listing.run(tabrixo);
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(outcome.out, joined({
                             "  PROGRAM p;",
                             "!          1 ",
                             "! Error at 1: Expected @ here.",
                             "  BEGIN",
                             "! 1     ",
                             "! Fatal at 1: Out of memory.",
                             "!  Info at 1: Comment continues on the next line.!",
                             "    x := y + z",
                             "!   1    2   3 ",
                             "! Error at 1: Module @ and A B differ.",
                             "! Error at 2: Identifier Y not declared.",
                             "! Warng at 2: Implicit conversion of subarray.",
                             "! Error at 3: Expected ';' here.",
                             "  END.",
                             "! 12      3",
                             "! Check at 1: Check in WRITEPOS.",
                             "!  2: 5",
                             "! Error at 3: Identifier Q not declared.",
                         }));
  EXPECT_EQ(outcome.err, "");
}

TEST(Tabrixo, CountsTenColumnsWithTheDigitsOneToNineAndZero) {
  std::string errmess = "prog.p\n";
  Words expected = {"  PROGRAM p;", "! 1234567890 "};
  for (int column = 1; column <= 10; ++column) {
    errmess += "1298 1 " + std::to_string(column) + " x\n";
    expected.push_back("! Error at " + std::to_string(column % 10) + ": Expected x here.");
  }
  for (const char* rest : {"  BEGIN", "    x := y + z", "  END."}) expected.push_back(rest);
  EXPECT_EQ(Listing(errmess).run(tabrixo).out, joined(expected));
}

TEST(Tabrixo, KeepsTabsInThePositionLineAndSaysWhenADigitReplacesOne) {
  const Listing listing("prog.p\n1298 1 3 y\n1298 2 1 t\n1298 2 2 x\n", "\t\ty\n\tx := 1\n");
  EXPECT_EQ(listing.run(tabrixo).out,
            joined({
                "  \t\ty",
                "! \t\t1 ",
                "! Error at 1: Expected y here.",
                "  \tx := 1",
                "!*** ERROR : destroying TAB. Position digits may be useless.",
                "! 12      ",
                "! Error at 1: Expected t here.",
                "! Error at 2: Expected x here.",
            }));
}

TEST(Tabrixo, SaysWhereTheSourceIsNotWhereTheDiagnosticPoints) {
  const Listing listing("prog.p\n1298 0 2 a\n1298 7 3 b\n");
  EXPECT_EQ(listing.run(tabrixo).out, joined({
                                          "!*** ACTUAL: 1 ASKED: 0",
                                          "  PROGRAM p;",
                                          "!  1         ",
                                          "! Error at 1: Expected a here.",
                                          "  BEGIN",
                                          "    x := y + z",
                                          "  END.",
                                          "! Unexpected eof    --- no sourceline ---",
                                          "!   1",
                                          "! Error at 1: Expected b here.",
                                      }));
}

// The texts end in a marker of two characters 255, which a message number 65535 is stored as too:
// such a diagnostic has its own text, or shows its number, never what lies after the marker.
TEST(Tabrixo, ShowsTheMessageOfTheLargestNumberAsAnyOther) {
  const struct {
    std::string texts, message;
  } cases[] = {
      {message_texts, "! Fatal at 1: 65535"},
      {message_texts + "65535 Number @ has a text.\n", "! Fatal at 1: Number x has a text."},
      {"65535 Number @ has a text.\n" + message_texts, "! Fatal at 1: Number x has a text."},
  };
  for (const auto& [texts, message] : cases) {
    Listing listing("prog.p\n65535 1 1 x\n1213 1 3 Y\n");
    listing.box.write("errtext", texts);
    const Outcome outcome = listing.run(tabrixo);
    EXPECT_EQ(outcome.status, 0) << outcome;
    EXPECT_EQ(outcome.out, joined({"  PROGRAM p;", "! 1 2        ", message,
                                   "! Error at 2: Identifier Y not declared.", "  BEGIN",
                                   "    x := y + z", "  END."}))
        << texts;
  }
}

TEST(Quen, ListsOnlyTheMarkedLinesUnderTheirNumbers) {
  const Listing listing("prog.p\n1213 3 8 Y\n1298 3 13\n1298 9 1 x\n\n  \n");
  EXPECT_EQ(listing.run(quen).out, joined({
                                       "    3:\t  x := y + z",
                                       "      \t       1    2",
                                       "Error at 1: Identifier Y not declared.",
                                       "Error at 2: Expected @ here.",
                                       "Unexpected eof    --- no sourceline ---",
                                       "      \t1",
                                       "Error at 1: Expected x here.",
                                   }));
}

// The compiler names the source as it was given: a path from the root, from the current
// directory, or one that begins with a digit is still the source's name.
TEST(Listing, TakesTheFirstLineOfErrmessAsTheSourcesName) {
  const Sandbox box;
  box.write("errtext", message_texts);
  box.write("sub/1st.p", "PROGRAM first;\nBEGIN END.\n");
  for (const std::string& name : {box.path("sub/1st.p").string(), std::string("./sub/1st.p"),
                                  std::string("sub/../sub/1st.p")}) {
    box.write("errmess", name + "\n1298 2 7 ';'\n");
    const Outcome full = box.run({tabrixo});
    EXPECT_EQ(full.out, joined({"  PROGRAM first;", "  BEGIN END.", "!       1    ",
                                "! Error at 1: Expected ';' here."}))
        << name << "\n"
        << full;
    const Outcome report = box.run({quen});
    EXPECT_EQ(report.out, joined({"    2:\tBEGIN END.", "      \t      1    ",
                                  "Error at 1: Expected ';' here."}))
        << name << "\n"
        << report;
  }
  box.write("1st.p", "BEGIN END.\n");
  box.write("errmess", "1st.p\n1298 1 1 x\n");
  EXPECT_EQ(box.run({quen}).out,
            joined({"    1:\tBEGIN END.", "      \t1          ", "Error at 1: Expected x here."}));
}

// INPUT is the source named on the command line or the standard input, whose lines are the same.
TEST(Listing, ReadsAFirstLineThatIsADiagnosticAsOneAndListsInput) {
  const struct {
    std::string first, message;
  } cases[] = {
      {"1298 1 1", "Error at 1: Expected @ here."},
      {"1298 1 1 x", "Error at 1: Expected x here."},
      {"  -5  1  1 +", " 1: -5"},
  };
  for (const auto& [first, message] : cases) {
    const Listing listing(first + "\n1213 2 1\n");
    for (const Outcome& outcome :
         {listing.run(quen, {"INPUT=prog.p"}), listing.run(quen, {"prog.p"}),
          listing.box.run({quen}, {.input = program})}) {
      EXPECT_EQ(outcome.status, 0) << first << "\n" << outcome;
      EXPECT_EQ(outcome.out,
                joined({"    1:\tPROGRAM p;", "      \t1          ", message, "    2:\tBEGIN",
                        "      \t1     ", "Error at 1: Identifier @ not declared."}))
          << first;
    }
  }
  const Listing listing("1213 2 3\n");
  EXPECT_EQ(listing.box.run({tabrixo}, {.input = "\n\tx\n"}).out,
            joined({"  ", "  \tx", "! \t 1", "! Error at 1: Identifier @ not declared."}));
  EXPECT_EQ(listing.box.run({quen}, {.input = ""}).out,
            joined({"Unexpected eof    --- no sourceline ---", "      \t  1",
                    "Error at 1: Identifier @ not declared."}));
}

TEST(Listing, WithoutErrmessListsTheWholeSourceOrSaysThatItIsMissing) {
  const Listing listing("");
  const std::string whole = joined({"  PROGRAM p;", "  BEGIN", "    x := y + z", "  END."});
  EXPECT_EQ(listing.run(tabrixo, {"INPUT=prog.p"}).out, whole);
  EXPECT_EQ(listing.box.run({tabrixo}, {.input = program}).out, whole);
  EXPECT_EQ(listing.box.run({tabrixo}, {.input = ""}).out, "");
  EXPECT_EQ(listing.run(quen).out, "File  errmess  not found!\n");
}

// A copy of the installation without errtext: the texts are looked for in the current
// directory, then in the directory that KORC_SYS names, then in the installation's own.
TEST(Listing, FindsTheMessageTextsInTheSystemDirectoryOrShowsNumbers) {
  const Sandbox box;
  box.write("prog.p", program);
  box.write("errmess", "prog.p\n1213 2 1 Y\n");
  fs::create_directories(box.path("install/bin"));
  fs::create_directories(box.path("install/lib/korvex"));
  fs::copy_file(tabrixo, box.path("install/bin/tabrixo"));
  fs::copy_file(system_dir / "o_msg1.h", box.path("install/lib/korvex/o_msg1.h"));
  const std::string moved = box.path("install/bin/tabrixo");

  const Outcome bare = box.run({moved});
  EXPECT_EQ(bare.status, 0) << bare;
  EXPECT_THAT(bare.out, testing::StartsWith("File errtext not found.\n  PROGRAM p;\n"));
  EXPECT_THAT(bare.out, HasSubstr("  BEGIN\n! 1     \n! Error at 1: 1213\n    x := y + z\n"));

  box.write("sys/errtext", "1213 Unknown: @\n");
  const Outcome found = box.run({moved}, {.environment = {{"KORC_SYS", box.path("sys/")}}});
  EXPECT_THAT(found.out, HasSubstr("! Error at 1: Unknown: Y\n"));
  EXPECT_THAT(found.out, testing::Not(HasSubstr("not found")));
}

TEST(Quen, StopsAfterFiveHundredDiagnostics) {
  std::string errmess = "prog.p\n";
  for (int n = 0; n < 600; ++n) errmess += "1213 1 1 Y\n";
  const Outcome outcome = Listing(errmess).run(quen);
  const Words lines = lines_of(outcome.out);
  ASSERT_FALSE(lines.empty()) << outcome;
  EXPECT_EQ(lines.back(), "!*** TOO MANY ERRORS");
  EXPECT_EQ(std::ranges::count(lines, std::string("Error at 1: Identifier Y not declared.")), 499);
}

// A stored text keeps its length in one character, and the position map ends at column 255: what
// lies beyond is cut, and the rest of the listing is unharmed.
TEST(Quen, CutsWhatTheListingCannotHold) {
  const Listing listing("prog.p\n1213 1 300 " + std::string(300, 'n') + "\n1298 2 1 x\n");
  EXPECT_EQ(listing.run(quen).out,
            joined({"    1:\tPROGRAM p;", "      \t" + std::string(254, ' ') + "1",
                    "Error at 1: Identifier " + std::string(255, 'n') + " not declared.",
                    "    2:\tBEGIN", "      \t1     ", "Error at 1: Expected x here."}));
}

// quen's buffer holds 20000 characters. The message texts above take 170 of them (three more
// than its characters each) and the end marker 2, so the insertion texts start at 173; each of
// 200 characters takes 201, and the one of line n fits while 173 + 201 (n - 1) + 200 <= 19999,
// up to line 98.
TEST(Quen, SaysOnceWhenInsertionTextsNoLongerFit) {
  const std::string long_name(200, 'n');
  std::string errmess = "prog.p\n", source;
  for (int line = 1; line <= 100; ++line) {
    errmess += "1213 " + std::to_string(line) + " 2 " + long_name + "\n";
    source += "x\n";
  }
  const Outcome outcome = Listing(errmess, source).run(quen);
  const Words lines = lines_of(outcome.out);
  ASSERT_FALSE(lines.empty()) << outcome;
  EXPECT_EQ(lines[0],
            "!*** ERROR Internal heap overflow yields loss of information AT LINE 99 COL 2");
  EXPECT_EQ(std::ranges::count(lines, "Error at 1: Identifier " + long_name + " not declared."),
            98);
  EXPECT_EQ(std::ranges::count(lines, std::string("Error at 1: Identifier @ not declared.")), 2);
}

// The errtext of the installation has a text for every diagnostic that the compiler reports.
TEST(Listing, ShowsTheCompilersOwnDiagnosticsWithTheInstalledTexts) {
  const Sandbox box;
  box.write("prog.p", "PROGRAM p(OUTPUT);\nBEGIN\n  i := 1\nEND.\n");
  EXPECT_NE(box.korc({"-c", box.path("prog.p")}).status, 0);
  const Outcome outcome = box.run({quen});
  EXPECT_EQ(outcome.status, 0) << outcome;
  const Words lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), 3u) << outcome;
  EXPECT_EQ(lines[0], "    3:\t  i := 1");
  EXPECT_EQ(lines[1], "      \t  1      ");
  EXPECT_THAT(lines[2], testing::MatchesRegex("Error at 1: [A-Z].*"));
}

// Listing a source and rebuilding it from the listing without an edit gives it back unchanged.
TEST(Listing, RebuildsToTheSameSource) {
  const std::string source = "PROGRAM p;\n\tBEGIN\t{ tab }\n  x := y + z  \n\nEND.\n";
  const Listing listing("prog.p\n1213 3 3 X\n1298 3 20 ';'\n", source);
  ASSERT_EQ(listing.run(tabrixo, {"OUTPUT=prog.lst"}).status, 0);
  EXPECT_EQ(listing.box.run({tool_dir / "selvo", "prog.lst", "prog.p"}).status, 0);
  EXPECT_EQ(listing.box.read("prog.p"), source);
}

// The text of a run-time message, from the installed message file.
std::string runtime_message(int number) {
  const std::regex entry("\\{\\s*" + std::to_string(number) + ",\\s*\"([^\"\\\\]*)");
  std::smatch found;
  const std::string messages = read_file(system_dir / "o_msg1.h");
  if (!std::regex_search(messages, found, entry)) return "no message " + std::to_string(number);
  return found[1];
}

// The standard-module routines that the listing builds link: a line read into a bounded
// string, and IVAL at the edges of what it accepts.
TEST(StandardModule, ReadsIntoABoundedStringAndConvertsWithIval) {
  const Sandbox box;
  const std::string ivals = box.build("ivals",
                                      "PROGRAM ivals(INPUT, OUTPUT);\n"
                                      "VAR s: STRING;\n"
                                      "    short: STRING[5];\n"
                                      "BEGIN\n"
                                      "  READLN;\n"
                                      "  READ(short);\n"
                                      "  READLN;\n"
                                      "  WRITELN(short, LENGTH(short) : 2);\n"
                                      "  READ(s);\n"
                                      "  WRITELN(IVAL(s))\n"
                                      "END.\n");
  const struct {
    std::string text, out;
    int message;
    std::string item;
  } cases[] = {
      {" -12x", "-12\n", 0, ""},
      {"+", "", 63, ""},
      {"x1", "", 21, "'x'"},
      {"2147483648", "", 15, "'2147483648'"},
  };
  for (const auto& [text, out, message, item] : cases) {
    const Outcome outcome = box.run({ivals}, {.input = "abcdefgh\n" + text + "\n"});
    EXPECT_EQ(outcome.out, "abcde 5\n" + out) << text << "\n" << outcome;
    EXPECT_EQ(outcome.status, message ? 1 : 0) << text << "\n" << outcome;
    if (message == 0) {
      EXPECT_EQ(outcome.err, "") << text;
    } else {
      EXPECT_THAT(outcome.err, HasSubstr(runtime_message(message))) << text;
      EXPECT_THAT(outcome.err, HasSubstr(item)) << text;
    }
  }
}

}  // namespace
}  // namespace test
