// cl and link, on small C files.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::HasSubstr;

// Each test has a sandbox of its own in which the tools run, so relative file names in commands
// and responses mean files there.
class ClAndLink : public testing::Test {
 protected:
  void compile(const std::string& name, const std::string& text) {
    box.write(name + ".c", text);
    const Outcome outcome = box.run({tool_dir / "cl", "/c", "/AL", "/Iheaders", name + ".c"});
    // A compilation must succeed and also be silent: a warning fails the test.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out + outcome.err, "");
  }

  Outcome link(const std::string& response, const std::string& argument = "@zamb.opt") {
    box.write("zamb.opt", response);
    return box.run({tool_dir / "link", argument});
  }

  const Sandbox box;
};

TEST_F(ClAndLink, NamesMayHoldAnything) {
  // The escaped question mark keeps the compiler of this test from reading a trigraph. The closing
  // slash makes the whole name a directory.
  const std::string library = "odd \"\\ ?\?/ \xE4 $(x)/";
  box.write(library + "cl_rts.lib", "!<arch>\n");
  box.write("headers/answer.h", "#define ANSWER 42\n");
  compile(box.path("a + b"), "#include \"answer.h\"\nint answer(void) { return ANSWER; }\n");
  compile("-c++",
          "#include <stdio.h>\n#include \"k24rts.i\"\nextern const char b_sysd[];\n"
          "int answer(void);\nint main(void) { printf(\"%d %s\", answer(), b_sysd); }\n");

  // The plus at the end of the first line continues the object list on the next one, while the
  // plus between blanks belongs to a file name. Then come the program, an empty line, the library
  // and the options. The program prints b_sysd, which must be the directory of that library.
  const Outcome outcome = link(
      box.path("a + b.obj+\n-c++\n-c++\n\n").string() + library + "cl_rts.lib\n/st:4096/se:256\n",
      "/st:4096/se:256");
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(box.run({"./-c++.exe"}).out, "42 " + box.path(library).string());
}

TEST_F(ClAndLink, IntegersWrapAndRecursionGoesDeep) {
  // With argc 1, large is 2147483647, and adding 1 must wrap to a negative number. The recursion
  // holds 1000 bytes in each of 50001 frames, about 50 MB, and adds 1 per level, so it returns
  // 50000. Only if both hold is the status 0.
  compile("deep", R"(
    int depth(n) int n; {
      volatile char frame[1000];
      frame[0] = 1;
      return n ? depth(n - 1) + frame[0] : 0;
    }
    int main(int argc, char** argv) {
      int large = 2147483646 + argc;
      return large + 1 > large || depth(50000) != 50000;
    }
  )");
  ASSERT_EQ(link("deep\ndeep\n").status, 0);
  EXPECT_EQ(box.run({"./deep.exe"}).status, 0);
}

TEST_F(ClAndLink, FailureIsPassedOnAndLeavesNoOldOutput) {
  box.write("wrong.c", "not C");
  // Old outputs are planted so that a failing tool has something to remove; a later step could
  // otherwise take them for new ones.
  box.write("wrong.obj", "old");
  box.write("wrong.exe", "old");
  EXPECT_NE(box.run({tool_dir / "cl", "/c", "wrong.c"}).status, 0);
  EXPECT_NE(link("wrong\nwrong\n").status, 0);
  EXPECT_FALSE(box.exists("wrong.obj") || box.exists("wrong.exe"));

  EXPECT_THAT(link("wrong\n").err, HasSubstr("does not name an object file and a program"));
  EXPECT_THAT(link("", "@absent").err, HasSubstr("link: cannot read absent"));
}

TEST_F(ClAndLink, CcChoosesTheCompiler) {
  const auto cl = [&](const std::string& compiler) {
    return box.run({tool_dir / "cl", "a.c"}, {.environment = {{"CC", compiler}}});
  };
  box.write("a.c", "int a = VALUE;\n");
  // VALUE is defined nowhere else, so success shows that CC is split into a command and its
  // options, even at two blanks.
  EXPECT_EQ(cl("cc  -DVALUE=1").status, 0);
  EXPECT_THAT(cl("no-such-cc").err, HasSubstr("cannot start the C compiler no-such-cc"));
  // The successful call above had made a.obj, so the failed start must have removed it.
  EXPECT_FALSE(box.exists("a.obj"));
}

}  // namespace
}  // namespace test
