// The C output writer.
#include "compiler/cgen/writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace korc {
namespace {

struct Writer {
  std::FILE* output = nullptr;
  std::string* capture = nullptr;  // while emitcapture runs, the text goes here instead
  bool to_block = false;           // the text goes to the block: to a file, and not into a capture
  int column = 0;                  // characters on the current line, indentation included
  bool fresh = true;               // a line has begun whose indentation is still to be written
  int indentation = 0;             // levels
  bool preprocessor = false;       // the current line began with "#"
  std::FILE* merge = nullptr;
  int merged_lines = 0;  // source lines copied so far
  int highest_line = 0;  // of any node handed to markline
  // What a piece may take of the block with no test but this one: while a line of a file has
  // begun, the room left on it before wrap_column and in the block; else 0. Most pieces fit.
  std::size_t room = 0;
};

Writer writer;

// Text for a file waits here and goes out in large blocks, since a library call for each piece
// would cost more than the rest of the writer. It goes out when it reaches pending_limit, when the
// stream changes, and at exit. Standard output gets each piece at once, in step with the messages
// written there.
constexpr std::size_t pending_limit = 1 << 16;

constexpr std::string_view blanks = "                                        ";
static_assert(blanks.size() == max_indentation);

// Past its limit the block has room for all the blanks, so that a line's indentation can go in
// as one copy of a fixed size, of which the text that follows writes over the excess.
std::array<char, pending_limit + blanks.size()> pending;
std::size_t pending_size = 0;

// The text must fit in what is left of `pending`. The copy comes last, where it needs nothing
// kept for after it.
void add_pending(std::string_view text) {
  char* place = pending.data() + pending_size;
  pending_size += text.size();
  std::memcpy(place, text.data(), text.size());
}

void write_pending() {
  if (writer.output && pending_size > 0)
    std::fwrite(pending.data(), 1, pending_size, writer.output);
  pending_size = 0;
}

// Called after any change of the stream or the capture.
void update_to_block() {
  writer.to_block = !writer.capture && writer.output && writer.output != stdout;
}

// Called after any change of the line, the block or the place where text goes.
void update_room() {
  const bool open_line = !writer.fresh && writer.to_block && writer.column < wrap_column;
  writer.room = open_line ? std::min(static_cast<std::size_t>(wrap_column - writer.column),
                                     pending_limit - pending_size)
                          : 0;
}

// Text that does not go to the block, or does not fit in what is left of it. Kept out of put,
// so that the common path there saves no registers.
[[gnu::noinline]] void put_elsewhere(std::string_view text) {
  if (writer.capture) {
    writer.capture->append(text);
  } else if (writer.output == stdout) {
    std::fwrite(text.data(), 1, text.size(), writer.output);
  } else if (writer.output) {
    if (text.size() > pending_limit - pending_size) {
      write_pending();
      if (text.size() >= pending_limit) {
        std::fwrite(text.data(), 1, text.size(), writer.output);
        return;
      }
    }
    add_pending(text);
  }
}

void put(std::string_view text) {
  if (text.size() <= pending_limit - pending_size && writer.to_block) return add_pending(text);
  put_elsewhere(text);
}

int indentation_width() { return std::min(2 * writer.indentation, max_indentation); }

// The indentation is written with the first piece of the line, so that a change of level just
// before it, as for a closing brace, still counts.
void put_indentation() {
  const int width = std::max(indentation_width(), 0);
  put(blanks.substr(0, static_cast<size_t>(width)));
  writer.column = width;
  writer.fresh = false;
}

// One source line as a comment. The source cannot end the comment early, nor open a nested one:
// in "*/" and "/*" the second character becomes "%". Returns false at the end of the source.
bool merge_one_line() {
  char number[32];
  std::snprintf(number, sizeof number, "/*%03d\t", ++writer.merged_lines);
  put(number);
  std::string line;
  int c = 0;
  char previous = 0;
  while ((c = std::fgetc(writer.merge)) != EOF && c != '\n') {
    char character = static_cast<char>(c);
    if ((previous == '*' && character == '/') || (previous == '/' && character == '*'))
      character = '%';
    line += character;
    previous = character;
  }
  put(line);
  put(" */\n");
  return c != EOF;
}

// Merges the source lines up to the highest marked line.
void merge_due_lines() {
  if (!writer.merge || writer.capture) return;
  while (writer.merged_lines < writer.highest_line)
    if (!merge_one_line()) {
      // After the end each due line is an empty comment, so the numbering stays in step.
      while (writer.merged_lines < writer.highest_line) {
        char number[32];
        std::snprintf(number, sizeof number, "/*%03d\t */\n", ++writer.merged_lines);
        put(number);
      }
      break;
    }
}

// A break within a preprocessor line continues it: no source may come between.
void break_line() {
  if (writer.preprocessor) {
    put("\\\n");
    put_indentation();
    return;
  }
  emitnl();
}

// Whether the piece needs a new line first. An empty line never does, nor a piece that closes or
// separates what comes before it: a line does not begin with ",", ";", ")" or "]".
bool needs_break(std::string_view text) {
  const bool overflows = writer.column > indentation_width() &&
                         writer.column + static_cast<long>(text.size()) > wrap_column;
  return overflows && std::string_view(",;)]").find(text.front()) == std::string_view::npos;
}

// Writes a piece after what it needs first: the merged source, the line's indentation or a
// line break. Kept out of emit_placed, so that the common path there saves no registers.
[[gnu::noinline]] void place(std::string_view text) {
  // The source lines come just before the first C that they gave.
  if (writer.fresh && !writer.capture) merge_due_lines();
  if (writer.fresh && text.front() == '#') {
    writer.preprocessor = true;  // at column 0, as a directive is written
    writer.fresh = false;
  } else if (writer.fresh) {
    put_indentation();
  } else if (needs_break(text)) {
    break_line();
    if (writer.fresh) put_indentation();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty()) return;
  }
  put(text);
  writer.column += static_cast<int>(text.size());
}

// Whether a piece of `size` characters that begins with `first` is the first piece of a line of
// a file that begins no directive and has no source due before it. If so, the line's indentation
// is written, and the piece itself is the caller's to add to the block. Inlined in both callers,
// since a call would cost as much as the tests.
[[gnu::always_inline]] inline bool begin_line(std::size_t size, char first) {
  const auto width = static_cast<std::size_t>(std::max(indentation_width(), 0));
  const bool source_due = writer.merge && writer.merged_lines < writer.highest_line;
  if (!writer.fresh || first == '#' || source_due || !writer.to_block ||
      width + size > pending_limit - pending_size)
    return false;
  std::memcpy(pending.data() + pending_size, blanks.data(), blanks.size());
  pending_size += width;
  writer.column = static_cast<int>(width + size);
  writer.fresh = false;
  return true;
}

// A piece that does not simply go on within the line. Kept out of emit, so that the common path
// there saves no registers.
[[gnu::noinline]] void emit_placed(std::string_view text) {
  if (begin_line(text.size(), text.front())) {
    add_pending(text);
  } else {
    place(text);
  }
  update_room();
}

// Parts placed as one piece: joined where it costs no allocation, as most pieces are short. Kept
// out of emitjoined, so that the common paths there save no registers.
[[gnu::noinline]] void emit_placed_joined(std::initializer_list<std::string_view> parts,
                                          std::size_t size) {
  std::array<char, 256> buffer;
  std::string long_text;
  char* joined = buffer.data();
  if (size > buffer.size()) {
    long_text.resize(size);
    joined = long_text.data();
  }
  char* end = joined;
  for (const std::string_view part : parts) end = std::copy(part.begin(), part.end(), end);
  emit_placed({joined, size});
}

}  // namespace

void emitto(std::FILE* stream) {
  // A run that korc ends early writes out what was generated, as the stream itself would. It stays
  // only on the standard output: a C file or header that generation did not finish is removed.
  static const bool written_at_exit = std::atexit(write_pending) == 0;
  static_cast<void>(written_at_exit);
  if (stream == writer.output) return;  // as for a program, whose header is its C file
  write_pending();
  writer.output = stream;
  update_to_block();
  update_room();
}

std::FILE* emitting() { return writer.output; }
void emitmerge(std::FILE* source) { writer.merge = source; }

void emitreset() {
  writer = Writer{};
  pending_size = 0;
}

void emit(std::string_view text) {
  if (text.empty()) return;
  // Most pieces go on within a line of a file: they need none of the tests below.
  if (text.size() <= writer.room) {
    writer.column += static_cast<int>(text.size());
    writer.room -= text.size();
    add_pending(text);
    return;
  }
  emit_placed(text);
}

void emitjoined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  if (size == 0) return;
  if (size <= writer.room) {
    for (const std::string_view part : parts) add_pending(part);
    writer.column += static_cast<int>(size);
    writer.room -= size;
    return;
  }
  // The first piece of a line goes in part by part after its indentation. Some part is not
  // empty, since the size is not 0.
  const auto first =
      std::find_if(parts.begin(), parts.end(), [](auto part) { return !part.empty(); });
  if (begin_line(size, first->front())) {
    for (const std::string_view part : parts) add_pending(part);
    update_room();
    return;
  }
  emit_placed_joined(parts, size);
}

void emitnl() {
  writer.preprocessor = false;
  put("\n");
  writer.column = 0;
  writer.fresh = true;
  writer.room = 0;
}

void emitindent() { ++writer.indentation; }
void emitundent() { --writer.indentation; }

void emitlong(long value) { emit(Decimal(value).text()); }

std::string c_string_literal(std::string_view text) {
  std::string literal = "\"";
  for (const char character : text) {
    const auto c = static_cast<unsigned char>(character);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += character;
    } else if (c == '?') {
      literal += "\\?";  // no trigraph can form
    } else if (c >= ' ' && c < 0x7f) {
      literal += character;
    } else {
      // Three octal digits always, so that a digit after it cannot join the escape.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      literal += escape;
    }
  }
  literal += '"';
  return literal;
}

void emitstring(std::string_view text) { emit(c_string_literal(text)); }

void emitchar(int c) {
  const auto code = static_cast<unsigned char>(c);
  if (code < ' ' || code >= 0x7f) {
    emitlong(code);  // the code itself: '\377' would be negative where char is signed
    return;
  }
  std::string literal = "'";
  if (code == '\\' || code == '\'' || code == '?' || code == '"') literal += '\\';
  literal += static_cast<char>(code);
  literal += '\'';
  emit(literal);
}

void markline(const binnode* node) {
  if (node && node->line > writer.highest_line) writer.highest_line = node->line;
}

void emitflush() {
  if (writer.merge) {
    while (merge_one_line()) {
    }
    std::fclose(writer.merge);
    writer.merge = nullptr;
    update_room();  // the merged lines took some of the block
  }
  if (writer.indentation != 0) {
    emit("/* tabs not zero */");
    emitnl();
  }
}

std::string emitcapture(const std::function<void()>& write) {
  std::string text;
  std::string* outer = writer.capture;
  const int column = writer.column;
  const bool preprocessor = writer.preprocessor;
  const bool fresh = writer.fresh;
  writer.capture = &text;
  writer.fresh = false;
  update_to_block();
  writer.room = 0;
  // Nothing in a capture breaks: the piece is placed whole by whoever emits it.
  writer.column = -100000;
  write();
  writer.capture = outer;
  update_to_block();
  writer.column = column;
  writer.preprocessor = preprocessor;
  writer.fresh = fresh;
  update_room();
  return text;
}

}  // namespace korc
