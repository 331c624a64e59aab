// The C output writer. Every character of generated C passes through it.
//
// It wraps lines before column 78, indents two blanks a level, writes C string and character
// literals with every escape that C needs, and under option m puts the dialect source, line by
// line, into the C text as comments just before the C that the lines gave.
//
// A piece of text is never split: a line breaks only between two pieces, so that a name or a
// literal of any length stays whole. A preprocessor line that breaks goes on after a backslash.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "compiler/frontend/tree/node.h"

namespace korc {

// Lines break before this column.
inline constexpr int wrap_column = 78;

// Indentation stops growing here, so that no line of nested code runs past 130 columns unless a
// single piece is longer than 130 - max_indentation.
inline constexpr int max_indentation = 40;

// Where the text goes: a stream, or (during capture) a string. Null writes nowhere. Text for a
// file reaches it in blocks, all of it by the next call of emitto or by the exit.
void emitto(std::FILE* stream);
std::FILE* emitting();

// The source, opened for reading, whose lines option m merges; null for none.
void emitmerge(std::FILE* source);

// Back to the start: column 0, no indentation, nothing merged. Only one unit is generated per run,
// so only tests call it.
void emitreset();

void emit(std::string_view text);

// The parts as the one piece that emit(a + b + c) would write, with no string made for it.
void emitjoined(std::initializer_list<std::string_view> parts);

// The decimal digits of a number, with its sign, as a part of a piece, made without a string.
class Decimal {
 public:
  explicit Decimal(long value)
      : size_(static_cast<std::size_t>(std::to_chars(digits_.begin(), digits_.end(), value).ptr -
                                       digits_.data())) {}
  std::string_view text() const { return {digits_.data(), size_}; }

 private:
  std::array<char, std::numeric_limits<long>::digits10 + 2> digits_{};  // and a sign
  std::size_t size_;
};

void emitnl();
void emitindent();
void emitundent();
void emitlong(long value);

// A C string literal, and a character literal or the character's code.
void emitstring(std::string_view text);
void emitchar(int c);

// The C text of a string literal, with its quotes.
std::string c_string_literal(std::string_view text);

// Notes that C for the node is about to be written, so that the next line break merges the source
// up to the node's line.
void markline(const binnode* node);

// The end: the rest of the source is merged, and unbalanced indentation marked.
void emitflush();

// What `write` emits, as a string, with nothing written to the stream. Captures nest.
std::string emitcapture(const std::function<void()>& write);

}  // namespace korc
