// The names of the files made from the source, and the guard that keeps the source.
#include "compiler/frontend/base/file_names.h"

#include <gmock/gmock.h>

#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "tests/compiler/frontend/base/in_child.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using korc::option;

TEST(FileNames, OutputGoesToTheCurrentDirectoryOrBesideTheSource) {
  const struct {
    // The path is the source with ".p" added unless it ends so already, and the base drops the
    // directory and that one ".p": "/abs/x.p.p" stays as it is and leaves "x.p", while "prog.pas"
    // becomes "prog.pas.p" and leaves "prog.pas".
    std::string source, path, base, c_here, c_beside;
  } cases[] = {
      {"../src/prog.p", "../src/prog.p", "prog", "prog.c", "../src/prog.c"},
      {"a.b/prog", "a.b/prog.p", "prog", "prog.c", "a.b/prog.c"},  // not the directory's dot
      {"prog.pas", "prog.pas.p", "prog.pas", "prog.pas.c", "prog.pas.c"},
      {"/abs/x.p.p", "/abs/x.p.p", "x.p", "x.p.c", "/abs/x.p.c"},
      {"dir/", "dir/.p", "", ".c", "dir/.c"},
  };
  korc::file_settings = {};
  for (const auto& [source, path, base, c_here, c_beside] : cases) {
    SCOPED_TRACE(source);
    // The previous case left source_directory on, which would put the C file beside the source
    // where c_here is expected.
    option = {};
    korc::srcnames(source);
    EXPECT_FALSE(korc::source_is_stdin());
    EXPECT_EQ(korc::srcfname(), path);
    EXPECT_EQ(korc::source_base_name(), base);
    EXPECT_EQ(korc::cfname(), c_here);
    option.source_directory.on = true;
    // The name is worked out at each call, so the switch takes effect without another srcnames.
    EXPECT_EQ(korc::cfname(), c_beside);
    EXPECT_EQ(korc::srcfname(), path);
  }
  // The switch is still on from the last case, so the four names below keep the directory of the
  // source.
  korc::srcnames("../src/prog.p");
  EXPECT_EQ(korc::hfname(), "../src/prog.h");
  EXPECT_EQ(korc::lstfname(), "../src/prog.lst");
  EXPECT_EQ(korc::modfname(), "../src/prog.mod");
  EXPECT_EQ(korc::objfname(), "../src/prog.obj");
  option.source_directory.on = false;
  EXPECT_EQ(korc::lstfname(), "prog.lst");
  EXPECT_EQ(korc::linkinfoname(), "linkinfo");
}

TEST(FileNames, StandardInputIsCalledDummyAndMergesNoSource) {
  const Sandbox box;
  const Outcome outcome = in_child(box, [] {
    option.merge.on = true;
    // No name is what options returns when the command line has none. This call also turns merge
    // off, hence the 0 at the end of the expected line.
    korc::srcnames(std::nullopt);
    std::printf("%d %s %s %s %d\n", korc::source_is_stdin(), korc::srcfname().c_str(),
                korc::cfname().c_str(), korc::source_base_name().c_str(), option.merge.on);
  });
  EXPECT_EQ(outcome.out, "1 dummy.p dummy.c dummy 0\n");
  EXPECT_EQ(outcome.err, "Reading source from stdin, output is \"dummy\".\n");
}

TEST(FileNames, InterfacesAreFoundAsSpelledThenInSmallLettersAlongThePath) {
  const Sandbox box;
  box.write("src/timer.mod", "");
  box.write("lib/lss.mod", "");
  box.write("user/lss.mod", "");
  box.write("lss.mod/x", "");  // a directory is not an interface file
  const Outcome outcome = in_child(box, [&] {
    // The source gives src/, the setting lib/ and the variable user/. Since lss lies in both lib/
    // and user/, the result shows that lib/ is tried first.
    korc::srcnames("src/prog.p");
    korc::file_settings.interface_directory = "lib/";
    setenv("KORC_USR", "user/", 1);
    for (const std::string module : {"timer", "TIMER", "lss", "none"}) {
      const std::string path = korc::findmodfile(module);
      std::printf("%s %s %s\n", path.c_str(), korc::intfhname(path).c_str(),
                  korc::intfobjname(path).c_str());
    }
  });
  // The header and object names come from the path that was found, so they stay beside the
  // interface. A module found nowhere gets its plain name without a directory.
  EXPECT_EQ(outcome.out,
            "src/timer.mod src/timer.h src/timer.obj\n"
            "src/timer.mod src/timer.h src/timer.obj\n"
            "lib/lss.mod lib/lss.h lib/lss.obj\n"
            "none.mod none.h none.obj\n");
}

TEST(FileNames, TheSourceIsNeverRemovedNorOverwritten) {
  const Sandbox box;
  box.write("prog.p", "PROGRAM p; BEGIN END.\n");
  fs::create_symlink("prog.p", box.path("alias.p"));
  const Outcome outcome = in_child(box, [] {
    korc::srcnames("prog");
    // Extensions that an environment file may give make the C file's name that of the source.
    korc::file_settings.c = ".p";
    // Three spellings of one file: the C name, now "prog.p", a path with "./" and a symbolic link.
    // Comparing names as text would miss the last two.
    std::printf("%d %d %d\n", korc::is_source_file(korc::cfname()),
                korc::is_source_file("./prog.p"), korc::is_source_file("alias.p"));
    korc::remove_file(korc::cfname());
    korc::remove_file("./prog.p");
    korc::remove_file("alias.p");
    // Opening the source for writing would already empty it, so create_file has to refuse with
    // null before it opens anything.
    std::printf("%d %d\n", korc::create_file("prog.p") == nullptr,
                korc::create_file("alias.p") == nullptr);
    std::FILE* other = korc::create_file("other.c");
    korc::finish_file(other, "other.c", "int x;\n");
  });
  EXPECT_EQ(outcome.out, "1 1 1\n1 1\n");
  EXPECT_EQ(box.read("prog.p"), "PROGRAM p; BEGIN END.\n");
  // Removing the alias would delete the link and leave prog.p whole, so the link needs a check of
  // its own.
  EXPECT_TRUE(fs::is_symlink(box.path("alias.p")));
  EXPECT_EQ(box.read("other.c"), "int x;\n");

  // A failed write leaves no file, and ends the compilation as a full disk would.
  const Outcome full = in_child(box, [] {
    korc::srcnames("prog");
    std::FILE* file = korc::create_file("big.c");
    std::setvbuf(file, nullptr, _IONBF, 0);
    // By now big.c exists on disk. The stream is then turned to /dev/full, where writes fail for
    // want of space, so finish_file meets the error with a file still to remove.
    korc::finish_file(std::freopen("/dev/full", "w", file), "big.c", "int y;\n");
  });
  // -998 & 0xff is 26. Had finish_file returned, the child would have ended with 0.
  EXPECT_EQ(full.status, status_of(-998));
  EXPECT_THAT(full.err,
              testing::HasSubstr("Error in writing file big.c  -- Probably disk is full"));
  EXPECT_FALSE(box.exists("big.c"));
}

}  // namespace
}  // namespace test
