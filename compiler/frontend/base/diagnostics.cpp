// Diagnostics, the file errmess, the message stream and its line buffer.
#include "compiler/frontend/base/diagnostics.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/base/sanitizer.h"

namespace korc {
namespace {

constexpr char errmess_name[] = "errmess";

// The class of a diagnostic is that of the first row whose number it reaches.
struct DiagClass {
  int lowest;
  const char* text;
};
constexpr DiagClass classes[] = {
    {30000, "Fatal error"}, {9000, "Check error"}, {1000, "Error"},
    {100, "Warning"},       {INT32_MIN, "Info"},
};

// The warnings whose text korc shows itself; the others have theirs in errtext.
struct BuiltInText {
  Diag number;
  const char* text;
};
constexpr BuiltInText built_in_texts[] = {
    {Diag::LocalPriority, "Local priority definition."},
    {Diag::GlobalUseInProgram, "GLOBAL in the use clause of a program is ignored."},
    {Diag::ColonAfterCaseElse, "':' expected in case-statement."},
    {Diag::SubarrayConverted, "Implicit type conversion of subarray."},
    {Diag::ArgumentShouldBeVariable, "In standard Pascal this parameter must be a variable."},
    {Diag::FurtherParametersIgnored, "Further Parameters ignored."},
    {Diag::CircularUse, "Circle-USE."},
};

constexpr char memory_message[] = "Insufficient memory. Compilation abort.\n";
constexpr char disk_message[] =
    "Error in writing file %s  -- Probably disk is full. Compilation abort.\n";

// Every number from here up is an error, and counts for the exit code.
constexpr int first_error = 1000;

// The largest exit code that the platform keeps whole.
constexpr int largest_status = 255;

// The line buffer keeps its text and indentation within this many columns.
constexpr std::size_t line_width = 130;
// A piece of an item too long for any line has at least this many characters.
constexpr std::size_t least_piece = 16;

// The stack that check_stack lets the compilation use, at most, and what it keeps in reserve.
constexpr std::size_t deepest_stack = std::size_t{64} << 20;
constexpr std::size_t least_stack_margin = std::size_t{256} << 10;

int messages = 0;
int errors = 0;
std::FILE* message_stream = stdout;
std::FILE* errmess = nullptr;

std::string pending_line;
int indentation = 0;

// Released when memory runs out, so that the last report can still be made.
std::unique_ptr<char[]> memory_reserve;

const char* class_text(int number) {
  return std::ranges::find_if(classes, [number](const DiagClass& c) { return number >= c.lowest; })
      ->text;
}

const char* built_in_text(Diag number) {
  for (const BuiltInText& entry : built_in_texts)
    if (entry.number == number) return entry.text;
  return nullptr;
}

// A column fits the byte that the listing generator reads.
int shown_column(int column) { return std::clamp(column, 0, 255); }

// errmess keeps one diagnostic to a line, whatever bytes its text holds.
std::string one_line(std::string_view text) {
  std::string line(text);
  std::ranges::replace(line, '\n', ' ');
  std::ranges::replace(line, '\r', ' ');
  return line;
}

void record(int number, Position position, std::string_view text) {
  if (errmess == nullptr) {
    errmess = create_file(errmess_name);
    if (errmess == nullptr) {
      std::fflush(message_stream);
      std::fprintf(stderr, "Cannot open file %s for output.\n", errmess_name);
      compquit(Exit::CannotGoOn);
    }
    std::fprintf(errmess, "%s\n", srcfname().c_str());
  }
  std::fprintf(errmess, "%d %d %d", number, position.line, shown_column(position.column));
  if (!text.empty()) std::fprintf(errmess, " %s", one_line(text).c_str());
  std::fputc('\n', errmess);
}

std::uintptr_t stack_limit() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::uintptr_t{0};
  void* lowest = nullptr;
  std::size_t size = 0;
  const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
  pthread_attr_destroy(&attributes);
  if (!known) return std::uintptr_t{0};
  // An unlimited stack would grow until memory runs out; no sensible source needs this much.
  const std::size_t usable = std::min(size, deepest_stack);
  // What the last report and the deepest routine between two checks may need.
  const std::size_t margin = std::min(std::max(usable / 8, least_stack_margin), usable / 2);
  return reinterpret_cast<std::uintptr_t>(lowest) + size - usable + margin;
}

// What korc holds lives until it ends, when the system takes it all back at once: freeing it piece
// by piece would cost more than some phases. Under AddressSanitizer it is freed, so that the leak
// check sees only what was lost on the way.
constexpr bool free_at_exit = address_sanitizer;

}  // namespace

const std::uintptr_t stack_floor = stack_limit();

void compquit(Exit code) {
  std::fflush(nullptr);
  std::exit(static_cast<int>(code));
}

void compend() {
  std::fflush(nullptr);
  const int status = std::min(errors, largest_status);
  if (!free_at_exit) std::_Exit(status);
  std::exit(status);
}

void start_diagnostics() {
  if (!memory_reserve) memory_reserve = std::make_unique<char[]>(1 << 16);
  remove_file(errmess_name);
  if (!option.listing.given) return;
  const std::string listing = lstfname();
  if (std::FILE* stream = create_file(listing)) {
    message_stream = stream;
  } else {
    outstr("not able to create listing-file ");
    outstr(listing);
    outline();
  }
}

void report(Diag diagnostic, Position position, std::string_view text) {
  const int number = static_cast<int>(diagnostic);
  ++messages;
  if (number < first_error && !option.warnings.on) return;
  std::fprintf(message_stream, "%s %4d in line %4d col %2d  ", class_text(number), number,
               position.line, shown_column(position.column));
  if (diagnostic == Diag::OutOfMemory) std::fputs(memory_message, message_stream);
  if (diagnostic == Diag::WriteFailed)
    std::fprintf(message_stream, disk_message, std::string(text).c_str());
  if (number >= first_error) {
    ++errors;
  } else if (const char* built_in = built_in_text(diagnostic)) {
    std::fputs(built_in, message_stream);
  }
  std::fputc('\n', message_stream);
  record(number, position, text);
}

void report(Diag diagnostic, std::string_view text) { report(diagnostic, current_position, text); }

void count_error() {
  ++messages;
  ++errors;
}

void checkmsg(Position position) {
  std::fprintf(message_stream, "Check in line %4d col %2d: ", position.line,
               shown_column(position.column));
  count_error();
}

int error_count() { return errors; }
int message_count() { return messages; }

void nomemory() {
  static bool ending = false;
  if (!ending) {
    ending = true;
    memory_reserve.reset();
    std::fflush(message_stream);
    std::fputs(memory_message, stderr);
    report(Diag::OutOfMemory, current_position);
  }
  compquit(Exit::LimitExceeded);
}

void diskfull(const std::string& path) {
  std::fflush(message_stream);
  std::fprintf(stderr, disk_message, path.c_str());
  report(Diag::WriteFailed, current_position, path);
  compquit(Exit::WriteFailed);
}

void outstr(std::string_view text) {
  if (text.empty()) return;
  if (!pending_line.empty() && text.size() + pending_line.size() + indentation > line_width)
    outline();
  // An item that no line can hold goes out in pieces.
  const std::size_t room =
      std::max(line_width - std::min<std::size_t>(indentation, line_width), least_piece);
  while (text.size() > room) {
    pending_line.append(text.substr(0, room));
    text.remove_prefix(room);
    outline();
  }
  pending_line.append(text);
}

void outlong(long value) { outstr(std::to_string(value)); }

void outchar(char c) {
  outstr("'");
  outstr(c == '\'' ? std::string_view("''") : std::string_view(&c, 1));
  outstr("'");
}

void outline() {
  std::fprintf(message_stream, "%*s", indentation, "");
  std::fwrite(pending_line.data(), 1, pending_line.size(), message_stream);
  std::fputc('\n', message_stream);
  pending_line.clear();
}

void indent() { ++indentation; }
void undent() { indentation = std::max(indentation - 1, 0); }

}  // namespace korc
