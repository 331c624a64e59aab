// An installation, moved after it was made, works where it lies now, with no KORC_ variable set.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr const char* source = R"(PROGRAM moved (OUTPUT);
USE i_ari;
VAR x: INTERVAL;
    zero: INTEGER;
BEGIN
  x := INTVAL(1, 2);
  WRITELN(INF(x + x) : 3 : 1, SUP(x + x) : 4 : 1);
  zero := 0;
  WRITELN(1 DIV zero)
END.
)";

// The message of the error, as the moved tree's message file gives it: a tree that used the
// message file of the tree it was installed from would print the unmarked one.
constexpr const char* message = "Division by zero.";
// The unmarked message, with its full stop, is no part of this text nor this text of it, so
// finding one cannot be mistaken for the other.
constexpr const char* marked = "Division by zero, said the moved tree.";

// The tests share one installation, made and moved once before the first of them. They also share
// the sandbox, so each writes the source it needs and does not depend on the order of the tests.
class Installation : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const Outcome installed =
        scratch->run({CMAKE_COMMAND, "--install", KORVEX_PREFIX, "--prefix", "installed"});
    ASSERT_EQ(installed.status, 0) << installed;

    fs::create_directories(prefix.parent_path());
    // A rename leaves nothing at the place of installation, so a tool that remembered that path
    // would fail to find its files.
    fs::rename(scratch->path("installed"), prefix);
    std::string messages = read_file(prefix / "lib/korvex/o_msg1.h");
    const size_t at = messages.find(message);
    ASSERT_NE(at, std::string::npos);
    // write takes a path within the sandbox, so the absolute prefix is turned into a relative one
    // first.
    scratch->write(fs::relative(prefix / "lib/korvex/o_msg1.h", scratch->path()),
                   messages.replace(at, std::string_view(message).size(), marked));
  }

  static void TearDownTestSuite() { delete scratch; }

  // The arguments are taken by value because the program is put in front of them.
  static Outcome run(const Path& program, Words arguments) {
    arguments.insert(arguments.begin(), program);
    return scratch->run(arguments);
  }

  static inline const Sandbox* scratch = new Sandbox;
  // Blanks, a comma and more than a hundred characters in the path show whether a tool quotes
  // names properly and has room for long ones. The members below derive from this one and need it
  // initialized first.
  static inline const Path prefix =
      scratch->path("a long path/with blanks in it, " + std::string(100, 'x') + "/korvex 1");
  static inline const Path system = prefix / "lib/korvex";
  static inline const Path tools = prefix / "libexec/korvex";
};

TEST_F(Installation, BuildsAndRunsAProgramThatUsesAModule) {
  scratch->write("moved.p", source);
  // Every step works on what the one before left in the sandbox: korc writes moved.c and linkinfo,
  // cl compiles moved.c, zamb prepares zamb.opt, and link makes moved.exe from it.
  const Outcome analysis = run(prefix / "bin/korc", {"-v", "moved"});
  ASSERT_EQ(analysis.status, 0) << analysis;
  const Outcome compiled = run(tools / "cl", {"/c", "/AL", "/I" + system.string(), "moved.c"});
  ASSERT_EQ(compiled.status, 0) << compiled;

  const Words objects = lines_of(scratch->read("linkinfo"));
  ASSERT_EQ(objects.size(), 3u) << "the program, stdmod and i_ari";
  const Outcome listed = run(tools / "zamb", {"moved", (system / "cl_rts.lib").string()});
  ASSERT_EQ(listed.status, 0) << listed;
  const Outcome linked = run(tools / "link", {"@zamb.opt"});
  ASSERT_EQ(linked.status, 0) << linked;

  const Outcome ran = scratch->run({"./moved.exe"});
  EXPECT_NE(ran.status, 0);
  // What was written before the division must still arrive, although the program fails.
  EXPECT_EQ(ran.out, "2.0 4.0\n");
  EXPECT_THAT(ran.err, HasSubstr(marked));
}

// KORC_EDIT only spares vint the question for an editor; it names no directory.
TEST_F(Installation, VintFindsItsTools) {
  scratch->write("moved.p", source);
  const Outcome said =
      scratch->run({prefix / "bin/vint", "moved.p"},
                   {.input = "d\nc\nr\n\n", .environment = {{"KORC_EDIT", "true"}}});
  // vint itself ends with 0 even though the program that it ran stopped with an error.
  EXPECT_EQ(said.status, 0) << said;
  EXPECT_THAT(said.out + said.err,
              testing::AllOf(HasSubstr("Pascal Compiler successful\nC-compiler successful\n\n"
                                       "Linkage complete."),
                             HasSubstr("2.0 4.0\n"), HasSubstr(marked)));
}

TEST_F(Installation, KorcShowsItsOptions) {
  const Outcome options = run(prefix / "bin/korc", {});
  EXPECT_EQ(options.status, 0) << options;
  EXPECT_THAT(options.out, testing::StartsWith("Compiler options are:"));
  // The line break in front ties the option to the start of a line.
  EXPECT_THAT(options.out, HasSubstr("\n+r     rename,"));
}

}  // namespace
}  // namespace test
