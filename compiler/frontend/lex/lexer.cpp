// The source reader and the lexer.
//
// The reader holds the whole source, and the one include file that may be open, in memory and
// hands the lexer one character at a time: `current` is the first character not yet taken into a
// symbol, `ahead` the one after it. Lines are those of the main file only, so that every symbol of
// an include file carries the line of its $I directive. Blanks, words and digits, most of any
// source, are taken a run at a time straight from the bytes, to the same effect.
#include "compiler/frontend/lex/lexer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"

namespace korc {
namespace {

constexpr int end_of_file = -1;

// No token text is longer; the characters after these stay for the next symbol.
constexpr std::size_t max_token_length = 255;

constexpr bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
int upper_case(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The kinds of character that are taken a run at a time, as bits. A line end is in none, so that
// it is counted when it becomes the current character.
enum Run : std::uint8_t { Blanks = 1, Digits = 2, WordCharacters = 4 };

// Asked of nearly every character of the source, so answered by a table.
constexpr std::array<std::uint8_t, 256> run_kinds = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < static_cast<int>(table.size()); ++c) {
    std::uint8_t kinds = 0;
    if (c == ' ' || c == '\t' || c == '\r') kinds |= Blanks;
    if (is_digit(c)) kinds |= Digits;
    if (is_letter(c) || is_digit(c) || c == '_') kinds |= WordCharacters;
    table[static_cast<std::size_t>(c)] = kinds;
  }
  return table;
}();

// Whether the character, or end_of_file, belongs to the run.
bool belongs(int c, Run run) {
  return c >= 0 && c < static_cast<int>(run_kinds.size()) &&
         (run_kinds[static_cast<std::size_t>(c)] & run) != 0;
}

// The bytes of one file, and how far they have been read.
struct Input {
  std::string bytes;
  std::size_t next = 0;

  // The next byte as 0 to 255, or end_of_file.
  int get() {
    return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : end_of_file;
  }
  // The byte that get() would return, without taking it.
  int peek() const {
    return next < bytes.size() ? static_cast<unsigned char>(bytes[next]) : end_of_file;
  }
  // The bytes from the last one that get() returned on; there must be one.
  std::string_view from_last() const { return {bytes.data() + next - 1, bytes.size() - next + 1}; }
};

struct Reader {
  Input main, include;
  bool in_include = false;
  int current = ' ';
  int ahead = ' ';
  int saved_ahead = end_of_file;  // the main file's look-ahead while the include file is read
  int line = 1;                   // of the main file
  int column = 0;                 // characters read since the last line end
  Position last_line_end;
  bool keep_case = false;
};

Reader reader;

// The text of the last word or literal.
class TokenText {
 public:
  void clear() { size_ = 0; }
  bool full() const { return size_ >= max_token_length; }
  // How many more characters the text can store.
  std::size_t room() const { return max_token_length - size_; }
  // Stores a character, unless the text is full.
  void add(int c) {
    if (!full()) text_[size_++] = static_cast<char>(c);
  }
  // Stores the characters at the start of `bytes` that belong to the run, as many as there is room
  // for, in capitals when asked; returns how many.
  std::size_t append_run(std::string_view bytes, Run run, bool in_capitals) {
    const std::size_t start = size_;
    const std::size_t most = std::min(bytes.size(), room());
    std::size_t count = 0;
    for (; count < most; ++count) {
      const auto c = static_cast<unsigned char>(bytes[count]);
      if ((run_kinds[c] & run) == 0) break;
      text_[start + count] = static_cast<char>(in_capitals ? upper_case(c) : c);
    }
    size_ = start + count;
    return count;
  }
  std::string_view text() const { return {text_.data(), size_}; }
  void drop_front(std::size_t count) {
    std::copy(text_.begin() + static_cast<std::ptrdiff_t>(count),
              text_.begin() + static_cast<std::ptrdiff_t>(size_), text_.begin());
    size_ -= count;
  }

 private:
  std::array<char, max_token_length> text_{};
  std::size_t size_ = 0;
};

TokenText token;

Input& input() { return reader.in_include ? reader.include : reader.main; }

// Where the current character is; columns past the last one are recorded as that.
Position here() { return {reader.line, std::min(reader.column, max_column)}; }

// The last line end, as a place for diagnostics.
Position line_end() {
  return {reader.last_line_end.line, std::min(reader.last_line_end.column, max_column)};
}

// Where a diagnostic about the character before a line end goes: to the line end itself, when
// the character ended its line.
Position at_or_line_end(Position position) {
  return reader.current == '\n' ? line_end() : position;
}

// Moves on by one character.
void nextch() {
  reader.current = reader.ahead;
  reader.ahead = input().get();
  ++reader.column;
  if (reader.current == '\n') {
    reader.last_line_end = {reader.line, reader.column};
    if (!reader.in_include) ++reader.line;
    reader.column = 0;
  }
}

// Moves on past the current character and the `count` after it, as count + 1 calls of nextch()
// would. Those are the look-ahead and the bytes after it, none of them a line end: a look-ahead
// that is a character is the input's last byte read. Inline, as it is on the path of every symbol.
inline void skip(std::size_t count) {
  if (count > 0) {
    Input& from = input();
    from.next += count - 1;
    reader.ahead = from.get();
    reader.column += static_cast<int>(count);
  }
  nextch();
}

// How many blanks there are from the look-ahead on.
std::size_t blanks_ahead() {
  if (!belongs(reader.ahead, Blanks)) return 0;
  const std::string_view rest = input().from_last();
  return static_cast<std::size_t>(
      std::find_if_not(rest.begin(), rest.end(),
                       [](char c) { return belongs(static_cast<unsigned char>(c), Blanks); }) -
      rest.begin());
}

// Takes the current character and those after it of the same run into the token, as far as it has
// room. Inline, as words and numbers are most symbols.
inline void take_run(Run run, bool in_capitals) {
  if (!belongs(reader.current, run) || token.full()) return;
  token.add(in_capitals ? upper_case(reader.current) : reader.current);
  const bool more = belongs(reader.ahead, run);
  skip(more ? token.append_run(input().from_last(), run, in_capitals) : 0);
}

// Takes all that is left in the stream; false when reading fails.
bool read_all(std::FILE* stream, Input& into) {
  into = {};
  std::array<char, 1 << 16> block;
  std::size_t count = 0;
  while ((count = std::fread(block.data(), 1, block.size(), stream)) > 0)
    into.bytes.append(block.data(), count);
  return !std::ferror(stream);
}

// Reads the file whole. Nothing when it cannot be read, a directory included.
bool load(const std::string& path, Input& into) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool complete = read_all(file, into);
  std::fclose(file);
  return complete;
}

// Takes the raw characters up to the line end or the end of the file and returns the one that
// ended the line.
int skip_to_line_end(int c) {
  while (c != '\n' && c != end_of_file) c = input().get();
  return c;
}

// Goes on at the first character of the next line, the line end of the directive's own line taken.
void resume_after_directive() {
  reader.current = ' ';
  reader.ahead = input().get();
  reader.column = 0;
}

// Takes a whole raw line with its line end, keeping its first three characters in capitals when
// asked to; false at the end of the file. A line of the main file is counted.
bool skip_line(std::string* first = nullptr) {
  Input& from = input();
  if (from.peek() == end_of_file) return false;
  if (first != nullptr) first->clear();
  for (int c = from.get(); c != '\n' && c != end_of_file; c = from.get())
    if (first != nullptr && first->size() < 3) first->push_back(static_cast<char>(upper_case(c)));
  if (!reader.in_include) ++reader.line;
  return true;
}

void include_directive() {
  if (reader.in_include) {
    std::fputs("Nested INCLUDE is not allowed\n", stderr);
    compquit(Exit::LimitExceeded);
  }
  const auto ends_word = [](int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == end_of_file;
  };
  Input& from = input();
  int c = from.get();
  while (!ends_word(c)) c = from.get();  // the rest of the directive's word
  while (c == ' ' || c == '\t') c = from.get();
  std::string name;
  for (; !ends_word(c); c = from.get()) name.push_back(static_cast<char>(c));
  reader.saved_ahead = skip_to_line_end(c);
  if (!load(name, reader.include)) {
    std::fprintf(stderr, "INCLUDE file %s not found\n", name.c_str());
    compquit(Exit::FileNotFound);
  }
  reader.in_include = true;
  resume_after_directive();
}

// $OF: this line and all that follow are skipped, up to and including one that begins with $ON.
void off_directive() {
  skip_line();
  std::string first;
  while (skip_line(&first) && first != "$ON") {
  }
  resume_after_directive();
}

// A line with "$" in column 1; the letter after it is the look-ahead.
void directive() {
  const int letter = upper_case(reader.ahead);
  if (letter == 'I') {
    include_directive();
  } else if (letter == 'O' && upper_case(input().peek()) == 'F') {
    off_directive();
  } else if (reader.ahead == '\n') {  // a "$" alone on its line
    if (!reader.in_include) ++reader.line;
    resume_after_directive();
  } else {
    skip_line();
    resume_after_directive();
  }
}

// Back to the main file at the end of the include file; its $I line ends now.
void end_include() {
  reader.include = {};
  reader.in_include = false;
  reader.ahead = reader.saved_ahead;
  nextch();
}

// Skips a comment opened by "{" or "(*", which the current character begins. Either closing ends
// either kind; one that is never closed ends with the file.
void skipcomment() {
  if (reader.current == '(') nextch();
  nextch();
  bool spans_lines = false;
  for (;;) {
    if (reader.current == end_of_file) return;
    if (reader.current == '}') {
      nextch();
      return;
    }
    if (reader.current == '*' && reader.ahead == ')') {
      nextch();
      nextch();
      return;
    }
    if (reader.current == '\n' && !spans_lines) {
      spans_lines = true;
      // A line end too far right for a column is placed at the start of the next line.
      Position place = reader.last_line_end;
      if (place.column > max_column) place = {reader.line, 1};
      current_position = place;
      report(Diag::CommentSpansLines, place);
    }
    nextch();
  }
}

// Says so when the text had to be cut, at the character after the symbol.
void check_length() {
  if (token.full()) report(Diag::TokenTooLong, here());
}

void digits() { take_run(Digits, false); }

// A real number loses its leading zeros, but keeps the one before a point or an exponent.
void drop_leading_zeros() {
  const std::string_view text = token.text();
  std::size_t zeros = 0;
  while (zeros + 1 < text.size() && text[zeros] == '0' && is_digit(text[zeros + 1])) ++zeros;
  token.drop_front(zeros);
}

// digits ["." digits] [("E" | "e") ["+" | "-"] digits]
Sym number() {
  Sym code = Sym::cIcon;
  digits();
  if (reader.current == '.' && reader.ahead != ')' && reader.ahead != '.' && !token.full()) {
    code = Sym::cRcon;
    const Position point = here();
    token.add('.');
    nextch();
    if (is_digit(reader.current)) {
      digits();
    } else {
      report(Diag::FractionDigitExpected, at_or_line_end(point));
      token.add('0');
    }
  }
  if ((reader.current == 'E' || reader.current == 'e') && !token.full()) {
    code = Sym::cRcon;
    Position before = here();
    token.add('E');
    nextch();
    if (reader.current == '+' || reader.current == '-') {
      before = here();
      token.add(reader.current);
      nextch();
    }
    if (is_digit(reader.current)) {
      digits();
    } else {
      report(Diag::ExponentDigitExpected, at_or_line_end(before));
      token.add('0');
    }
  }
  if (code == Sym::cRcon) drop_leading_zeros();
  check_length();
  return code;
}

// "'" {character | "''"} "'", on one line.
Sym string_literal() {
  nextch();
  for (;;) {
    if (reader.current == '\n' || reader.current == end_of_file) {
      report(Diag::StringNotClosed, reader.current == '\n' ? line_end() : here());
      break;
    }
    if (reader.current == '\'' && reader.ahead != '\'') {
      nextch();
      break;
    }
    if (token.full()) {
      report(Diag::StringNotClosed, here());
      break;
    }
    token.add(reader.current);
    if (reader.current == '\'') nextch();
    nextch();
  }
  check_length();
  return token.text().size() == 1 ? Sym::cCcon : Sym::cScon;
}

Sym word() {
  take_run(WordCharacters, !reader.keep_case);
  check_length();
  return Sym::cIdent;
}

// The operators and punctuation: a first character, and the longest match with the next one.
struct Punctuation {
  char first;
  Sym alone;
  std::string_view seconds = {};  // the characters that may follow, in the order of `pairs`
  std::array<Sym, 4> pairs = {};
};

constexpr std::array<Punctuation, 18> punctuation = {{
    {'#',
     Sym::Sharp,
     "<>*#",
     {Sym::SharpDown, Sym::SharpUp, Sym::SharpNearest, Sym::SharpInterval}},
    {'+', Sym::Plus, "<>*", {Sym::PlusDown, Sym::PlusUp, Sym::Hull}},
    {'-', Sym::Minus, "<>", {Sym::MinusDown, Sym::MinusUp}},
    {'*', Sym::Times, "<>*", {Sym::TimesDown, Sym::TimesUp, Sym::Power}},
    {'/', Sym::Divide, "<>", {Sym::DivideDown, Sym::DivideUp}},
    {'<', Sym::Less, "=>", {Sym::LessEqual, Sym::NotEqual}},
    {'>', Sym::Greater, "=<", {Sym::GreaterEqual, Sym::Disjoint}},
    {':', Sym::Colon, "=", {Sym::Assign}},
    {'.', Sym::Dot, ".)", {Sym::Range, Sym::RightBracket}},
    {'(', Sym::LeftParen, ".", {Sym::LeftBracket}},
    {')', Sym::RightParen},
    {';', Sym::Semicolon},
    {',', Sym::Comma},
    {'=', Sym::Equal},
    {'[', Sym::LeftBracket},
    {']', Sym::RightBracket},
    {'^', Sym::Caret},
    {'@', Sym::Caret},
}};

// For each character, the row of `punctuation` that it begins, or no_row.
constexpr std::uint8_t no_row = 0xff;
constexpr std::array<std::uint8_t, 256> punctuation_rows = [] {
  std::array<std::uint8_t, 256> rows{};
  rows.fill(no_row);
  for (std::size_t row = 0; row < punctuation.size(); ++row)
    rows[static_cast<unsigned char>(punctuation[row].first)] = static_cast<std::uint8_t>(row);
  return rows;
}();

// The punctuation symbol that begins here, or Unknown for an illegal character.
Sym punctuation_symbol() {
  if (reader.current < 0 || reader.current >= static_cast<int>(punctuation_rows.size()))
    return Sym::Unknown;
  const std::uint8_t row_index = punctuation_rows[static_cast<std::size_t>(reader.current)];
  if (row_index == no_row) return Sym::Unknown;
  const Punctuation& row = punctuation[row_index];
  const std::string_view seconds = reader.ahead == end_of_file ? std::string_view() : row.seconds;
  // Four characters at most: a plain loop looks through them faster than a library search.
  const auto second = std::find(seconds.begin(), seconds.end(), static_cast<char>(reader.ahead));
  nextch();
  if (second == seconds.end()) return row.alone;
  nextch();
  return row.pairs[static_cast<std::size_t>(second - seconds.begin())];
}

}  // namespace

void srcopen(const std::string& path) {
  reader = {};
  if (source_is_stdin()) {
    read_all(stdin, reader.main);
  } else if (!load(path, reader.main)) {
    std::fprintf(stderr, "Source file %s not found.\n", path.c_str());
    compquit(Exit::FileNotFound);
  }
  reader.ahead = ' ';
  nextch();
  reader.line = 1;
  reader.column = 0;
}

void srcclose() {
  reader.main = {};
  reader.include = {};
  reader.in_include = false;
}

void keepcase(bool on) { reader.keep_case = on; }

Token scansym() {
  token.clear();
  for (;;) {
    while (is_space(reader.current)) skip(blanks_ahead());
    if (reader.current == end_of_file) {
      if (!reader.in_include) {
        current_position = here();
        return {Sym::EndOfSource, {}};
      }
      end_include();
      continue;
    }
    current_position = here();
    if (reader.column > max_column) report(Diag::ColumnTooLarge, current_position);

    const int c = reader.current;
    if (is_letter(c) || c == '_') return {word(), token.text()};
    if (is_digit(c)) return {number(), token.text()};
    if (c == '\'') return {string_literal(), token.text()};
    if (c == '{' || (c == '(' && reader.ahead == '*')) {
      skipcomment();
      continue;
    }
    if (c == '$' && reader.column == 1) {
      directive();
      continue;
    }
    const Sym code = punctuation_symbol();
    if (code != Sym::Unknown) return {code, {}};
    report(Diag::IllegalCharacter, current_position, std::to_string(c));
    nextch();
  }
}

}  // namespace korc
