// Programs as their users run them: long loops that must not grow, and a program built with the
// modules that lie beside it.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::HasSubstr;

// An environment file with the usual options, but with prototypes in the old style.
const std::string old_style_environment("\no\1\0\1\0\0\0\1\1\0\0\1\0\0\1\0\n", 18);

// Replaces strings, vectors and records that hold strings n times, n read from the input, and
// then writes its peak resident size in kilobytes as the system counts it.
const char* const churn = R"(PROGRAM churn(INPUT, OUTPUT);
USE iostd;
TYPE person = RECORD name: STRING; marks: ARRAY [1..2] OF STRING END;
VAR n, i: INTEGER;
    s, t, line: STRING;
    v, w: RVECTOR[1..50];
    p, q: person;
    status: TEXT;

FUNCTION parity(k: INTEGER): STRING;
BEGIN
  IF ODD(k) THEN parity := 'odd' ELSE parity := 'even'
END;

FUNCTION reversed(x: RVECTOR): RVECTOR[1..UBOUND(x)];
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO UBOUND(x) DO reversed[k] := x[UBOUND(x) + 1 - k]
END;

BEGIN
  READ(n);
  FOR i := 1 TO 50 DO w[i] := i;
  p.name := 'p';
  FOR i := 1 TO n DO BEGIN
    s := parity(i);
    t := parity(i + 1);
    p.marks[1] := s;
    v := reversed(w);
    w := v;
    q := p;
    p := q
  END;
  WRITELN(s, ' ', t, ' ', ROUND(w[1]), ' ', q.marks[1]);
  RESET(status, '/proc/self/status');
  WHILE NOT EOF(status) DO BEGIN
    READ(status, line);
    READLN(status);
    IF POS('VmHWM:', line) = 1 THEN BEGIN
      i := 7;
      WHILE (line[i] = ' ') OR (line[i] = CHR(9)) DO i := i + 1;
      WRITELN(IVAL(SUBSTRING(line, i, 30)))
    END
  END
END.
)";

// What a leak of a few bytes per round would add up to over the rounds between the two runs.
constexpr long growth_allowed_kilobytes = 1024;

long peak_kilobytes(const Sandbox& box, const std::string& program, int rounds) {
  // The sanitizers' quarantine would keep released blocks, and look like a leak.
  const Outcome outcome =
      box.run({program}, {.input = std::to_string(rounds) + "\n",
                          .environment = {{"ASAN_OPTIONS", "exitcode=99:quarantine_size_mb=0"}}});
  EXPECT_EQ(outcome.status, 0) << outcome;
  const Words lines = lines_of(outcome.out);
  EXPECT_EQ(lines.size(), 2u) << outcome;
  EXPECT_EQ(lines.front(), rounds % 2 ? "odd even 1 odd" : "even odd 1 even") << outcome;
  return lines.size() == 2 ? std::stol(lines.back()) : 0;
}

TEST(Memory, AMillionAssignmentsRunInConstantMemory) {
  for (const Words& options : {Words{}, Words{"-r", "-x", "-n", "+m"}}) {
    const Sandbox box;
    const std::string program = box.build("churn", churn, options);
    const long few = peak_kilobytes(box, program, 100000);
    const long many = peak_kilobytes(box, program, 1000000);
    EXPECT_LT(many, few + growth_allowed_kilobytes) << "with " << testing::PrintToString(options);
  }
}

// A file name longer than a line of C, with characters that C escapes, and a text as long: each
// reaches the program whole.
TEST(Names, OfAnyLengthAndContentReachTheProgramWhole) {
  std::string name = "long";
  for (int i = 0; i < 20; ++i) name += "\"y\\z?\?=";
  name += std::string(40, '_');
  std::string text;
  for (int i = 0; i < 12; ++i) text += "a \"quoted\" \\ text ";
  const Sandbox box;
  const std::string program =
      box.build(name, "PROGRAM odd(OUTPUT);\nVAR i: INTEGER;\nBEGIN\n  i := 0;\n  WRITELN('" +
                          text + "');\n  WRITELN(7 DIV i)\nEND.\n");
  const Outcome outcome = box.run({program});
  EXPECT_EQ(outcome.out, text + "\n");
  EXPECT_THAT(outcome.err, HasSubstr("ERROR at line 6 in '" + name + ".p'"));
}

// korc, cl and link as a batch file calls them: link without an argument reads zamb.opt, and the
// program finds its messages beside the library it was linked with, wherever it runs.
TEST(Steps, LinkReadsZambOptAndTheProgramFindsItsMessages) {
  const Sandbox box;
  box.write("hi.p",
            "PROGRAM hi(OUTPUT);\nVAR i: INTEGER;\nBEGIN\n  i := 0;\n  WRITELN(1 / 4);\n"
            "  WRITELN(7 DIV i)\nEND.\n");
  box.compile("hi");
  std::string response;
  for (const std::string& object : lines_of(box.read("linkinfo"))) response += object + "+\n";
  box.write("zamb.opt", response.substr(0, response.size() - 2) + "\nhi\n\n" +
                            (system_dir / "cl_rts.lib").string() + "\n");
  const Outcome linked = box.run({tool_dir / "link"});
  ASSERT_EQ(linked.status, 0) << linked;
  std::filesystem::create_directory(box.path("elsewhere"));
  std::filesystem::rename(box.path("hi.exe"), box.path("elsewhere/hi.exe"));
  const Outcome outcome = box.run({"/bin/sh", "-c", "cd elsewhere && ./hi.exe"});
  EXPECT_EQ(outcome.out, " 2.500000000000000E-001\n");
  EXPECT_THAT(outcome.err, HasSubstr("Division by zero."));
  EXPECT_EQ(outcome.status, 1);
}

// The standard modules bind run-time routines by EXTERNAL declarations: C sees each of them
// beside its declaration in k24rts.i, and must find nothing to say, in either prototype style.
TEST(StandardModules, AgreeWithTheRunTimeWithoutAWordFromC) {
  for (const std::string module : {"stdmod", "iostd"}) {
    for (const Words& options : {Words{}, Words{"-r", "-x", "-n", "+m"}}) {
      const Sandbox box;
      box.write(module + ".p", read_file(source_dir / "modules" / (module + ".p")));
      if (!options.empty()) box.write("k24.env", old_style_environment);
      EXPECT_NO_THROW(box.compile(module, options)) << module;
    }
  }
}

// As `make run P=...` does it.
Outcome run_program(const Sandbox& box, const std::string& source) {
  return box.run({source_dir / "cmake/run-program", KORVEX_PREFIX, box.path(source)});
}

TEST(RunProgram, BuildsTheModulesBesideTheProgramFirst) {
  const Sandbox box;
  // Alpha comes first by name but uses Tally, so it can only be built after it.
  box.write(
      "my units/Alpha.p",
      "MODULE Alpha;\nUSE Tally;\nGLOBAL PROCEDURE twice; BEGIN bump; bump END;\nBEGIN\nEND.\n");
  box.write("my units/Tally.p",
            "MODULE Tally;\nVAR count: INTEGER;\n"
            "GLOBAL PROCEDURE bump; BEGIN count := count + 1 END;\n"
            "GLOBAL FUNCTION counted: INTEGER; BEGIN counted := count END;\n"
            "BEGIN\n  count := 40\nEND.\n");
  box.write("my units/main.p",
            "PROGRAM main(OUTPUT);\nUSE Alpha, Tally;\nBEGIN\n  twice; bump;\n  WRITELN(counted)\n"
            "END.\n");
  const Outcome outcome = run_program(box, "my units/main.p");
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(outcome.out, "43\n") << outcome;
  // Nothing is left beside the sources.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.path("my units")),
                          std::filesystem::directory_iterator()),
            3);
}

TEST(RunProgram, SaysWhyAModuleBesideTheProgramWasNotBuilt) {
  const Sandbox box;
  box.write("Broken.p", "MODULE Broken;\nGLOBAL PROCEDURE p; BEGIN q END;\nBEGIN\nEND.\n");
  box.write("user.p", "PROGRAM user(OUTPUT);\nUSE Broken;\nBEGIN\n  p\nEND.\n");
  const Outcome outcome = run_program(box, "user.p");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.out + outcome.err, HasSubstr("module Broken:"));
  EXPECT_THAT(outcome.err, HasSubstr("was not built"));
}

}  // namespace
}  // namespace test
