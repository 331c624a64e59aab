// The stop watch of the timer module against the clock on the wall: a program that waits on it
// for a number of milliseconds must take at least that long, and not a thousand times longer.
#include <gmock/gmock.h>

#include <chrono>

#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr int wait_milliseconds = 400;

// Busy until the watch shows 400 ms, checking on the way that no reading is negative or lower
// than the one before; then started again, when it must show next to nothing.
const char* const stopwatch = R"(PROGRAM stopwatch(OUTPUT);
USE timer;
VAR reading, last: INTEGER;
    steady: BOOLEAN;
    x: REAL;
BEGIN
  INIT_TIMER;
  reading := GET_TIMER;
  WRITELN(reading >= 0, ' ', reading < 50);
  last := 0;
  steady := TRUE;
  x := 1.0;
  REPEAT
    x := x * 1.0000001;
    reading := GET_TIMER;
    IF reading < last THEN steady := FALSE;
    last := reading
  UNTIL reading >= 400;
  WRITELN(steady, ' ', reading < 500);
  INIT_TIMER;
  reading := GET_TIMER;
  WRITELN(reading >= 0, ' ', reading < 50)
END.
)";

TEST(Timer, CountsMillisecondsOfTheProgram) {
  const Sandbox box;
  const std::string program = box.build("stopwatch", stopwatch);

  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = box.run({program}, {.seconds = 60});
  const auto elapsed = std::chrono::steady_clock::now() - start;

  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(outcome.out, "TRUE TRUE\nTRUE TRUE\nTRUE TRUE\n");
  // The watch counts processor time, which never runs ahead of the wall clock.
  EXPECT_GE(elapsed, std::chrono::milliseconds(wait_milliseconds));
  EXPECT_LT(elapsed, std::chrono::seconds(30));
}

}  // namespace
}  // namespace test
