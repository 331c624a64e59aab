// The source reader and the lexer.
//
// The reader holds the whole source, and the one include file that may be open, in memory. The
// lexer looks at them through an index: the current character is the first not yet taken into a
// symbol, and the look-ahead is the one after it. The column follows from the index and the last
// line end, so that a run of blanks, word characters or digits is passed over straight in the
// bytes and only a line end is counted on its own. Lines are those of the main file only, so that
// every symbol of an include file carries the line of its $I directive.
#include "compiler/frontend/lex/lexer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"

namespace korc {
namespace {

constexpr int end_of_file = -1;

// No token text is longer; the characters after these stay for the next symbol.
constexpr std::size_t max_token_length = 255;

constexpr bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr int upper_case(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The kinds of character that are taken a run at a time, as bits, and the spaces between symbols.
// A line end is among the spaces only, so that it is counted when it becomes the current
// character. NUL is in none, so it ends every run at the end of the bytes.
enum Run : std::uint8_t { Blanks = 1, Digits = 2, WordCharacters = 4, Spaces = 8 };

// Asked of nearly every character of the source, so answered by a table.
constexpr std::array<std::uint8_t, 256> run_kinds = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < static_cast<int>(table.size()); ++c) {
    std::uint8_t kinds = 0;
    if (c == ' ' || c == '\t' || c == '\r') kinds |= Blanks | Spaces;
    if (c == '\n') kinds |= Spaces;
    if (is_digit(c)) kinds |= Digits;
    if (is_letter(c) || is_digit(c) || c == '_') kinds |= WordCharacters;
    table[static_cast<std::size_t>(c)] = kinds;
  }
  return table;
}();

bool belongs(char c, Run run) { return (run_kinds[static_cast<unsigned char>(c)] & run) != 0; }

// Each character in capitals, for the words that are read so.
constexpr std::array<char, 256> capitals = [] {
  std::array<char, 256> table{};
  for (int c = 0; c < static_cast<int>(table.size()); ++c)
    table[static_cast<std::size_t>(c)] = static_cast<char>(upper_case(c));
  return table;
}();

struct Reader {
  std::string main, include;  // the bytes of the files
  bool in_include = false;
  // The bytes of the file being read, and the index in them of the current character, which is
  // end_of_file at their end. They are a std::string's, so a NUL follows the last of them and the
  // byte at `at` may always be read. While a directive is read, `at` is the next byte that get()
  // takes instead.
  std::string_view text;
  std::size_t at = 0;
  std::size_t main_at = 0;  // while the include file is read: the line end of its $I line
  int line = 1;             // of the main file
  // The index in `text` of the last line end, so that a column is the distance from it. Before
  // the first line of a file, or after a directive, it is one before that line's start.
  std::ptrdiff_t line_start = -1;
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
      text_[start + count] = in_capitals ? capitals[c] : static_cast<char>(c);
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

// The current character and the look-ahead, as 0 to 255 or end_of_file.
int current() {
  return reader.at < reader.text.size() ? static_cast<unsigned char>(reader.text[reader.at])
                                        : end_of_file;
}
int ahead() {
  return reader.at + 1 < reader.text.size() ? static_cast<unsigned char>(reader.text[reader.at + 1])
                                            : end_of_file;
}
// The byte at an index up to the end of the bytes, where it is the NUL after them.
char byte(std::size_t at) { return reader.text.data()[at]; }

// Characters since the last line end, the current one included.
int column() {
  return static_cast<int>(static_cast<std::ptrdiff_t>(reader.at) - reader.line_start);
}

// Where the current character is; columns past the last one are recorded as that.
Position here() { return {reader.line, std::min(column(), max_column)}; }

// The last line end, as a place for diagnostics.
Position line_end() {
  return {reader.last_line_end.line, std::min(reader.last_line_end.column, max_column)};
}

// Where a diagnostic about the character before a line end goes: to the line end itself, when
// the character ended its line.
Position at_or_line_end(Position position) { return current() == '\n' ? line_end() : position; }

// Counts the line end that has just become the current character, if it is one.
void count_line_end() {
  if (byte(reader.at) != '\n') return;
  reader.last_line_end = {reader.line, column()};
  if (!reader.in_include) ++reader.line;
  reader.line_start = static_cast<std::ptrdiff_t>(reader.at);
}

// Moves on by one character, which is not the end of the file.
void nextch() {
  ++reader.at;
  count_line_end();
}

// Moves past blanks and line ends. After a run of blanks, only a line end is a space.
void skip_spaces() {
  if (!belongs(byte(reader.at), Spaces)) return;
  for (;;) {
    std::size_t at = reader.at + 1;
    while (belongs(byte(at), Blanks)) ++at;
    reader.at = at;
    if (byte(at) != '\n') return;
    count_line_end();
  }
}

// Takes the current character and those after it of the same run into the token, as far as it has
// room. Inline, as words and numbers are most symbols.
inline void take_run(Run run, bool in_capitals) {
  const std::size_t count = token.append_run(
      {reader.text.data() + reader.at, reader.text.size() - reader.at}, run, in_capitals);
  if (count == 0) return;
  reader.at += count;
  count_line_end();
}

// Takes all that is left in the stream; false when reading fails.
bool read_all(std::FILE* stream, std::string& into) {
  into.clear();
  std::array<char, 1 << 16> block;
  std::size_t count = 0;
  while ((count = std::fread(block.data(), 1, block.size(), stream)) > 0)
    into.append(block.data(), count);
  return !std::ferror(stream);
}

// Reads the file whole. Nothing when it cannot be read, a directory included.
bool load(const std::string& path, std::string& into) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  // Room for the whole file at once spares copying the bytes as the text grows.
  std::error_code unknown_size;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown_size);
  if (!unknown_size) into.reserve(size);
  const bool complete = read_all(file, into);
  std::fclose(file);
  return complete;
}

// The next raw byte of a directive as 0 to 255, or end_of_file.
int get() {
  return reader.at < reader.text.size() ? static_cast<unsigned char>(reader.text[reader.at++])
                                        : end_of_file;
}
// The byte that get() would take next, without taking it.
int peek() { return current(); }

// Takes the raw characters up to the line end or the end of the file and returns the one that
// ended the line.
int skip_to_line_end(int c) {
  while (c != '\n' && c != end_of_file) c = get();
  return c;
}

// Goes on at the first character of the next line, the line end of the directive's own line taken:
// the byte that get() would take next.
void resume_after_directive() {
  reader.line_start = static_cast<std::ptrdiff_t>(reader.at) - 1;
  count_line_end();
}

// Takes a whole raw line with its line end, keeping its first three characters in capitals when
// asked to; false at the end of the file. A line of the main file is counted.
bool skip_line(std::string* first = nullptr) {
  if (peek() == end_of_file) return false;
  if (first != nullptr) first->clear();
  for (int c = get(); c != '\n' && c != end_of_file; c = get())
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
  int c = get();
  while (!ends_word(c)) c = get();  // the rest of the directive's word
  while (c == ' ' || c == '\t') c = get();
  std::string name;
  for (; !ends_word(c); c = get()) name.push_back(static_cast<char>(c));
  // The main file goes on, after the include file, at the character that ended this line.
  reader.main_at = skip_to_line_end(c) == '\n' ? reader.at - 1 : reader.at;
  if (!load(name, reader.include)) {
    std::fprintf(stderr, "INCLUDE file %s not found\n", name.c_str());
    compquit(Exit::FileNotFound);
  }
  reader.in_include = true;
  reader.text = reader.include;
  reader.at = 0;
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

// A line with "$" in column 1; the letter after it is the look-ahead. The bytes after the letter
// are read raw.
void directive() {
  const int second = ahead();
  reader.at = std::min(reader.at + 2, reader.text.size());
  const int letter = upper_case(second);
  if (letter == 'I') {
    include_directive();
  } else if (letter == 'O' && upper_case(peek()) == 'F') {
    off_directive();
  } else if (second == '\n') {  // a "$" alone on its line
    if (!reader.in_include) ++reader.line;
    resume_after_directive();
  } else {
    skip_line();
    resume_after_directive();
  }
}

// Back to the main file at the end of the include file; its $I line ends now, one column after
// the end of the include file.
void end_include() {
  const int end_column = column();
  reader.include = {};
  reader.in_include = false;
  reader.text = reader.main;
  reader.at = reader.main_at;
  reader.line_start = static_cast<std::ptrdiff_t>(reader.at) - (end_column + 1);
  count_line_end();
}

// Skips a comment opened by "{" or "(*", which the current character begins. Either closing ends
// either kind; one that is never closed ends with the file.
void skipcomment() {
  if (current() == '(') nextch();
  nextch();
  bool spans_lines = false;
  for (;;) {
    if (current() == end_of_file) return;
    if (current() == '}') {
      nextch();
      return;
    }
    if (current() == '*' && ahead() == ')') {
      nextch();
      nextch();
      return;
    }
    if (current() == '\n' && !spans_lines) {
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
  if (current() == '.' && ahead() != ')' && ahead() != '.' && !token.full()) {
    code = Sym::cRcon;
    const Position point = here();
    token.add('.');
    nextch();
    if (is_digit(current())) {
      digits();
    } else {
      report(Diag::FractionDigitExpected, at_or_line_end(point));
      token.add('0');
    }
  }
  if ((current() == 'E' || current() == 'e') && !token.full()) {
    code = Sym::cRcon;
    Position before = here();
    token.add('E');
    nextch();
    if (current() == '+' || current() == '-') {
      before = here();
      token.add(current());
      nextch();
    }
    if (is_digit(current())) {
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
    if (current() == '\n' || current() == end_of_file) {
      report(Diag::StringNotClosed, current() == '\n' ? line_end() : here());
      break;
    }
    if (current() == '\'' && ahead() != '\'') {
      nextch();
      break;
    }
    if (token.full()) {
      report(Diag::StringNotClosed, here());
      break;
    }
    token.add(current());
    if (current() == '\'') nextch();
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
  const int first = current();
  if (first < 0 || first >= static_cast<int>(punctuation_rows.size())) return Sym::Unknown;
  const std::uint8_t row_index = punctuation_rows[static_cast<std::size_t>(first)];
  if (row_index == no_row) return Sym::Unknown;
  const Punctuation& row = punctuation[row_index];
  const int next = ahead();
  const std::string_view seconds = next == end_of_file ? std::string_view() : row.seconds;
  // Four characters at most: a plain loop looks through them faster than a library search.
  const auto second = std::find(seconds.begin(), seconds.end(), static_cast<char>(next));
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
  reader.text = reader.main;
  count_line_end();
}

void srcclose() {
  reader.main = {};
  reader.include = {};
  reader.in_include = false;
  reader.text = reader.main;
  reader.at = 0;
}

void keepcase(bool on) { reader.keep_case = on; }

Token scansym() {
  token.clear();
  for (;;) {
    skip_spaces();
    const int c = current();
    if (c == end_of_file) {
      if (!reader.in_include) {
        current_position = here();
        return {Sym::EndOfSource, {}};
      }
      end_include();
      continue;
    }
    const int column_here = column();
    current_position = {reader.line, std::min(column_here, max_column)};
    if (column_here > max_column) report(Diag::ColumnTooLarge, current_position);

    if (belongs(static_cast<char>(c), WordCharacters))
      return {is_digit(c) ? number() : word(), token.text()};
    if (c == '\'') return {string_literal(), token.text()};
    if (c == '{' || (c == '(' && ahead() == '*')) {
      skipcomment();
      continue;
    }
    if (c == '$' && column_here == 1) {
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
