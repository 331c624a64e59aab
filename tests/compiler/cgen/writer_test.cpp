// The C output writer: where lines break, how literals are escaped, how the source is merged.
#include "compiler/cgen/writer.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace test {
namespace {

using testing::ElementsAre;

// Runs `write` against a fresh writer and gives back what reached the stream.
template <typename Write>
std::string written(Write write, const std::string& source = {}) {
  // The writer keeps its state outside any object, so whatever an earlier run left, such as an
  // open indentation level, would carry over into this one without the reset.
  korc::emitreset();
  std::FILE* out = std::tmpfile();
  std::FILE* merge = nullptr;
  if (!source.empty()) {
    merge = std::tmpfile();
    std::fputs(source.c_str(), merge);
    std::rewind(merge);
  }
  korc::emitto(out);
  korc::emitmerge(merge);
  write();
  // The writer holds text back in blocks, so it must be flushed while the stream is still attached
  // and before the stream is read back.
  korc::emitflush();
  korc::emitto(nullptr);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

korc::binnode at_line(int line) {
  korc::binnode node;
  node.line = line;
  return node;
}

TEST(Wrapping, BreaksBetweenPiecesBeforeColumn78AndKeepsEachWhole) {
  const std::string word(30, 'w');
  const std::string giant(100, 'g');
  const std::string text = written([&] {
    korc::emitindent();
    korc::emit("x");
    korc::emitnl();
    // With the indentation, two words end at 2 + 30 + 30 = 62; a third would reach 92, so it opens
    // a new line. The giant fits on no line and gets one of its own, uncut. Lines opened by
    // wrapping repeat the indentation.
    for (int i = 0; i < 3; ++i) korc::emit(word);
    korc::emit(giant);
    korc::emitundent();
    korc::emitnl();
  });
  EXPECT_THAT(lines_of(text), ElementsAre("  x", "  " + word + word, "  " + word, "  " + giant));
  for (const std::string& line : lines_of(text))
    EXPECT_LE(line.size(), giant.size() + korc::max_indentation);
}

TEST(Wrapping, NoLineBeginsWithASeparatorOrACloserOrABlank) {
  const std::string text = written([] {
    korc::emit("call(");
    for (int i = 0; i < 30; ++i) {
      korc::emit("argument");
      korc::emit(i < 29 ? ", " : ")");
    }
    korc::emit(";");
    korc::emitnl();
  });
  const std::vector<std::string> lines = lines_of(text);
  // The call has 5 + 30 * 8 + 29 * 2 + 2 = 305 characters, and at 80 or fewer a line that takes
  // four lines at least, so the loop below does see wrapped ones.
  ASSERT_GT(lines.size(), 3U);
  for (const std::string& line : lines) {
    EXPECT_EQ(std::string(",;)] ").find(line.front()), std::string::npos) << line;
    // A separator or closer that may not open the next line stays on the current one, so a line
    // may pass the wrap column by two characters.
    EXPECT_LE(line.size(), static_cast<size_t>(korc::wrap_column + 2)) << line;
  }
}

TEST(Wrapping, NoLineOfDeepCodeRunsPastTheIndentationCap) {
  const std::string text = written([] {
    // At two columns a level, 100 levels would ask for 200 columns; the cap must leave room for
    // code within 130.
    for (int level = 0; level < 100; ++level) korc::emitindent();
    korc::emitnl();
    for (int i = 0; i < 20; ++i) korc::emit("piece_");
    for (int level = 0; level < 100; ++level) korc::emitundent();
    korc::emitnl();
  });
  for (const std::string& line : lines_of(text)) EXPECT_LE(line.size(), 130U) << line;
}

TEST(Wrapping, ContinuesADirectiveWithABackslashAndMergesNothingInsideIt) {
  const std::string text = written(
      [] {
        korc::markline(nullptr);
        korc::binnode line_two = at_line(2), line_three = at_line(3);
        korc::markline(&line_two);
        korc::emit("#define LONG_MACRO(");
        for (int i = 0; i < 8; ++i) {
          korc::emit("argument, ");
          korc::markline(&line_three);
        }
        korc::emit("last)");
        korc::emitnl();
      },
      "one\ntwo\nthree\n");
  const std::vector<std::string> lines = lines_of(text);
  ASSERT_GE(lines.size(), 4U);
  // The source comes before the directive, not within it.
  EXPECT_EQ(lines[0].rfind("/*001", 0), 0U);
  EXPECT_EQ(lines[1].rfind("/*002", 0), 0U);
  EXPECT_EQ(lines[2].rfind("#define", 0), 0U);
  EXPECT_EQ(lines[2].back(), '\\');
  EXPECT_EQ(text.find("/*003"), text.find("last)") + std::string("last)\n").size());
}

TEST(Wrapping, JoinedPartsArePlacedAsTheOnePieceTheyMake) {
  const std::string word(30, 'w'), giant(300, 'g');
  // Each row: the parts of a piece, written after a line already holding `before` characters.
  const std::vector<std::vector<std::string>> rows = {
      {"e_line = ", "12"}, {"(*", word, ")"}, {word, word, "x"}, {"", ""}, {giant, "; ", word}};
  // After 40 characters, the row of two words and "x" needs 61 more and moves to the next line
  // whole, though its first word alone would end at 70 and fit. Parts placed one by one would
  // leave that word behind.
  for (const size_t before : {0UL, 40UL, 70UL}) {
    for (const std::vector<std::string>& parts : rows) {
      std::string whole;
      for (const std::string& part : parts) whole += part;
      const std::string start(before, 's');
      const std::string joined = written([&] {
        korc::emit(start);
        if (parts.size() == 2) korc::emitjoined({parts[0], parts[1]});
        if (parts.size() == 3) korc::emitjoined({parts[0], parts[1], parts[2]});
        korc::emit(word);
        korc::emitnl();
      });
      const std::string expected = written([&] {
        korc::emit(start);
        korc::emit(whole);
        korc::emit(word);
        korc::emitnl();
      });
      EXPECT_EQ(joined, expected) << before << " " << whole;
    }
  }
  std::string captured;
  // Nothing is wrapped inside a capture: the 330 characters come back without a newline.
  written([&] { captured = korc::emitcapture([&] { korc::emitjoined({giant, word}); }); });
  EXPECT_EQ(captured, giant + word);
}

TEST(Blocks, TextOfManyBlocksReachesTheFileWholeAndInOrder) {
  std::string expected;
  const std::string text = written([&] {
    for (int line = 0; line < 20000; ++line) {
      const std::string piece = "p" + std::to_string(line);
      korc::emit(piece);
      korc::emitlong(line % 7 == 0 ? -line : line);
      korc::emitnl();
      expected += piece + std::to_string(line % 7 == 0 ? -line : line) + "\n";
    }
  });
  EXPECT_EQ(text, expected);
}

TEST(Blocks, WhatFollowsTheSourceMergedAtTheEndStillFitsTheBlock) {
  // The lines leave 142 characters of the block, the open line 75 of its own; the merged source
  // takes 137 of them, and the mark of unbalanced indentation follows on the same line.
  const std::string line(70, 'a'), source_line(117, 's');
  std::string expected;
  for (int i = 0; i < 921; ++i) expected += line + "\n";
  // The source starts right behind the open `x`, with no newline between, and its final newline
  // makes an empty second line. Of the 142 characters 5 are then left, too few for the 20 of the
  // closing mark, which must still come out whole.
  expected += "  x/*001\t" + source_line + " */\n/*002\t */\n/* tabs not zero */\n";
  const std::string text = written(
      [&] {
        for (int i = 0; i < 921; ++i) {
          korc::emit(line);
          korc::emitnl();
        }
        korc::emitindent();
        korc::emit("x");
      },
      source_line + "\n");
  EXPECT_EQ(text, expected);
}

TEST(Literals, EscapeWhatCWouldReadOtherwise) {
  struct Case {
    std::string text, literal;
  };
  // Octal escapes are written with three digits, so 0xE9 becomes \351 and a digit behind an escape
  // stays a character of its own. The nul case passes its length, 5, because the constructor would
  // otherwise stop at the nul.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\dir\\", "\"C:\\\\dir\\\\\""},
      {"?\?=", "\"\\?\\?=\""},  // no trigraph
      {"tab\there", "\"tab\\011here\""},
      {std::string("nul\0"
                   "7",
                   5),
       "\"nul\\0007\""},  // a digit after it cannot join the escape
      {"\xe9t\xe9", "\"\\351t\\351\""},
  };
  for (const Case& c : cases) EXPECT_EQ(korc::c_string_literal(c.text), c.literal) << c.text;
}

TEST(Literals, ALongPathIsNeverBrokenAndCharactersAreEscapedOrCoded) {
  const std::string path = "/a/very/long/directory/" + std::string(200, 'd') + "/with \"quote\".h";
  const std::string text = written([&] {
    korc::emit("#include ");
    korc::emitstring(path);
    korc::emitnl();
    for (const int c : std::initializer_list<int>{'a', '\'', '\\', '?', '"', '\n', 0xFF}) {
      korc::emitchar(c);
      korc::emit(" ");
    }
    korc::emitnl();
  });
  EXPECT_NE(text.find(korc::c_string_literal(path)), std::string::npos);
  EXPECT_NE(text.find("'a' '\\'' '\\\\' '\\?' '\\\"' 10 255"), std::string::npos);
}

TEST(Merging, PutsTheSourceUpToTheMarkedLineBeforeTheNextCode) {
  const std::string source = "line one\ntwo */ and /* three\n3\n4\n5\n6\n7\n";
  const std::string text = written(
      [] {
        korc::emit("int a;");
        korc::binnode line_two = at_line(2);
        korc::markline(&line_two);
        korc::emitnl();
        korc::emit("int b;");
        korc::emitnl();
      },
      source);
  EXPECT_THAT(lines_of(text),
              ElementsAre("int a;", "/*001\tline one */", "/*002\ttwo *% and /% three */", "int b;",
                          "/*003\t3 */", "/*004\t4 */", "/*005\t5 */", "/*006\t6 */", "/*007\t7 */",
                          "/*008\t */"));
}

TEST(Merging, NumbersLinesWithThreeDigitsAtLeast) {
  std::string source;
  for (int i = 1; i <= 1000; ++i) source += "x\n";
  const std::string text = written([] {}, source);
  EXPECT_NE(text.find("/*007\tx */"), std::string::npos);
  EXPECT_NE(text.find("/*1000\tx */"), std::string::npos);
}

TEST(Indentation, UnbalancedLevelsAreMarkedAtTheEnd) {
  const std::string text = written([] {
    korc::emitindent();
    korc::emit("x;");
    korc::emitnl();
  });
  EXPECT_NE(text.find("/* tabs not zero */"), std::string::npos);
}

TEST(Capture, TakesTheTextWithoutWritingIt) {
  std::string captured;
  const std::string text = written([&] {
    korc::emit("a");
    captured = korc::emitcapture([] { korc::emit("b"); });
    // Had the capture also written its text, the stream would hold "abbc".
    korc::emit(captured + "c");
  });
  EXPECT_EQ(captured, "b");
  EXPECT_EQ(text, "abc");
}

}  // namespace
}  // namespace test
