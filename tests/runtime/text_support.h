// What the tests of decimal conversion, files and text share.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/core/options.h"
#include "runtime/core/trace.h"
#include "runtime/data/strings.h"
#include "tests/runtime/traps.h"
#include "tests/support/sandbox.h"

namespace test {

using rts::Message;
using rts::Trap;

inline uint64_t bits_of(double x) { return std::bit_cast<uint64_t>(x); }

// A string that the routine under test has to release.
inline s_trng temporary(std::string_view text) { return rts::temporary_string(text); }

// The text of a string, which is released if it is a temporary.
inline std::string text_of(s_trng s) { return std::string(rts::StringArgument(s).text()); }

// A STRING variable.
struct String : s_trng {
  explicit String(a_intg maximum = 0) { s_init(this, maximum); }
  ~String() { s_free(this); }
};

// A TEXT variable, local to a block.
struct Text : f_text {
  explicit Text(const char* variable = "F") { f_assg(this, variable, 0); }
  ~Text() { f_free(this); }
};

// Runs a test in a directory of its own, with no option set and no IEEE flag raised or enabled.
class TextTest : public testing::Test {
 protected:
  TextTest() {
    std::filesystem::current_path(box.path());
    x_setmask(0);
  }
  ~TextTest() override {
    std::filesystem::current_path(home_);
    rts::options = {};
    rts::binding = {};
    rts::set_tracing(false);
  }

  // The variable `file`, opened for reading these contents.
  f_text* reading(const std::string& contents) {
    box.write("in", contents);
    f_rset(&file, "F", "in");
    return &file;
  }

  // What the action writes to the file it is given.
  std::string written_by(auto action) {
    f_rwri(&file, "F", "out");
    action(&file);
    f_free(&file);
    return box.read("out");
  }

  // Lets the console's input come from this text.
  void type(const std::string& text) {
    box.write("typed", text);
    ASSERT_TRUE(std::freopen("typed", "r", stdin));
  }

  Sandbox box;
  Text file;

 private:
  Path home_ = std::filesystem::current_path();
};

}  // namespace test
