// The environment file k24.env.
#include "compiler/frontend/base/environment.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/options.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using korc::file_settings;
using korc::FileSettings;
using korc::option;
using korc::OptionRecord;

// The reader passes over the first line whatever it holds, so a section put there would be lost.
constexpr char line1[] = "not read\n";
// Said once for each of the sections "o", "i", "e" and "p" that is missing, so a test can count
// the missing ones by repeating it.
constexpr char invalid[] = "invalid environment file\n";

// A text of the file: its length byte and its characters.
std::string text(const std::string& characters) {
  // The length byte counts itself: "r.h" becomes a byte 4 and three characters, and an empty text
  // a single byte 1.
  return static_cast<char>(characters.size() + 1) + characters;
}

// The bytes of an "o" line.
std::string option_line(const std::vector<int>& bytes) {
  std::string line = "o";
  for (const int byte : bytes) line += static_cast<char>(byte);
  return line + "\n";
}

// Settings that differ from the defaults in every text.
const std::string other_settings = std::string(line1) + "i" + text("r.h") + text("i.h") + "\n" +
                                   "e" + text(".cc") + text(".hh") + text(".int") + text(".pas") +
                                   text(".list") + text(".o") + "\n" + "p" + text("/mods/") +
                                   text("/inc/") + "\n";

// Each test reads in a directory of its own, where no other environment file is found.
class Environment : public testing::Test {
 protected:
  Environment() : before_(fs::current_path()) {
    fs::current_path(box_.path());
    // Variables set in the caller's shell could lead the search to another k24.env, so two are
    // cleared and HOME points into the sandbox.
    for (const char* name : {"KORC_SYS", "KORC_USR"}) unsetenv(name);
    setenv("HOME", box_.path().c_str(), 1);
    // Both records are global and keep what the previous test read, so they start afresh here.
    option = {};
    file_settings = {};
  }
  // This body runs before the members are destroyed, so the process has left the sandbox's
  // directory by the time box_ goes.
  ~Environment() override { fs::current_path(before_); }

  // Reads the file with these bytes, and returns what was said on the way.
  std::string read(const std::string& bytes) {
    box_.write("k24.env", bytes);
    // GoogleTest allows one capture of standard output at a time, so each one must be fetched
    // before the next begins.
    testing::internal::CaptureStdout();
    found_ = korc::readenv();
    return testing::internal::GetCapturedStdout();
  }

  Sandbox box_;
  fs::path before_;
  // What the latest readenv returned, kept here because read hands back the printed text instead.
  korc::EnvironmentFile found_;
};

void expect_default_files() {
  // A fresh record supplies the expected values, so a changed default needs no change here.
  const FileSettings defaults;
  EXPECT_EQ(file_settings.c, defaults.c);
  EXPECT_EQ(file_settings.header, defaults.header);
  EXPECT_EQ(file_settings.interface, defaults.interface);
  EXPECT_EQ(file_settings.source, defaults.source);
  EXPECT_EQ(file_settings.listing, defaults.listing);
  EXPECT_EQ(file_settings.object, defaults.object);
  EXPECT_EQ(file_settings.interface_directory, defaults.interface_directory);
  EXPECT_EQ(file_settings.include_directory, defaults.include_directory);
}

// Every option byte in its order, as the file sets it.
std::vector<bool> option_bytes() {
  // The index is the byte's place after the "o". Code generation takes two bytes, given at 4 and
  // on at 5, while the given byte of verbose comes last, at 16. Tests rely on these places, so a
  // new option must not shift them unnoticed.
  const OptionRecord& o = option;
  return {o.verbose.on,
          o.listing.on,
          o.warnings.on,
          o.merge.on,
          o.code.given,
          o.code.on,
          o.index_checks.on,
          o.line_numbers.on,
          o.dump.on,
          o.terminal.on,
          o.rename.on,
          o.include.on,
          o.source_directory.on,
          o.remove_old_files,
          o.ansi_prototypes,
          o.reverse_link_order,
          o.verbose.given};
}

TEST_F(Environment, TheShippedFileKeepsTheDefaultsWithAnsiPrototypes) {
  const std::string shipped = read_file(source_dir / "compiler/k24.env");
  // Taken before the read, which changes the global record.
  const std::vector<bool> defaults = option_bytes();
  EXPECT_EQ(read(shipped), "");
  EXPECT_TRUE(found_.found);
  EXPECT_EQ(found_.path, "k24.env");
  std::vector<bool> expected = defaults;
  // Byte 14 is ansi_prototypes, the one option in which the shipped file departs from the
  // defaults.
  expected[14] = true;
  EXPECT_EQ(option_bytes(), expected);
  expect_default_files();
  // With no include directory set, the bare file name is left.
  EXPECT_EQ(korc::rtsinclude(), "k24rts.i");
}

TEST_F(Environment, OptionBytesAreTakenInOrderUntilTheLineEnds) {
  const std::vector<bool> defaults = option_bytes();
  // The other three sections are missing.
  EXPECT_EQ(read(line1 + option_line({})), std::string(invalid) + invalid + invalid);
  // An "o" line without bytes still counts as a section: it brings no message and changes nothing.
  EXPECT_EQ(option_bytes(), defaults);

  // Any byte but zero is on. Sixteen bytes leave v given as it was.
  option.verbose.given = true;
  std::vector<int> sixteen;
  // Even places are off and odd ones get 0x81, 0x83 and so on. These are negative where char is
  // signed, so a reader that tested for more than zero would take them for off.
  for (int i = 0; i < 16; ++i) sixteen.push_back(i % 2 == 0 ? 0 : 0x80 + i);
  read(line1 + option_line(sixteen));
  std::vector<bool> expected;
  for (const int byte : sixteen) expected.push_back(byte != 0);
  expected.push_back(true);
  EXPECT_EQ(option_bytes(), expected);

  // A seventeenth sets it, and what follows on the line is ignored.
  std::vector<int> more = sixteen;
  // The 0 is the seventeenth byte and clears the given flag of verbose, which was true until now.
  // The two ones lie past the last option.
  more.insert(more.end(), {0, 1, 1});
  read(line1 + option_line(more) + "i" + text("r.h") + "\n");
  EXPECT_FALSE(option.verbose.given);
  // The "i" line is found although the line before it was too long, so reading goes on at the next
  // line start and not at the next byte.
  EXPECT_EQ(option.rename_text, "r.h");
}

TEST_F(Environment, SectionsAreFoundAfterOtherLinesAndSetTextsAndDirectories) {
  // The remark, the word after the two "i" texts and the blank line must each be passed over
  // without a message, up to the next section letter at a line start.
  const std::string bytes = std::string(line1) + "# a remark\n" + "oXX\n" + "i" + text("r.h") +
                            text("i.h") + "ignored\n\n" + "e" + text(".cc") + text(".hh") +
                            text(".int") + text(".pas") + text(".list") + text(".o") + "\n" + "p" +
                            text("/mods/") + text("/inc/") + "\n";
  EXPECT_EQ(read(bytes), "");
  EXPECT_EQ(option.rename_text, "r.h");
  EXPECT_EQ(option.include_text, "i.h");
  EXPECT_EQ(file_settings.c, ".cc");
  EXPECT_EQ(file_settings.header, ".hh");
  EXPECT_EQ(file_settings.interface, ".int");
  EXPECT_EQ(file_settings.source, ".pas");
  EXPECT_EQ(file_settings.listing, ".list");
  EXPECT_EQ(file_settings.object, ".o");
  EXPECT_EQ(file_settings.interface_directory, "/mods/");
  // Directory and name are joined as they stand, so the directory in the file has to end in its
  // own slash.
  EXPECT_EQ(korc::rtsinclude(), "/inc/k24rts.i");
}

TEST_F(Environment, AMissingSectionKeepsItsDefaultsAndTheLaterSectionsCount) {
  const std::string without_e = std::string(line1) + option_line({1}) + "i" + text("r.h") +
                                text("") + "\n" + "p" + text("/mods/") + "\n";
  // One message, for "e" alone: the search for a missing section must not use up the "p" line
  // behind it.
  EXPECT_EQ(read(without_e), invalid);
  EXPECT_EQ(file_settings.c, ".c");
  EXPECT_EQ(file_settings.source, ".p");
  EXPECT_EQ(file_settings.interface_directory, "/mods/");
  EXPECT_EQ(option.rename_text, "r.h");

  // A text may be empty: a length byte of 1, or of 0.
  option.include_text = "x";
  // Both texts hold something before this read, so finding them empty shows that the file emptied
  // them. The zero is appended as a char, since a C string would drop it.
  read(std::string(line1) + "i" + text("") + '\0' + "\n");
  EXPECT_EQ(option.rename_text, "");
  EXPECT_EQ(option.include_text, "");

  // The read of "/mods/" above would otherwise show up as a changed default.
  file_settings = {};
  EXPECT_EQ(read(""), std::string(invalid) + invalid + invalid + invalid);
  // An empty file is still a file that was found; its four missing sections bring messages, not a
  // failure.
  EXPECT_TRUE(found_.found);
  expect_default_files();
}

TEST_F(Environment, ACutFileGivesEachSettingItsDefaultOrItsValue) {
  const std::string whole = other_settings;
  read(whole);
  const FileSettings full = file_settings;
  const FileSettings defaults;
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    // Without this reset a value read at one length would stay for the next and hide a wrong one.
    file_settings = {};
    read(whole.substr(0, length));
    SCOPED_TRACE(length);
    for (std::string FileSettings::*setting :
         {&FileSettings::c, &FileSettings::header, &FileSettings::interface, &FileSettings::source,
          &FileSettings::listing, &FileSettings::object, &FileSettings::interface_directory,
          &FileSettings::include_directory}) {
      // Either value passes, but no part of one: a cut inside ".int" must leave ".mod" or ".int",
      // not ".in".
      EXPECT_THAT(file_settings.*setting, testing::AnyOf(defaults.*setting, full.*setting));
    }
  }
}

TEST_F(Environment, DamagedFilesAreReadToTheirEnd) {
  std::mt19937 random(2024);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = other_settings;
    // Round 9 changes two bytes, 1 + 9 % 8, and is then cut short because 9 divides by 3. Round 10
    // is replaced altogether by a run of one byte, at most 599 long.
    for (int flips = 1 + round % 8; flips > 0; --flips)
      bytes[random() % bytes.size()] = static_cast<char>(random() % 8 == 0 ? '\n' : random());
    if (round % 3 == 0) bytes.resize(random() % bytes.size());
    if (round % 5 == 0) bytes = std::string(random() % 600, static_cast<char>(random()));
    read(bytes);
    // The settings read are left open; what counts is that the reader comes to an end and reports
    // the file as found.
    EXPECT_TRUE(found_.found);
  }
}

TEST_F(Environment, NotFoundNamesTheLastPlaceTried) {
  const std::vector<std::string> places = korc::environment_paths();
  ASSERT_GE(places.size(), 3U);
  EXPECT_EQ(places[0], "k24.env");
  EXPECT_EQ(places[1], box_.path().string() + "/k24.env");  // HOME, then the home directory
  testing::internal::CaptureStdout();
  found_ = korc::readenv();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(found_.found);
  EXPECT_EQ(found_.path, places.back());
  EXPECT_THAT(found_.path, testing::EndsWith("lib/korvex/k24.env"));

  // A directory of that name is no environment file.
  fs::create_directory(box_.path("k24.env"));
  // On Linux fopen can open a directory for reading, so a successful open does not prove that
  // there is a file.
  EXPECT_FALSE(korc::readenv().found);
}

TEST_F(Environment, TheUserDirectoryComesBeforeHomeAndTheSystemVariableAfter) {
  setenv("KORC_USR", "/user/", 1);
  setenv("KORC_SYS", "/sys/", 1);
  const std::vector<std::string> places = korc::environment_paths();
  // Cleared before the ASSERT, which returns from the test at once when it fails and would leave
  // them set.
  unsetenv("KORC_USR");
  unsetenv("KORC_SYS");
  ASSERT_EQ(places.size(), 5U);
  // KORC_USR and KORC_SYS bring their own slash, while HOME gets one added.
  EXPECT_EQ(places[1], "/user/k24.env");
  EXPECT_EQ(places[2], box_.path().string() + "/k24.env");
  EXPECT_EQ(places[3], "/sys/k24.env");

  // The current directory and HOME are both the sandbox's root, which holds no k24.env, so the
  // file in home/ can be reached through KORC_USR alone.
  box_.write("home/k24.env", std::string(line1) + option_line({0}));
  setenv("KORC_USR", box_.path("home/").c_str(), 1);
  testing::internal::CaptureStdout();
  found_ = korc::readenv();
  testing::internal::GetCapturedStdout();
  unsetenv("KORC_USR");
  EXPECT_EQ(found_.path, box_.path("home/").string() + "k24.env");
  // Verbose is on by default, so off proves that the file's zero byte was read.
  EXPECT_FALSE(option.verbose.on);
}

}  // namespace
}  // namespace test
