// The copy <name>.sav that the listing command makes before it rebuilds a source: each unit keeps
// its first copy until a rebuild follows a good compilation of that unit, whatever is done to the
// others in between.
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "tests/shell/dialogue.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string unit_source(const std::string& unit) {
  return "PROGRAM " + unit + ";\nVAR i : INTEGER;\nBEGIN\n  i := 1 +* ;\nEND.\n";
}

// The error that the units are written with, and that a mended listing no longer has.
const std::string error_text = "+* ;";

// The editor: in a listing, puts a new comment behind the heading, so that every rebuild gives a
// new text; when the file "mend" is there, mends the error; when "spoil" is there, removes the
// listing, so that the rebuilder fails. Each of the two files is used once. A source it leaves
// alone.
const std::string editor_script =
    "case \"$1\" in *.lst)\n"
    "  n=$(($(cat count 2>/dev/null || echo 0) + 1)); echo $n > count\n"
    "  sed -i \"s/^  PROGRAM \\([a-z0-9]*\\);.*/  PROGRAM \\1; { edit $n }/\" \"$1\"\n"
    "  if [ -e mend ]; then sed -i 's/+\\* ;/+ 1;/' \"$1\"; rm mend; fi\n"
    "  if [ -e spoil ]; then rm \"$1\" spoil; fi ;;\n"
    "esac";

class Saving : public Dialogue {
 protected:
  Saving() {
    write_script("edit", editor_script);
    environment["KORC_EDIT"] = box.path("edit");
  }

  std::optional<std::string> saved(const std::string& unit) const {
    if (!box.exists(unit + ".sav")) return std::nullopt;
    return box.read(unit + ".sav");
  }
};

TEST_F(Saving, EachUnitKeepsItsFirstCopy) {
  for (const char* unit : {"a", "b"}) box.write(unit + std::string(".p"), unit_source(unit));
  // b is current; then a, then b again: each is listed, edited and rebuilt.
  const std::string said = talk("c\nl\ny\nf0\nc\nl\ny\nf1\nc\nl\ny\n", {"a.p", "b.p"});
  EXPECT_THAT(said, says({"Saving old pascal source to b.sav", "Pascal source b.p updated",
                          "Saving old pascal source to a.sav", "Pascal source a.p updated",
                          "Pascal source b.p updated"}));
  EXPECT_EQ(said.find("b.sav", said.find("b.sav") + 1), std::string::npos) << said;
  EXPECT_EQ(saved("a"), unit_source("a"));
  EXPECT_EQ(saved("b"), unit_source("b"));
  EXPECT_NE(box.read("b.p"), unit_source("b"));
}

// A compilation that has errors is no good one, even when the environment file has the C made all
// the same and the shell goes on to the C compiler.
TEST_F(Saving, ACompilationWithErrorsKeepsTheCopy) {
  // The option bytes follow the line's letter "o"; the fifth and sixth are those of option c:
  // given, and on.
  std::string environment_file = read_file(system_dir / "k24.env");
  const size_t options = environment_file.find("\no") + 2;
  environment_file.replace(options + 4, 2, "+\x01");
  box.write("k24.env", environment_file);
  box.write("a.p", unit_source("a"));

  const std::string said = talk("c\nl\ny\nc\nl\ny\n", {"a.p"});
  EXPECT_THAT(said, says({"Pascal Compiler successful", "Saving old pascal source to a.sav",
                          "Pascal source a.p updated", "Pascal Compiler successful",
                          "Pascal source a.p updated"}));
  EXPECT_EQ(said.find("Saving", said.find("Saving") + 1), std::string::npos) << said;
  EXPECT_EQ(saved("a"), unit_source("a"));
}

// Random series of commands on several units, the same one among them under two names, with the
// rebuilder failing now and then, sources mended so that they compile and broken again by the user,
// and a unit that always compiles. After every command each unit's .sav must be what the rule
// says, and the text that the unit had at the start or at its last good compilation must be in its
// .p or its .sav (or, when the user changed the source before any copy was made, that text).
TEST_F(Saving, NoSourceIsLostInAnyOrderOfCommands) {
  const Words slots = {"u0", "u1", "./u1", "good"};
  const auto unit_of = [](const std::string& slot) { return slot.substr(slot.rfind('/') + 1); };
  const Words units = {"u0", "u1", "good"};
  // A user mostly turns to a unit and tries to mend it through its listing.
  const Words commands = {"f0",
                          "f1",
                          "f2",
                          "f3",
                          "f0\nc\nl\nyes",
                          "f1\nc\nl\nyes",
                          "f2\nc\nl\nyes",
                          "f3\nc",
                          "c\nl\nno",
                          "l\nyes",
                          "y touch mend\nc\nl\nyes",
                          "y touch spoil\nc\nl\nyes",
                          "y sh break u0",
                          "y sh break u1"};
  write_script("break", "sed -i 's/+ 1;/+* ;/' \"$1.p\"");
  write_script(
      "snap",
      "n=$(ls snaps | wc -l); mkdir snaps/$n; cp u*.p u*.sav good.p snaps/$n 2>/dev/null; true");

  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    for (const char* old : {"snaps", "mend", "spoil", "errmess", "count"})
      fs::remove_all(box.path(old));
    for (const std::string& unit : units) {
      fs::remove(box.path(unit + ".sav"));
      box.write(unit + ".p", unit == "good" ? "PROGRAM good;\nBEGIN\nEND.\n" : unit_source(unit));
    }
    fs::create_directory(box.path("snaps"));

    std::mt19937 random(seed);
    Words series;
    std::string typed = "y sh snap\n";
    for (int step = 0; step < 40; ++step) {
      series.push_back(commands[random() % commands.size()]);
      typed += series.back() + "\ny sh snap\n";
    }
    Words arguments;
    for (const std::string& slot : slots) arguments.push_back(slot + ".p");
    talk(typed, arguments);

    // The files after each command; snapshot 0 is from before the first.
    const auto file_in = [&](size_t snapshot,
                             const std::string& name) -> std::optional<std::string> {
      const std::string path = "snaps/" + std::to_string(snapshot) + "/" + name;
      if (!box.exists(path)) return std::nullopt;
      return box.read(path);
    };
    ASSERT_TRUE(box.exists("snaps/" + std::to_string(series.size()))) << seed;

    // What the shell must do, by the rule of its help text.
    std::string current = slots.back();
    std::optional<std::string> listed;  // The slot that errmess names.
    std::map<std::string, bool> may_save;
    std::map<std::string, std::optional<std::string>> copy;
    std::map<std::string, std::string> original;
    for (const std::string& unit : units) {
      may_save[unit] = true;
      original[unit] = *file_in(0, unit + ".p");
    }
    std::string done;
    for (size_t step = 0; step < series.size(); ++step) {
      done += series[step] + " | ";
      std::ranges::replace(done, '\n', ' ');
      for (const std::string& line : lines_of(series[step])) {
        if (line[0] == 'f') current = slots[line[1] - '0'];
        if (line == "c") {
          const std::string unit = unit_of(current);
          const std::string text = *file_in(step, unit + ".p");
          listed = std::nullopt;
          if (text.find(error_text) == std::string::npos) {
            may_save[unit] = true;
            original[unit] = text;
          } else {
            listed = current;
          }
        }
        if (line.starts_with("y sh break")) {
          const std::string unit = line.substr(line.rfind(' ') + 1);
          if (may_save[unit]) original[unit] = *file_in(step + 1, unit + ".p");
        }
        if ((line == "yes" || line == "no") && listed) {
          current = *listed;
          const std::string unit = unit_of(current);
          if (line == "yes" && may_save[unit]) {
            copy[unit] = file_in(step, unit + ".p");
            may_save[unit] = false;
          }
        }
      }
      for (const std::string& unit : units) {
        const std::optional<std::string> source = file_in(step + 1, unit + ".p");
        const std::optional<std::string> kept = file_in(step + 1, unit + ".sav");
        EXPECT_EQ(kept, copy[unit]) << "seed " << seed << ", " << unit << " after " << done;
        EXPECT_TRUE(source == original[unit] || kept == original[unit])
            << "seed " << seed << ", " << unit << " lost after " << done;
      }
      if (HasFailure()) return;  // The first step that goes wrong is the one to look at.
    }
  }
}

}  // namespace
}  // namespace test
