// The lexer on small sources: the symbols and texts it gives, where it puts them, what it reports,
// and that no input stops it from reaching the end.
#include "compiler/frontend/lex/lexer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"

namespace korc {

// What the lexer reports, kept for the tests instead of shown.
struct Reported {
  int number;
  int line, column;
  std::string text;
  // Lets gmock compare whole reports; the output operator below makes a mismatch readable.
  bool operator==(const Reported&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Reported& r) {
  return stream << r.number << " at " << r.line << ":" << r.column << " '" << r.text << "'";
}
// Outside the unnamed namespace, like the functions below, so that the lexer's calls are linked to
// them. The list is shared by all tests, and the fixture clears it before each one.
std::vector<Reported> reported;

struct Quit {
  Exit code;
};

void report(Diag diagnostic, Position position, std::string_view text) {
  reported.push_back(
      {static_cast<int>(diagnostic), position.line, position.column, std::string(text)});
}
// Throws where the compiler would end, so control does not return to the lexer and the test can go
// on. ending() catches the exception and keeps its code.
void compquit(Exit code) { throw Quit{code}; }
// Makes the lexer read from the path given to srcopen.
bool source_is_stdin() { return false; }

namespace {

namespace fs = std::filesystem;

struct Symbol {
  int code;
  // Empty by default, so Symbol{58} also demands that the token carries no text.
  std::string text = {};
  bool operator==(const Symbol&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Symbol& s) {
  return stream << s.code << " '" << s.text << "'";
}

// How a step that should end the compilation ended it: the exit code it chose, if it did end
// it, and what it said on the standard error stream.
struct Ending {
  std::optional<Exit> code;
  std::string said;
};

// Runs the step with the standard error stream captured. The code stays empty if the step returns
// in the ordinary way, so a comparison with an exit code fails then.
template <class Step>
Ending ending(Step step) {
  testing::internal::CaptureStderr();
  std::optional<Exit> code;
  try {
    step();
  } catch (const Quit& quit) {
    code = quit.code;
  }
  return {code, testing::internal::GetCapturedStderr()};
}

// A symbol with its place but without its text, for the tests that are about positions.
struct Placed {
  int code, line, column;
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Placed& p) {
  return stream << p.code << " at " << p.line << ":" << p.column;
}

class Lexer : public testing::Test {
 protected:
  Lexer() {
    std::string pattern = fs::temp_directory_path() / "lexer-XXXXXX";
    // mkdtemp replaces the six X in the string itself, which is why the pattern must be a
    // modifiable string. Every test gets a directory of its own.
    directory_ = mkdtemp(pattern.data());
    reported.clear();
  }
  ~Lexer() override { fs::remove_all(directory_); }

  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = directory_ / name;
    // Binary mode keeps line ends and zero bytes exactly as the test wrote them. The stream is a
    // temporary, so the file is closed before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Scans the source to its end; the end itself is left out.
  std::vector<Symbol> symbols(const std::string& source) {
    // Goes through a real file, because srcopen takes a path.
    srcopen(write("source.p", source));
    std::vector<Symbol> all;
    for (Token token = scansym(); token.code != Sym::EndOfSource; token = scansym())
      all.push_back({static_cast<int>(token.code), std::string(token.text)});
    srcclose();
    return all;
  }

  std::vector<Placed> placed(const std::string& source) {
    srcopen(write("source.p", source));
    std::vector<Placed> all;
    // current_position is read after each scansym and before the next, while it still belongs to
    // the symbol just given.
    for (Token token = scansym(); token.code != Sym::EndOfSource; token = scansym())
      all.push_back({static_cast<int>(token.code), current_position.line, current_position.column});
    srcclose();
    return all;
  }

  fs::path directory_;
};

using testing::ElementsAre;
using testing::IsEmpty;

// The codes of the symbols that carry a text: a word, an integer, a character, a string and a
// real.
constexpr int ident = 121, icon = 101, ccon = 102, scon = 103, rcon = 104;

TEST_F(Lexer, WordsAreReadInCapitalsUnlessTheCaseIsKept) {
  EXPECT_THAT(symbols("abc ABC a_1 _x"), ElementsAre(Symbol{ident, "ABC"}, Symbol{ident, "ABC"},
                                                     Symbol{ident, "A_1"}, Symbol{ident, "_X"}));
  srcopen(write("source.p", "Abc Abc"));
  // The switch is thrown between two calls, so it must act on the very next word. A lexer that had
  // read one symbol ahead would give the second word in the wrong case.
  keepcase(true);
  EXPECT_EQ(scansym().text, "Abc");
  keepcase(false);
  EXPECT_EQ(scansym().text, "ABC");
}

TEST_F(Lexer, NumbersKeepTheirDigitsAndRealsLoseTheirLeadingZeros) {
  // Zeros go from the front of a real as long as a digit is left before the point or the E: 007.50
  // becomes 7.50, but 00.5 becomes 0.5 and 000E5 becomes 0E5. The integer 007 keeps its zeros, and
  // a small e is made a capital.
  EXPECT_THAT(symbols("42 007 007.50 0.5 00.5 12E5 1e-3 2.5E+10 0E5 000E5 0.0"),
              ElementsAre(Symbol{icon, "42"}, Symbol{icon, "007"}, Symbol{rcon, "7.50"},
                          Symbol{rcon, "0.5"}, Symbol{rcon, "0.5"}, Symbol{rcon, "12E5"},
                          Symbol{rcon, "1E-3"}, Symbol{rcon, "2.5E+10"}, Symbol{rcon, "0E5"},
                          Symbol{rcon, "0E5"}, Symbol{rcon, "0.0"}));
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Lexer, APointBeforeARangeOrAParenthesisEndsTheInteger) {
  // After a digit the point could begin a fraction, so the next character decides: in "1..5" it
  // belongs to the range, 58, and in "1.)" to the closing bracket, 52.
  EXPECT_THAT(symbols("1..5 1.) (.1.) a^.b"),
              ElementsAre(Symbol{icon, "1"}, Symbol{58}, Symbol{icon, "5"}, Symbol{icon, "1"},
                          Symbol{52}, Symbol{50}, Symbol{icon, "1"}, Symbol{52}, Symbol{ident, "A"},
                          Symbol{60}, Symbol{59}, Symbol{ident, "B"}));
}

TEST_F(Lexer, StringsOfOneCharacterAreCharacters) {
  // The length after joining doubled quotes decides: '''' holds one quote and is a character,
  // while the empty '' stays a string. Bytes above 127 pass unchanged.
  EXPECT_THAT(symbols("'it''s' 'x' '' '''' '\xE9t\xE9'"),
              ElementsAre(Symbol{scon, "it's"}, Symbol{ccon, "x"}, Symbol{scon, ""},
                          Symbol{ccon, "'"}, Symbol{scon, "\xE9t\xE9"}));
  EXPECT_THAT(reported, IsEmpty());
}

// The longer spellings come before their beginnings, as "#<" before "#". Two spellings can share a
// code: "(." and "[" are both 50, "^" and "@" both 60. The final "+-" has no symbol of its own and
// splits into 71 and 72.
TEST_F(Lexer, OperatorsTakeTheLongestMatch) {
  EXPECT_THAT(
      symbols("#< #> #* ## # +< +> +* + -< -> - *< *> ** * /< /> / <= <> < >= >< > := : .. .) . "
              "(. ( ) ; , = [ ] ^ @ +-"),
      ElementsAre(Symbol{55}, Symbol{56}, Symbol{54}, Symbol{57}, Symbol{53}, Symbol{78},
                  Symbol{82}, Symbol{77}, Symbol{71}, Symbol{79}, Symbol{83}, Symbol{72},
                  Symbol{80}, Symbol{84}, Symbol{76}, Symbol{73}, Symbol{81}, Symbol{85},
                  Symbol{74}, Symbol{69}, Symbol{66}, Symbol{70}, Symbol{67}, Symbol{75},
                  Symbol{68}, Symbol{63}, Symbol{46}, Symbol{58}, Symbol{52}, Symbol{59},
                  Symbol{50}, Symbol{48}, Symbol{49}, Symbol{45}, Symbol{47}, Symbol{65},
                  Symbol{50}, Symbol{52}, Symbol{60}, Symbol{60}, Symbol{71}, Symbol{72}));
}

TEST_F(Lexer, EitherClosingEndsEitherComment) {
  // In "(*) z *)" the star of the opening must not serve for the closing too; otherwise Z would
  // appear among the symbols.
  EXPECT_THAT(symbols("a { x *) b (* y } c (*) z *) d {} e (**) f"),
              ElementsAre(Symbol{ident, "A"}, Symbol{ident, "B"}, Symbol{ident, "C"},
                          Symbol{ident, "D"}, Symbol{ident, "E"}, Symbol{ident, "F"}));
  EXPECT_THAT(symbols("a { never closed\n b"), ElementsAre(Symbol{ident, "A"}));
}

TEST_F(Lexer, SymbolsCarryTheirLineAndColumn) {
  EXPECT_THAT(placed("a :=\n\tb;\r\n\n  'c'"),
              ElementsAre(Placed{ident, 1, 1}, Placed{63, 1, 3}, Placed{ident, 2, 2},
                          Placed{45, 2, 3}, Placed{ccon, 4, 3}));
  // The last symbol needs no line end after it.
  srcopen(write("source.p", "x"));
  EXPECT_EQ(scansym().code, Sym::cIdent);
  EXPECT_EQ(scansym().code, Sym::EndOfSource);
  // Asking again after the end gives the end again.
  EXPECT_EQ(scansym().code, Sym::EndOfSource);
}

// A source and the complete list of reports expected for it, in order.
struct Fault {
  std::string source;
  std::vector<Reported> expected;
};

// Positions worked out by hand from the columns of the characters concerned.
TEST_F(Lexer, FaultsAreReportedWhereTheyAre) {
  const std::vector<Fault> faults = {
      {"3.;", {{8001, 1, 2, ""}}},            // at the point
      {"x := 3.\n", {{8001, 1, 8, ""}}},      // at the line end after it
      {"2e;", {{8002, 1, 2, ""}}},            // at the E
      {"2e-;", {{8002, 1, 3, ""}}},           // at the sign
      {"y 2E\n", {{8002, 1, 5, ""}}},         // at the line end
      {"x := 'abc\ny", {{8003, 1, 10, ""}}},  // at the line end
      {"a & b", {{8004, 1, 3, "38"}}},        // with the character's code
      {" \"~|}",
       {{8004, 1, 2, "34"}, {8004, 1, 3, "126"}, {8004, 1, 4, "124"}, {8004, 1, 5, "125"}}},
      {"\xC8\x80\xFF", {{8004, 1, 1, "200"}, {8004, 1, 2, "128"}, {8004, 1, 3, "255"}}},
      {std::string("a\0b", 3), {{8004, 1, 2, "0"}}},
      {"x $y", {{8004, 1, 3, "36"}}},               // "$" only begins a directive in column 1
      {"a {one\ntwo\nthree} b", {{12, 1, 7, ""}}},  // once, at the first line end
      {"(* x\n*)", {{12, 1, 5, ""}}},
      // a line end beyond column 255 is placed at the start of the next line
      {std::string(300, ' ') + "{ x\n}", {{902, 1, 255, ""}, {12, 2, 1, ""}}},
  };
  // The symbols are dropped here. The list is cleared for each source, because it would otherwise
  // grow from one to the next.
  for (const Fault& fault : faults) {
    reported.clear();
    symbols(fault.source);
    EXPECT_EQ(reported, fault.expected) << fault.source;
  }
  reported.clear();
  // A faulty real is completed and not dropped: "3." gets a zero after the point, "2e" a zero as
  // exponent, and "7.e5" keeps its exponent.
  EXPECT_THAT(symbols("3. 2e 7.e5"),
              ElementsAre(Symbol{rcon, "3.0"}, Symbol{rcon, "2E0"}, Symbol{rcon, "7.0E5"}));
}

TEST_F(Lexer, ALongTokenIsCutAndItsRestReadOnItsOwn) {
  // 300 letters give 255 and then 45. The cut is reported as 903; the rest begins in column 256,
  // which gives 902, and both are placed at 255.
  EXPECT_THAT(symbols(std::string(300, 'a')), ElementsAre(Symbol{ident, std::string(255, 'A')},
                                                          Symbol{ident, std::string(45, 'A')}));
  EXPECT_THAT(reported, ElementsAre(Reported{903, 1, 255, ""}, Reported{902, 1, 255, ""}));

  reported.clear();
  EXPECT_THAT(symbols(std::string(300, '7')),
              ElementsAre(Symbol{icon, std::string(255, '7')}, Symbol{icon, std::string(45, '7')}));
  EXPECT_THAT(reported, ElementsAre(Reported{903, 1, 255, ""}, Reported{902, 1, 255, ""}));

  reported.clear();
  const std::vector<Symbol> cut = symbols("'" + std::string(300, 'x') + "'");
  // Stops here if nothing was scanned, because the first element is read next.
  ASSERT_FALSE(cut.empty());
  // Only the first piece is compared. What follows the cut is scanned as ordinary source, and the
  // closing quote then begins a string of its own. The cut string counts as one without an end, so
  // 8003 comes before 903.
  EXPECT_EQ(cut[0], (Symbol{scon, std::string(255, 'x')}));
  EXPECT_EQ(reported.at(0).number, 8003);
  EXPECT_EQ(reported.at(1).number, 903);
}

TEST_F(Lexer, SymbolsBeyondColumn255AreWarnedOfAndPlacedThere) {
  // 299 blanks put x in column 300, but the place given stops at 255.
  EXPECT_THAT(placed(std::string(299, ' ') + "x"), ElementsAre(Placed{ident, 1, 255}));
  EXPECT_THAT(reported, ElementsAre(Reported{902, 1, 255, ""}));
  reported.clear();
  symbols(std::string(299, ' ') + "'open\n");
  EXPECT_THAT(reported, ElementsAre(Reported{902, 1, 255, ""}, Reported{8003, 1, 255, ""}));
}

TEST_F(Lexer, AnIncludedFileTakesTheLineOfItsDirective) {
  const std::string included = write("inc.p", "c d\n& e");
  EXPECT_THAT(placed("a\n$I " + included + "  rest of line\nb"),
              ElementsAre(Placed{ident, 1, 1}, Placed{ident, 2, 1}, Placed{ident, 2, 3},
                          Placed{ident, 2, 3}, Placed{ident, 3, 1}));
  EXPECT_THAT(reported, ElementsAre(Reported{8004, 2, 1, "38"}));

  // The include file may end the source, and its name may be long. The end of the source then
  // comes one column after the end of the include file.
  const std::string long_name = write(std::string(100, 'n') + ".p", "z");
  EXPECT_THAT(symbols("$include " + long_name), ElementsAre(Symbol{ident, "Z"}));
  EXPECT_EQ(current_position.line, 1);
  EXPECT_EQ(current_position.column, 3);
}

TEST_F(Lexer, IncludeFilesCannotNestOrBeMissing) {
  const std::string inner = write("inner.p", "x");
  // The inner file exists, so the nesting and not a missing file is what ends the compilation.
  const std::string outer = write("outer.p", "$I " + inner + "\n");
  const Ending nested = ending([&] { symbols("$I " + outer + "\n"); });
  EXPECT_EQ(nested.code, Exit::LimitExceeded) << "a nested include file was read";
  EXPECT_EQ(nested.said, "Nested INCLUDE is not allowed\n");

  const Ending missing = ending([&] { symbols("$I nosuch.p\n"); });
  EXPECT_EQ(missing.code, Exit::FileNotFound) << "a missing include file was not noticed";
  EXPECT_EQ(missing.said, "INCLUDE file nosuch.p not found\n");

  const std::string source = (directory_ / "nosuch.p").string();
  // A missing source ends the compilation in srcopen already, before a symbol is asked for.
  const Ending no_source = ending([&] { srcopen(source); });
  EXPECT_EQ(no_source.code, Exit::FileNotFound) << "a missing source was not noticed";
  EXPECT_EQ(no_source.said, "Source file " + source + " not found.\n");
}

TEST_F(Lexer, OtherDirectivesSkipTheirLinesAndOffSkipsUpToOn) {
  EXPECT_THAT(placed("a\n$X whatever 'b\n$\nc\n$OF\nd '\n$ONe\n$on\ne\n$O\nf"),
              ElementsAre(Placed{ident, 1, 1}, Placed{ident, 4, 1}, Placed{ident, 9, 1},
                          Placed{ident, 11, 1}));
  EXPECT_THAT(reported, IsEmpty());
  // Without an "$ON" the skipping lasts to the end of the source, which is still reached.
  EXPECT_THAT(symbols("$OF\nnever switched on"), IsEmpty());
}

// Every byte value, and random mixtures of the characters that begin something, must lead to the
// end of the source in a number of steps bounded by its length.
TEST_F(Lexer, AnyInputReachesTheEnd) {
  std::string every_byte;
  // Adds the zero byte too, since a character is appended and not a C string.
  for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
  const std::string pieces[] = {"'",  "{",   "}",  "(*", "*)", "\n",   "$",
                                "$I", "$OF", "1.", "e",  "E+", "..",   "#",
                                "a",  "9",   " ",  "\r", "\0", "\xFF", every_byte};
  // The seed is fixed, so every run tries the same 300 sources.
  std::mt19937 random(20261229);
  for (int round = 0; round < 300; ++round) {
    std::string source;
    const int count = std::uniform_int_distribution(0, 60)(random);
    for (int i = 0; i < count; ++i)
      source +=
          pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    // Keeps the message about a missing include file out of the test's output.
    testing::internal::CaptureStderr();
    try {
      // Opening is inside the try block together with the scanning, so an end of the compilation
      // in either one goes on to the next round.
      srcopen(write("source.p", source));
      std::size_t steps = 0;
      while (scansym().code != Sym::EndOfSource) ASSERT_LE(++steps, source.size()) << source;
    } catch (const Quit&) {
      // $I with a name that does not exist
    }
    testing::internal::GetCapturedStderr();
    // Reached after a normal end and after a Quit alike, so each round opens its source afresh.
    srcclose();
  }
}

}  // namespace
}  // namespace korc
