// The trace-back stack and the lines of "-tr".
#include "runtime/core/trace.h"

#include <gmock/gmock.h>

#include <functional>

#include "runtime/core/options.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

using rts::runtime_module;

class Trace : public testing::Test {
 protected:
  // Stack and options are global, so both are put back here. Only frames pushed through call() are
  // counted; a test that uses e_push directly has to pop its own.
  void TearDown() override {
    for (; depth_ > 0; --depth_) e_popp();
    rts::options = {};
  }

  // The line is where the caller stands. It must be set before e_push, which saves it with the new
  // frame so that e_popp can bring it back.
  void call(a_intg line, const char* routine, const char* module = "m.p") {
    e_line = line;
    e_push(routine, module);
    ++depth_;
  }

  static std::string trace_back() {
    return errors_of([] { rts::e_back(stderr); });
  }

 private:
  int depth_ = 0;
};

TEST_F(Trace, AnEmptyStackSaysSoAndSurvivesAPop) {
  e_popp();
  EXPECT_EQ(trace_back(), "--- e_back : No items in trace back stack available.\n");
}

TEST_F(Trace, ShowsEachCallAndBrieflyOnlyTheOutermostOfTheLibrary) {
  call(0, "P", "prog.p");
  call(0, "Q");
  call(70000, "outer", runtime_module);
  call(70000, "inner", runtime_module);
  const std::string error = "--- ERROR at line 70000 in 'm.p'\n";
  const std::string inner = "---  'inner' defined in 'runtime system' is called.\n";
  const std::string rest =
      "---  'outer' defined in 'runtime system' is called in 'm.p' at line 70000.\n"
      "---  'Q' defined in 'm.p' is called in 'prog.p'.\n"
      "---  'P' defined in 'prog.p' is called by operating system.\n";
  EXPECT_EQ(trace_back(), error + inner + rest);
  rts::options.brief_trace = true;
  EXPECT_EQ(trace_back(), error + rest);
}

TEST_F(Trace, BriefTraceBackFoldsARecursionFromOneLine) {
  call(0, "P");
  call(30, "R");
  for (const a_intg line : {5, 5, 5, 5, 5, 6}) call(line, "R");
  rts::options.brief_trace = true;
  EXPECT_EQ(trace_back(),
            "--- ERROR at line 6 in 'm.p'\n"
            "---  'R' defined in 'm.p' is called in 'm.p' at line 6.\n"
            "---  'R' defined in 'm.p' is called recursively at line 5.\n"
            "---  'R' defined in 'm.p' is called in 'm.p' at line 30.\n"
            "---  'P' defined in 'm.p' is called by operating system.\n");
}

TEST_F(Trace, ADeepStackRestoresEveryLine) {
  constexpr a_intg depth = 100000;
  // e_line itself is the counter, so each frame saves a different line, and the first pop must
  // bring back 99999.
  for (e_line = 0; e_line < depth; ++e_line) e_push("R", "m.p");
  for (a_intg line = depth - 1; line >= 0; --line) {
    e_popp();
    ASSERT_EQ(e_line, line);
  }
}

TEST_F(Trace, MarksShowTheDepthOfTheTracedFrames) {
  rts::options.brief_trace = true;
  // A mark has one character for each traced frame further out, with a plus at the first and then
  // at every fifth. The seventh frame thus gets "+....+".
  const char* const marks[] = {"", "+", "+.", "+..", "+...", "+....", "+....+"};
  std::string entries, exits;
  for (const std::string mark : marks) {
    entries += "--- " + mark + "R in m.p entered.\n";
    // Exits come in reverse order, so each goes in front of those before it.
    exits.insert(0, "--- " + mark + "R in m.p terminated.\n");
  }
  const auto descend = [](auto self, int depth) -> void {
    // The brief trace leaves this frame out, and it must not add to the depth either.
    const rts::Frame hidden("hidden");
    e_push("R", "m.p");
    if (depth > 1) self(self, depth - 1);
    e_popp();
  };
  EXPECT_EQ(trace_of([&] { descend(descend, std::size(marks)); }), entries + exits);
}

// Each check also shows that the general routine gives what the inline one does.
TEST_F(Trace, InlineRoutinesAppearLikeAnyOther) {
  a_char text[] = "ab";
  s_trng s = s_stat(text, 2);
  const s_etof set = {0x40};
  a_rvty array{};
  // Offsets count from the lower bound: index 3 in -2..3 is 5, and 50 with a stride of 10. Member
  // 1 of a set is the second highest bit of its first byte, 0x40.
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"a_abs_", [] { return a_abs_(-3) == 3; }},
      {"a_div_", [] { return a_div_(-7, 2) == -3; }},
      {"a_mod_", [] { return a_mod_(-7, 4) == 1; }},
      {"a_chr_", [] { return a_chr_(255) == 255; }},
      {"a_ixch", [] { return a_ixch(3, -2, 3) == 5; }},
      {"a_nilc", [&] { return a_nilc(text) == text; }},
      {"s_stat", [&] { return s_stat(text, 1).length == 1; }},
      {"s_ixcn", [&] { return s_ixcn(&s, 2) == text + 1; }},
      {"s_etin", [&] { return s_etin(1, set) == a_true; }},
      {"y_ixch", [] { return y_ixch(3, -2, 3, 10) == 50; }},
      {"y_temp", [&] { return y_temp(&array), array.temporary == a_true; }},
      {"y_utmp", [&] { return y_utmp(&array), array.temporary == a_flse; }},
  };
  for (const auto& routine : cases) {
    const std::string line = "--- " + routine.first + " in runtime system ";
    // Runs twice, first with tracing on and then with it off, when nothing may be written.
    const auto check = [&] { EXPECT_TRUE(routine.second()) << routine.first; };
    EXPECT_EQ(trace_of(check), line + "entered.\n" + line + "terminated.\n");
    EXPECT_EQ(errors_of(check), "");
  }
}

}  // namespace
}  // namespace test
