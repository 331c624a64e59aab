// Checking traps: which ones a routine raises, and what their reports say.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

namespace test {

// A trap by its code and its message, if it has one: {Trap::File, Message::ReadPastEnd}.
struct Raised {
  rts::Trap code;
  rts::Message message = {};

  bool operator==(const Raised&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Raised& raised) {
    return stream << "trap 0x" << std::hex << a_btyp(raised.code) << std::dec << " with message "
                  << int(raised.message);
  }
};
using Traps = std::vector<Raised>;

// While one exists, traps are noted instead of reported, and the program goes on. Sticky flags and
// default results are set as always.
class TrapLog {
 public:
  TrapLog() { noted_.clear(); }
  ~TrapLog() { rts::trap_handler = previous_; }
  TrapLog(const TrapLog&) = delete;
  TrapLog& operator=(const TrapLog&) = delete;

  // The traps raised since the last call.
  Traps take() { return std::exchange(noted_, {}); }

 private:
  static void note(rts::Trap code, rts::Items items) {
    const auto* message = items.empty() ? nullptr : std::get_if<rts::Message>(&items.front());
    noted_.push_back({code, message ? *message : rts::Message{}});
  }

  static inline Traps noted_;
  decltype(rts::trap_handler) previous_ = std::exchange(rts::trap_handler, note);
};

// The traps that an action raises.
Traps traps_of(auto action) {
  TrapLog log;
  action();
  return log.take();
}

// What an action writes to the error output. It must not stop the program.
std::string errors_of(auto action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

// The same under "-tr".
std::string trace_of(auto action) {
  rts::set_tracing(true);
  const std::string trace = errors_of(action);
  rts::set_tracing(false);
  return trace;
}

}  // namespace test

// The statement ends the program with a report that matches the regular expression or matcher.
#define EXPECT_STOPS(statement, report) EXPECT_EXIT(statement, testing::ExitedWithCode(1), report)
