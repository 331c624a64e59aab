// The fixture of the shell's tests: scripted dialogues with vint in a sandbox.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {

// Matches a text that holds all the pieces, one after the other.
MATCHER_P(SaysInOrder, pieces, "") {
  size_t at = 0;
  for (const std::string& piece : pieces) {
    at = arg.find(piece, at);
    if (at == std::string::npos) {
      *result_listener << "which lacks " << testing::PrintToString(piece);
      return false;
    }
    at += piece.size();
  }
  return true;
}

inline auto says(const Words& pieces) { return SaysInOrder(pieces); }
inline auto lacks(const std::string& piece) { return testing::Not(testing::HasSubstr(piece)); }

class Dialogue : public testing::Test {
 protected:
  // All that vint and its children write while the text is typed.
  std::string type(const std::string& text, Words files) const {
    files.insert(files.begin(), program);
    const Outcome outcome = box.run(files, {.input = text, .environment = environment});
    EXPECT_EQ(outcome.status, 0) << outcome;
    return outcome.out + outcome.err;
  }

  // The same with display mode switched off first.
  std::string talk(const std::string& text, const Words& files = {"prog.p"}) const {
    return type("d\n" + text, files);
  }

  void write_script(const std::string& name, const std::string& commands) const {
    std::filesystem::remove(box.path(name));  // It may be a link to a real tool.
    box.write(name, "#!/bin/sh\n" + commands + "\n");
    std::filesystem::permissions(box.path(name), std::filesystem::perms::owner_all);
  }

  const Sandbox box;
  Path program = bin_dir / "vint";
  std::map<std::string, std::string> environment = {{"KORC_EDIT", "printf edit(%s)"}};
};

}  // namespace test
