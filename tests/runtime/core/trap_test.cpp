// Trap reports, default results and the IEEE flags.
#include "runtime/core/trap.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "runtime/core/accumulator_layout.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

using namespace rts;
using testing::EndsWith;
using testing::Eq;
using testing::HasSubstr;

const std::string error_line = "--- ERROR at line 12 in 'prog.p'\n";
const std::string trace_back =
    error_line + "---  'P' defined in 'prog.p' is called by operating system.\n";

// The low five bits are the sticky flags and the next five the enable bits, both in the order i,
// d, o, u, x from the lowest up.
a_intg mask() {
  a_intg flags;
  x_getmask(&flags);
  return flags;
}

class Report : public testing::Test {
 protected:
  // The line is set after the push, since it is the place within P and not the one P was called
  // from. The mask is global, so it is cleared of what earlier tests left.
  Report() {
    e_push("P", "prog.p");
    e_line = 12;
    x_setmask(0);
  }
  ~Report() override { e_popp(); }
};

TEST_F(Report, AnInvalidOperationStopsTheProgramEvenWhenDisabled) {
  a_real a = 1, b = -2.5;
  // The 8 counts the arguments that follow, which come in pairs of type and value. The pair
  // 0x7e00, 9 picks the sentence, each type 2 is a real operand, and the pair with 0x102 adds no
  // line to the report.
  EXPECT_STOPS(e_trap(0x0101, 8, 0x7e00, 9, 2, &a, 2, &b, 0x102, &a),
               Eq(trace_back + "--- Invalid operation.\n"
                               "--- Infinities of opposite signs were added.\n"
                               "--- 1.        real   : 0x3ff0000000000000\n"
                               "--- 2.        real   : 0xc004000000000000\n"
                               "--- Program stopped.\n"));
}

TEST_F(Report, EveryClassButTheGenericOneNamesItselfAndStops) {
  const std::pair<a_btyp, std::string> classes[] = {
      {0x0a00, "Division by zero"}, {0x0b00, "Overflow"},         {0x0c00, "Underflow"},
      {0x0d00, "not exact"},        {0x0e00, "Out of memory"},    {0x1000, "Input or output"},
      {0x1100, "too long"},         {0x1200, "Invalid argument"}, {0x1300, "An index"},
  };
  for (const auto& [code, words] : classes) EXPECT_STOPS(e_trap(code, 0), HasSubstr(words));
  // These two calls must return: code 0 writes just the trace-back, and a code without a handler
  // is reported as such.
  EXPECT_EQ(errors_of([] { e_trap(0, 0); }), trace_back);
  EXPECT_EQ(
      errors_of([] { e_trap(0x2001, 0); }),
      trace_back + "--- e_trap : No active exception handler found for error code 00002001\n");
}

TEST_F(Report, FlagsChooseItsParts) {
  const auto report = [](Trap code) {
    // Continue lets raise return after the report, so that several can be compared in one process.
    return errors_of([=] { raise(code | Trap::Continue, {Message::QuietNan, 5}); });
  };
  const std::string kind = "--- Invalid operation.\n", reason = "--- An operand is a quiet NaN.\n";
  const std::string operand = "--- 1.        int    : 0x00000005            5\n";
  EXPECT_EQ(report(Trap::Invalid | Trap::Silent), "");
  EXPECT_EQ(report(Trap::Invalid | Trap::Explain), error_line + kind + reason);
  EXPECT_EQ(report(Trap::Generic | Trap::Explain), error_line + reason + operand);
  EXPECT_EQ(report(Trap::Invalid | Trap::Maskable | Trap::Explain), error_line);
  EXPECT_EQ(report(Trap::Invalid | Trap::Maskable), trace_back + reason + operand);
  // Enabling the operation brings back the line with the kind of error, which the same trap left
  // out just before.
  x_enable_i();
  EXPECT_EQ(report(Trap::Invalid | Trap::Maskable), trace_back + kind + reason + operand);
}

TEST_F(Report, ShowsOperandsOfEveryType) {
  // Digits are stored from first_digit_word on, so a word number must be reduced by it. Words 69
  // to 77 are nine, which fills one row of eight and leaves one for the next.
  d_accu block{.begin = 69, .end = 77, .sign = 1, .flags = 0, .payload = 0x100, .digit = {}};
  block.digit[69 - accumulator::first_digit_word] = 0xabc;
  block.digit[77 - accumulator::first_digit_word] = 1;
  d_otpr sum = &block;
  a_char c = 'x';
  a_intg i = -2;
  // Refers to block through sum, so changes made to block further down show in later dumps.
  const auto dump = [&] { e_trap(0xc0, 8, 1, &c, 4, &i, 6, "name", 3, &sum); };
  EXPECT_EQ(errors_of(dump),
            error_line +
                "--- 1.        char   : 0x78   'x'\n"
                "--- 2.        int    : 0xfffffffe           -2\n"
                "--- 3.        string : 'name'\n"
                "--- 4.        dot    : sign='-' begin=69 end=77 \n"
                "---    00000abc 00000000 00000000 00000000 00000000 00000000 00000000 00000000 \n"
                "---    00000001 \n");

  // A label in place of the type: type 0x0204 is an integer named by message 0x0200, which the
  // message file does not have.
  const a_btyp words[9] = {0x12345678, 0, 0, 0, 0, 0, 0, 0, 0x9abcdef0};
  // The operand with a label of its own shows no number but is still counted, so the zero after it
  // is number 3.
  const Multiword number{multiword_negative, -40, 9, words}, zero{multiword_zero, 0, 0, nullptr};
  EXPECT_EQ(errors_of([&] { e_trap(0xc0, 8, 5, &number, 0x204, &i, 5, &zero, 0x104, &i); }),
            error_line +
                "--- 1.        multi  : sign='-' exp=-40        len=9          \n"
                "---    12345678 00000000 00000000 00000000 00000000 00000000 00000000 00000000 \n"
                "---    9abcdef0 \n"
                "--- 0xfffffffe           -2\n"
                "--- 3.        multi  : 0\n");

  // With no digits left the flags alone decide what is shown, and for a NaN the payload is added.
  block.begin = block.end = 0;
  const std::pair<a_btyp, std::string> specials[] = {
      {0, "0"}, {0x04, "+infinity"}, {0x08, "-infinity"}, {0x14, "qNaN = 00000100"}};
  for (const auto& [flags, text] : specials) {
    block.flags = flags;
    EXPECT_THAT(errors_of(dump), EndsWith("dot    : " + text + "\n"));
  }
}

TEST_F(Report, IeeeTrapsLeaveADefaultResultAndIfMaskableAStickyFlag) {
  constexpr a_real infinity = std::numeric_limits<a_real>::infinity();
  // The default result takes its sign from the value before: -1 divided by zero gives minus
  // infinity, and an underflow of -3 gives -0.0. Without Maskable the result is still replaced but
  // no flag is raised, and an argument error leaves the value alone.
  const struct {
    Trap code;
    a_real before, after;
    a_intg flags;
  } cases[] = {
      {Trap::Invalid | Trap::Maskable, -1, std::bit_cast<a_real>(0x7ff0000000000100), 0x01},
      {Trap::DivisionByZero | Trap::Maskable, -1, -infinity, 0x02},
      {Trap::Overflow | Trap::Maskable, 3, infinity, 0x04},
      {Trap::Underflow | Trap::Maskable, -3, -0.0, 0x08},
      {Trap::Inexact | Trap::Maskable, 3, 3, 0x10},
      {Trap::Overflow, -3, -infinity, 0},
      {Trap::Argument, 3, 3, 0},
  };
  // While the log exists raise returns, so the loop reaches all rows.
  const TrapLog log;
  for (const auto& [code, before, after, flags] : cases) {
    // Flags stay up until they are lowered, and would otherwise add to those of the next row.
    x_lowerall();
    a_real x = before;
    raise(code, {result(&x)});
    // Compared as bits, because a NaN is unequal to itself and -0.0 equals 0.0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(after));
    EXPECT_EQ(mask(), flags);
  }
}

TEST(Flags, AccessorsAndMaskAgree) {
  // Only ten bits are kept. Taking away 0x002, 0x100 and 0x020 leaves 2dd; lowering all flags
  // gives 2c0, and raising x, even twice, adds 0x10 once.
  x_setmask(-1);
  EXPECT_EQ(mask(), 0x3ff);
  x_lower_d(), x_disable_u(), x_disable_i();
  EXPECT_EQ(mask(), 0x2dd);
  x_lowerall(), x_raise_x(), x_raise_x();
  EXPECT_EQ(mask(), 0x2d0);
  EXPECT_TRUE(x_enabled_o() && !x_enabled_u() && x_raised_x() && !x_raised_o());
  x_setmask(0), x_raiseall();
  EXPECT_EQ(mask(), 0x01f);
}

}  // namespace
}  // namespace test
