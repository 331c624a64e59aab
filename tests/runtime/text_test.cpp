// READ and WRITE of the items of a text file.
#include <climits>
#include <functional>

#include "runtime/core/trace.h"
#include "tests/runtime/text_support.h"

namespace test {
namespace {

using testing::HasSubstr;
using Reading = TextTest;
using Writing = TextTest;

// There is no length in the type, so each call that writes abc passes the 3 itself.
const auto* const abc = reinterpret_cast<const a_char*>("abc");

// Each read starts where the one before stopped, so the order of the calls is part of the test: -5
// ends at the x, which the next read of a character then gets.
TEST_F(Reading, ItemsLineEndsAndTheEndOfTheFile) {
  f_text* const f = reading("-5x skipped\r\n\r\n +2147483647\r\na\rb\n");
  a_intg value;
  a_char c;
  f_rdi1(f, &value);
  f_rdh1(f, &c);
  EXPECT_EQ(std::pair(value, c), std::pair(-5, a_char{'x'}));

  // The second line is empty. At a line end the window shows a blank, not the CR or LF, and the
  // next integer read goes on over that line end to the +.
  f_rdln(f);
  EXPECT_TRUE(f->eoln && f->win.dow == ' ');
  f_rdi1(f, &value);
  EXPECT_EQ(value, INT_MAX);
  EXPECT_TRUE(f->eoln);

  String line;
  f_rdln(f);
  f_rds1(f, &line);
  // A CR with no LF behind it is an ordinary character of the line.
  EXPECT_EQ(text_of(line), "a\rb");
  EXPECT_TRUE(f->eoln && !f->eof);
  f_rdln(f);
  EXPECT_TRUE(f->eof);
  // The parentheses select the vector's count constructor: two equal traps, one from each call.
  // The log lets the program go on after the first.
  EXPECT_EQ(traps_of([&] { f_rdh1(f, &c), f_get_(f); }),
            Traps(2, {Trap::File, Message::ReadPastEnd}));
}

TEST_F(Reading, IntegersAtTheEndsOfTheRangeAndAfterTabs) {
  // The magnitude of INT_MIN is one more than INT_MAX, so a reader that built the positive number
  // first and then negated it would overflow. The second read must cross blank, TAB, line end and
  // TAB.
  f_text* const f = reading("\t-2147483648 \t\n\t2147483647");
  a_intg lowest, highest;
  EXPECT_EQ(traps_of([&] { f_rdi1(f, &lowest), f_rdi1(f, &highest); }), Traps{});
  EXPECT_EQ(std::pair(lowest, highest), std::pair(INT_MIN, INT_MAX));
}

TEST_F(Reading, BadIntegers) {
  // The first two numbers lie one beyond either end of the range. A sign must have its digit right
  // behind it. The byte 0xff becomes -1, the usual EOF, when a signed char is widened, yet it must
  // count as a bad character and not as the end.
  const std::pair<const char*, Raised> cases[] = {
      {"2147483648", {Trap::Overflow, Message::IntegerOverflow}},
      {"-2147483649", {Trap::Overflow, Message::IntegerOverflow}},
      {"- 5", {Trap::File, Message::DigitExpected}},
      {"\xff", {Trap::File, Message::DigitExpected}},
      {" \n", {Trap::File, Message::ReadPastEnd}},
  };
  for (const auto& bad : cases) {
    a_intg value;
    EXPECT_EQ(traps_of([&] { f_rdi1(reading(bad.first), &value); }), Traps{bad.second});
  }
}

// As a directory on standard input is: every reader says that the stream failed, and only that.
TEST_F(Reading, AStreamThatCannotBeReadIsNoEndAndNoBadNumber) {
  ASSERT_TRUE(std::freopen("/", "r", stdin));
  a_char c;
  a_intg value;
  a_real x;
  a_intv interval;
  const std::function<void(f_text*)> readers[] = {
      [&](f_text* f) { f_rdh1(f, &c); },        [&](f_text* f) { f_rdi1(f, &value); },
      [&](f_text* f) { f_rdr1(f, &x); },        [&](f_text* f) { f_rdr2(f, &x, 1); },
      [&](f_text* f) { f_rdv1(f, &interval); },
  };
  for (const auto& reader : readers) {
    // The reset stands outside traps_of, so the log holds only what the reader itself raises.
    f_rset(&file, "F", "");
    EXPECT_EQ(traps_of([&] { reader(&file); }), (Traps{{Trap::File, Message::ReadFailed}}));
  }
}

TEST_F(Reading, AStringTakesAsMuchOfTheLineAsItHolds) {
  f_text* const f = reading("abcdefg" + std::string(70'000, 'x') + "\n");
  String bounded(5), unbounded;
  f_rds1(f, &bounded);
  EXPECT_EQ(text_of(bounded), "abcde");
  f_rds1(f, &unbounded);
  // The line has 70,007 characters. The first read leaves 70,002 of them, and the second takes
  // 65,535: "fg" and 65,533 times x. The rest stays in the line, hence no line end yet.
  EXPECT_EQ(text_of(unbounded), "fg" + std::string(65'533, 'x'));
  EXPECT_FALSE(f->eoln);
}

TEST_F(Writing, FieldsOfEveryKindOfItem) {
  // Text is cut to the width, while numbers take the room they need. A negative width puts the
  // item at the left, where a number that is not negative keeps a blank for its sign if there is
  // room: 42 in -6 gives " 42   ". The last case doubles the widths to 0, 4, 12, -4 and -12; its
  // shortest form has 9 characters, and 3.75 is cut to 3.7 there.
  const std::pair<std::function<void(f_text*, a_intg)>, std::string> cases[] = {
      // The widths are 0, 2, 6, -2 and -6.
      {[](auto f, int w) { f_wrh2(f, 'c', w); }, "| c|     c|c |c     |"},
      {[](auto f, int w) { f_wrc2(f, abc, 3, w); }, "|ab|   abc|ab|abc   |"},
      {[](auto f, int w) { f_wrs2(f, temporary("abc"), w); }, "|ab|   abc|ab|abc   |"},
      {[](auto f, int w) { f_wrb2(f, a_true, w); }, "|TR|  TRUE|TR|TRUE  |"},
      {[](auto f, int w) { f_wri2(f, 42, w); }, "42|42|    42|42| 42   |"},
      {[](auto f, int w) { f_wri2(f, -42, w); }, "-42|-42|   -42|-42|-42   |"},
      {[](auto f, int w) { f_wrr4(f, 0.125, w, 2, 1); }, "0.13|0.13|  0.13|0.13| 0.13 |"},
      {[](auto f, int w) { f_wrr4(f, -0.125, w, -2, 1); }, "-0.12|-0.12| -0.12|-0.12|-0.12 |"},
      {[](auto f, int w) { f_wrr4(f, 0.375, 2 * w, 0, -1); },
       " 3.7E-001| 3.7E-001| 3.7500E-001| 3.7E-001| 3.7500E-001|"},
  };
  for (const auto& item : cases) {
    const auto in_all_widths = [&](f_text* f) {
      for (const int width : {0, 2, 6, -2, -6}) item.first(f, width), f_wrh1(f, '|');
    };
    EXPECT_EQ(written_by(in_all_widths), item.second);
  }
}

TEST_F(Writing, ItemsWithoutAWidth) {
  const auto items = [](f_text* f) {
    f_wrc1(f, abc, 3);
    f_wri1(f, INT_MIN);
    f_wrb1(f, a_flse);
    f_wrs1(f, temporary(""));
    f_wrs1(f, temporary("s"));
    f_wrr1(f, 1);
    f_wrln(f);
  };
  EXPECT_EQ(written_by(items), "abc-2147483648FALSEs 1.000000000000000E+000\n");
}

TEST_F(Writing, MorePlacesThanAnyBufferHolds) {
  // The digit 5 is the first of the 100,000 places, which leaves 99,999 zeros. The width of 1 does
  // not shorten the number.
  EXPECT_EQ(written_by([](f_text* f) { f_wrr4(f, 0.5, 1, 100'000, 0); }),
            "0.5" + std::string(99'999, '0'));
}

TEST_F(Writing, TheTraceBackGoesIntoTheFile) {
  // This entry gives the trace back a caller to name. The e_popp at the end takes it off again, so
  // that later tests do not find it.
  e_push("SOLVE", "prog.p");
  EXPECT_THAT(written_by(f_back), HasSubstr("'f_back' defined in 'runtime system' is called in "
                                            "'prog.p'"));
  e_popp();
}

TEST_F(Reading, TheTraceShowsTheCheckAndTheFetch) {
  f_text* const f = reading("12\n");
  a_intg value;
  // Tracing starts after the file is opened, so the captured lines belong to f_rdi1 and the
  // routines it calls.
  rts::set_tracing(true);
  EXPECT_EQ(errors_of([&] { f_rdi1(f, &value); }),
            "--- f_rdi1 in runtime system entered.\n"
            "--- +b_text in runtime system entered.\n"
            "--- +b_text in runtime system terminated.\n"
            "--- +f_getc in runtime system entered.\n"
            "--- +f_getc in runtime system terminated.\n"
            "--- f_rdi1 in runtime system terminated.\n");
}

}  // namespace
}  // namespace test
