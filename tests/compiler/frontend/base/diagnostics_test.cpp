// Diagnostics on the message stream and in errmess, the exit codes, and the line buffer.
#include "compiler/frontend/base/diagnostics.h"

#include <gmock/gmock.h>

#include "tests/compiler/frontend/base/in_child.h"

namespace test {
namespace {

using korc::Diag;
using korc::option;
using testing::HasSubstr;

// A compilation of prog.p that reports, with its diagnostics going where korc sends them.
Outcome compiling(const Sandbox& box, const std::function<void()>& body) {
  // The body runs in a child, so a report that ends the compilation ends the child, and the test
  // goes on to read its status and output.
  return in_child(box, [&] {
    korc::srcnames("prog");
    korc::start_diagnostics();
    body();
    korc::compend();
  });
}

TEST(Diagnostics, EachIsALineOfItsClassAndALineInErrmess) {
  const Sandbox box;
  const Outcome outcome = compiling(box, [] {
    korc::report(Diag::CommentSpansLines, {.line = 1, .column = 3});
    korc::report(Diag::SubarrayConverted, {.line = 3, .column = 7}, "ARRAY");
    korc::report(Diag::ColumnTooLarge, {.line = 4, .column = 255});
    korc::report(Diag::Undeclared, {.line = 12, .column = 200}, "FOO");
    // A report without a position takes the current one. The newline in its text becomes a blank
    // in errmess, where a diagnostic takes one line.
    korc::current_position = {.line = 13, .column = 2};
    korc::report(Diag::IllegalCharacter, "line\nbreak");
    korc::report(Diag::UntypableNode, {.line = 10000, .column = 9}, "expty");
    korc::report(Diag::InterfaceNotFound, {.line = 2, .column = 5}, "lss");
  });
  // The status is the number of errors: 1213, 8004, 9012 and 30003. The info and the two warnings
  // do not count.
  EXPECT_EQ(outcome.status, 4);
  EXPECT_EQ(outcome.out,
            "Info   12 in line    1 col  3  \n"
            "Warning  120 in line    3 col  7  Implicit type conversion of subarray.\n"
            "Warning  902 in line    4 col 255  \n"
            "Error 1213 in line   12 col 200  \n"
            "Error 8004 in line   13 col  2  \n"
            "Check error 9012 in line 10000 col  9  \n"
            "Fatal error 30003 in line    2 col  5  \n");
  EXPECT_EQ(box.read("errmess"),
            "prog.p\n"
            "12 1 3\n"
            "120 3 7 ARRAY\n"
            "902 4 255\n"
            "1213 12 200 FOO\n"
            "8004 13 2 line break\n"
            "9012 10000 9 expty\n"
            "30003 2 5 lss\n");
}

TEST(Diagnostics, TheSevenWarningsWithTextsShowThem) {
  const Sandbox box;
  const Outcome outcome = compiling(box, [] {
    // SubarrayConverted, the seventh, shows its text in the test above.
    for (const Diag number :
         {Diag::LocalPriority, Diag::GlobalUseInProgram, Diag::ColonAfterCaseElse,
          Diag::ArgumentShouldBeVariable, Diag::FurtherParametersIgnored, Diag::CircularUse})
      korc::report(number, {.line = 1, .column = 1});
  });
  EXPECT_EQ(outcome.status, 0);
  const Words lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_THAT(lines[0], testing::EndsWith("col  1  Local priority definition."));
  EXPECT_THAT(lines[1], testing::EndsWith("GLOBAL in the use clause of a program is ignored."));
  EXPECT_THAT(lines[2], testing::EndsWith("':' expected in case-statement."));
  EXPECT_THAT(lines[3], testing::EndsWith("In standard Pascal this parameter must be a variable."));
  EXPECT_THAT(lines[4], testing::EndsWith("Further Parameters ignored."));
  EXPECT_THAT(lines[5], testing::EndsWith("Circle-USE."));
}

TEST(Diagnostics, SuppressedWarningsAreOnlyCountedAndLeaveNoErrmess) {
  const Sandbox box;
  // A file left by an earlier compilation has to go even when nothing new is recorded, or its
  // diagnostics would be taken for those of this one.
  box.write("errmess", "of an earlier compilation\n");
  const Outcome outcome = compiling(box, [] {
    option.warnings.on = false;
    korc::report(Diag::SubarrayConverted);
    korc::report(Diag::CommentSpansLines);
    std::printf("%d %d\n", korc::message_count(), korc::error_count());
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "2 0\n");
  EXPECT_FALSE(box.exists("errmess"));
}

TEST(Diagnostics, ChecksCountAsErrorsButStayOutOfErrmess) {
  const Sandbox box;
  const Outcome outcome = compiling(box, [] {
    // checkmsg opens the line and outstr completes it. checkmsg and count_error each add one to
    // both counts, hence "2 2" and the status 2.
    korc::checkmsg({.line = 4, .column = 2});
    korc::outstr("bininsert");
    korc::outline();
    korc::count_error();
    std::printf("%d %d\n", korc::message_count(), korc::error_count());
  });
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "Check in line    4 col  2: bininsert\n2 2\n");
  EXPECT_FALSE(box.exists("errmess"));
}

TEST(Diagnostics, AnyNumberOfErrorsEndsWithAnExitCodeOtherThanZero) {
  const Sandbox box;
  // On POSIX a parent sees just the low eight bits of an exit code, so 256 errors would arrive as
  // 0, which means success. The count is therefore capped at 255.
  for (const int errors : {0, 1, 3, 255, 256, 511, 70000}) {
    const Outcome outcome = compiling(box, [errors] {
      for (int i = 0; i < errors; ++i) korc::report(Diag::Undeclared, "X");
    });
    EXPECT_EQ(outcome.status, std::min(errors, 255)) << errors;
  }
}

char* volatile huge_block = nullptr;

TEST(Diagnostics, FatalConditionsEndAtOnceWithTheirCodes) {
  const Sandbox box;
  const Outcome memory = compiling(box, [] {
    korc::current_position = {.line = 7, .column = 3};
    korc::nomemory();
  });
  // Cut to eight bits, -999 arrives as -999 + 1024 = 25.
  EXPECT_EQ(memory.status, status_of(-999));
  EXPECT_EQ(memory.err, "Insufficient memory. Compilation abort.\n");
  EXPECT_EQ(memory.out,
            "Fatal error 30000 in line    7 col  3  Insufficient memory. Compilation abort.\n\n");
  EXPECT_EQ(box.read("errmess"), "prog.p\n30000 7 3\n");

  const Outcome disk = compiling(box, [] { korc::diskfull("lss.mod"); });
  EXPECT_EQ(disk.status, status_of(-998));
  const std::string message =
      "Error in writing file lss.mod  -- Probably disk is full. "
      "Compilation abort.\n";
  EXPECT_EQ(disk.err, message);
  EXPECT_THAT(disk.out, testing::EndsWith("col  1  " + message + "\n"));
  EXPECT_THAT(box.read("errmess"), testing::EndsWith("\n30001 0 1 lss.mod\n"));

#ifndef __SANITIZE_ADDRESS__  // whose allocator stops the program itself
  // Running out of memory in an allocation goes the same way.
  const Outcome allocation = compiling(box, [] {
    // operator new calls this handler when it finds no memory, and the handler ends the program
    // instead of returning, so no exception is thrown. The volatile size keeps the compiler from
    // judging the request of 2^62 bytes itself.
    std::set_new_handler(korc::nomemory);
    volatile std::size_t size = std::size_t{1} << 62;
    huge_block = new char[size];  // stored where the optimiser must keep it
  });
  EXPECT_EQ(allocation.status, status_of(-999));
#endif
}

TEST(Diagnostics, AnErrmessThatCannotBeCreatedEndsTheCompilation) {
  const Sandbox box;
  // Writing `errmess/x` makes errmess a directory, which cannot be opened as a file for output.
  box.write("errmess/x", "");
  const Outcome outcome = compiling(box, [] { korc::report(Diag::Undeclared, "X"); });
  EXPECT_EQ(outcome.status, status_of(-3));
  EXPECT_EQ(outcome.err, "Cannot open file errmess for output.\n");
  EXPECT_THAT(outcome.out, testing::StartsWith("Error 1213"));
}

TEST(Diagnostics, OptionLSendsTheMessagesToTheListingWithEitherSign) {
  const Sandbox box;
  const Outcome outcome = compiling(box, [] {
    // That the option was given decides, not its sign. `compiling` started the diagnostics before
    // the option was set, so they are started again to take it up.
    option.listing = {.on = false, .given = true};
    korc::start_diagnostics();
    korc::report(Diag::Undeclared, {.line = 2, .column = 4}, "X");
  });
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(box.read("prog.lst"), "Error 1213 in line    2 col  4  \n");

  std::filesystem::remove(box.path("prog.lst"));
  // A directory under the listing's name keeps the file from being created, and the messages then
  // go to the usual stream.
  box.write("prog.lst/x", "");
  const Outcome failed = compiling(box, [] {
    option.listing.given = true;
    korc::start_diagnostics();
    korc::report(Diag::Undeclared, {.line = 2, .column = 4}, "X");
  });
  EXPECT_EQ(failed.out,
            "not able to create listing-file prog.lst\nError 1213 in line    2 col  4  \n");
}

// Recursion as deep as the source's nesting could make it.
int nest(int depth) {
  korc::check_stack();
  // The volatile array makes a call use at least 512 bytes of stack, and adding frame[0] after the
  // inner call keeps the recursion from becoming a loop. The depth grows from 1, so check_stack is
  // what ends it.
  volatile char frame[512] = {};
  return depth > 0 ? nest(depth + 1) + frame[0] : 0;
}

TEST(Diagnostics, DeepRecursionEndsInAFatalMessageBeforeTheStackRunsOut) {
  const Sandbox box;
  const Outcome outcome = compiling(box, [] { nest(1); });
  EXPECT_EQ(outcome.status, status_of(-999)) << outcome;
  EXPECT_EQ(outcome.err, "Insufficient memory. Compilation abort.\n");
  EXPECT_THAT(box.read("errmess"), HasSubstr("\n30000 "));
}

TEST(LineBuffer, KeepsLinesWithinTheirWidthAndIndentsThem) {
  const Sandbox box;
  const Outcome outcome = in_child(box, [] {
    // A character is written in quotes and a quote is doubled, so the two calls give '''' and 'a'
    // with nothing between them.
    korc::outchar('\'');
    korc::outchar('a');
    korc::outlong(-2147483647L - 1);
    korc::outline();
    korc::indent();
    korc::indent();
    korc::outline();
    // A level is one column here. 2 + 25 * 5 = 127 fits in the 130 columns, but one more word
    // would end at 132, so the last five go to the next line.
    for (int i = 0; i < 30; ++i) korc::outstr("word ");  // 150 columns
    korc::outline();
    korc::undent();
    // A string longer than a line is cut: after one blank of indentation 129 characters fit, and
    // 300 = 129 + 129 + 42.
    korc::outstr(std::string(300, 'x'));
    korc::outline();
  });
  const Words lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), 7U) << outcome.out;
  EXPECT_EQ(lines[0], "'''''a'-2147483648");
  EXPECT_EQ(lines[1], "  ");
  std::string words;
  for (int i = 0; i < 25; ++i) words += "word ";
  EXPECT_EQ(lines[2], "  " + words);
  EXPECT_EQ(lines[3], "  word word word word word ");
  for (int i = 4; i < 7; ++i) EXPECT_LE(lines[i].size(), 130U) << lines[i];
  EXPECT_EQ(lines[4] + lines[5] + lines[6],
            " " + std::string(129, 'x') + " " + std::string(129, 'x') + " " + std::string(42, 'x'));
}

}  // namespace
}  // namespace test
