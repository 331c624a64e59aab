// selvo, on listings written by hand. The tests of the listing generator feed it real ones.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

namespace fs = std::filesystem;

const Words selvo = {tool_dir / "selvo", "a.lst", "a.p"};

TEST(Selvo, DropsWhatWasGeneratedAndKeepsWhatWasTyped) {
  const Sandbox box;
  // Source lines lose the two blanks that the listing put before them, and only those, so further
  // blanks and the TAB stay. Lines beginning with an exclamation mark go only if they look like
  // the lister's own: the one that closes a typed comment stays, and so does an error text behind
  // two blanks. Typed lines without the two blanks are kept whole.
  box.write("a.lst",
            "File errtext not found.\n"
            "!*** ACTUAL: 1 ASKED: 0\n"
            "    \tx := 1\n"
            "!   \t1  2 \n"
            "! Error at 1: wrong\n"
            "!  Info at 2: odd\n"
            "!  2: 7\n"
            "typed {\n"
            "! mind this }\n"
            "\n"
            " one blank\n"
            "  ! Error at 1: in the source\n"
            "! Unexpected eof    --- no sourceline ---\n");
  EXPECT_EQ(box.run(selvo).status, 0);
  EXPECT_EQ(box.read("a.p"),
            "  \tx := 1\ntyped {\n! mind this }\n\n one blank\n! Error at 1: in the source\n");
}

TEST(Selvo, KeepsLinkAndPermissionsOfTheSource) {
  const Sandbox box;
  // The execute bit for the owner is one that a newly created file would not normally get, so a
  // source replaced by a new file would show here.
  const fs::perms mode = fs::perms::owner_all | fs::perms::group_read;
  box.write("a.lst", "  new\n");
  box.write("kept/a.p", "old\n");
  fs::permissions(box.path("kept/a.p"), mode);
  fs::create_symlink("kept/a.p", box.path("a.p"));
  EXPECT_EQ(box.run(selvo).status, 0);
  // Read at the link's target: replacing the link by a file would leave the old text here.
  EXPECT_EQ(box.read("kept/a.p"), "new\n");
  EXPECT_EQ(fs::status(box.path("kept/a.p")).permissions(), mode);
}

TEST(Selvo, FailureLeavesTheSourceAsItWas) {
  const Sandbox box;
  box.write("a.p", "old\n");
  EXPECT_THAT(box.run(selvo).err, testing::HasSubstr("cannot read a.lst"));

  box.write("a.lst", std::string(5000, 'x'));
  // The limit of one block is far below the 5000 characters to be written. With XFSZ ignored,
  // which exec passes on, the write fails with an error instead of a signal ending selvo.
  const Outcome disk_full =
      box.run({"sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" a.lst a.p", selvo[0]});
  EXPECT_EQ(disk_full.status, 1) << disk_full;
  EXPECT_EQ(box.read("a.p"), "old\n");
  // Just a.lst and a.p remain, so no partly written file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(box.path()), {}), 2);
}

}  // namespace
}  // namespace test
