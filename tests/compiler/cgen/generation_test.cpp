// korc writing C as a user meets it: on programs with errors when asked to, onto a full disk, and
// for file names that C must escape.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::HasSubstr;

// The exit status of korc ended through diskfull, as the platform's status byte holds it.
constexpr int write_failed_status = -998 & 0xFF;

constexpr char wrong[] =
    "PROGRAM wrong(OUTPUT);\n"
    "TYPE r = RECORD a: INTEGER END;\n"
    "VAR x: r; y: undeclaredtype; i: INTEGER;\n"
    "FUNCTION f(q: INTEGER): nosuchtype;\n"
    "BEGIN f := q + z END;\n"
    "PROCEDURE p(PROCEDURE g(a: INTEGER));\n"
    "BEGIN g(1, 2); g END;\n"
    "BEGIN\n"
    "  x := 5; y[3] := x.b; i := f(i)^; p(f);\n"
    "  IF i THEN WHILE x DO ;\n"
    "  CASE i OF 1..3: ; 'a': END;\n"
    "  FOR i := 'a' TO 3 DO i := NIL;\n"
    "  WRITELN(x, y, p)\n"
    "END.\n";

// "+c" generates whatever the errors left, and korc ends as it would have without it: never
// through a signal.
TEST(Generation, ProgramsWithErrorsAreWrittenOutWhenAskedTo) {
  std::vector<std::pair<std::string, std::string>> sources = {{"wrong", wrong}};
  for (const Path& file : source_files("tests/compiler/sources", ".p"))
    sources.emplace_back(file.stem().string(), read_file(file));
  for (const auto& [name, source] : sources) {
    const Sandbox box;
    box.write(name + ".p", source);
    for (const Words& options : {Words{"+c"}, Words{"+c", "-r", "-x", "-n", "+m"}}) {
      Words arguments = options;
      arguments.push_back(name);
      const Outcome outcome = box.korc(arguments);
      EXPECT_GE(outcome.status, 0) << name << "\n" << outcome;
    }
  }
  const Sandbox box;
  box.write("wrong.p", wrong);
  EXPECT_GT(box.korc({"+c", "wrong"}).status, 0);
  EXPECT_TRUE(box.exists("wrong.c"));
}

TEST(Generation, AFullDiskEndsKorcThroughDiskfull) {
  const Sandbox box;
  box.write("prog.p", "PROGRAM prog(OUTPUT);\nBEGIN\n  WRITELN('hello')\nEND.\n");
  const Outcome outcome =
      box.run({"/bin/sh", "-c", (bin_dir / "korc").string() + " +t prog > /dev/full"});
  EXPECT_EQ(outcome.status, write_failed_status) << outcome;
}

// Statements nested so deeply that the analysis takes them and the writing of their C runs out of
// the stack that korc allows itself, which ends it as memory that runs out does.
std::string deeply_nested(const std::string& heading) {
  constexpr int depth = 30000;
  std::string source = heading + "\nVAR b: BOOLEAN;\nBEGIN\n";
  for (int level = 0; level < depth; ++level) source += "IF b THEN\n";
  return source + "b := FALSE\nEND.\n";
}

TEST(Generation, ACompilationThatEndsWhileWritingCLeavesNoCFileOrHeader) {
  const Sandbox box;
  box.write("prog.p", deeply_nested("PROGRAM prog(OUTPUT);"));
  box.write("deep.p", deeply_nested("MODULE deep;"));
  for (const std::string name : {"prog", "deep"}) {
    const Outcome outcome = box.korc({name});
    EXPECT_EQ(outcome.status, -999 & 0xFF) << outcome;
    EXPECT_THAT(box.read("errmess"), HasSubstr("\n30000 "));
    EXPECT_FALSE(box.exists(name + ".c"));
    EXPECT_FALSE(box.exists(name + ".h"));
  }
}

size_t occurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// Under option r a constant is written where it is used as its literal, so C gets no name for it;
// with "-r" every constant is named. A constant of an enumeration keeps its name either way. The
// program is built both ways and must print the same.
TEST(Generation, ConstantsWrittenAsLiteralsAreNotDefined) {
  const std::string source =
      "PROGRAM consts(OUTPUT);\n"
      "TYPE colour = (red, green);\n"
      "CONST limit = 5; below = -limit; text = 'abc'; last = green;\n"
      "VAR c: colour;\n"
      "BEGIN\n"
      "  c := last;\n"
      "  WRITELN(limit : 1, ' ', below : 1, ' ', text, ' ', ORD(c) : 1)\n"
      "END.\n";
  for (const bool rename : {true, false}) {
    const Sandbox box;
    const Words options = rename ? Words{} : Words{"-r"};
    const std::string command = box.build("consts", source, options);
    const std::string c_text = box.read("consts.c");
    EXPECT_EQ(occurrences(c_text, "#define cn_"), rename ? 1 : 4) << c_text;
    EXPECT_EQ(box.run({command}).out, "5 -5 abc 1\n");
  }
}

// The source's name reaches the C in the trace calls; C reads it back as it is.
TEST(Generation, NamesThatCMustEscapeCompileSilently) {
  const Sandbox box;
  const std::string name = "odd\"name\\with?\?=";
  box.write(name + ".p", "PROGRAM odd(OUTPUT);\nBEGIN\n  WRITELN('a \"quoted\" \\ text')\nEND.\n");
  box.compile(name);
  EXPECT_THAT(box.read(name + ".c"), HasSubstr("\"odd\\\"name\\\\with\\?\\?=.p\""));
}

}  // namespace
}  // namespace test
