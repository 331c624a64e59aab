// Finds a message in o_msg1.h and writes it. The file explains its own format.
#include "runtime/core/messages.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/console.h"
#include "runtime/core/system_files.h"

namespace rts {
namespace {

// The contents, or null after a complaint. They are never released, because a trap may be raised
// while the program is ending.
const std::string* load_messages() try {
  if (auto contents = read_system_file(message_file)) return new std::string(std::move(*contents));
  std::fprintf(error_output(), "%se_tmsg : Unable to open message file \"%s\".\n", report_prefix,
               message_file);
  return nullptr;
} catch (const std::bad_alloc&) {
  std::fprintf(error_output(), "%se_tmsg : Allocation error\n", report_prefix);
  return nullptr;
}

// Removes from `text` everything up to and including the delimiter, and gives what preceded it.
std::string_view take_until(std::string_view& text, char delimiter) {
  const std::string_view taken = text.substr(0, text.find(delimiter));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string digits_in(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return digits;
}

std::optional<std::string_view> find_text(std::string_view file, Message message) {
  const std::string number = std::to_string(int(message));
  take_until(file, '{');
  while (!file.empty()) {
    std::string_view entry = take_until(file, '{');
    if (digits_in(take_until(entry, ',')) != number) continue;
    take_until(entry, '"');
    return take_until(entry, '"');
  }
  return std::nullopt;
}

void write_text(std::FILE* stream, std::string_view text) {
  constexpr std::string_view no_prefix = "\\r";
  if (text.starts_with(no_prefix))
    text.remove_prefix(no_prefix.size());
  else
    std::fputs(report_prefix, stream);
  while (!text.empty()) {
    const std::string_view plain = take_until(text, '\\');
    std::fwrite(plain.data(), 1, plain.size(), stream);
    if (text.empty()) return;
    const char escape = text.front();
    text.remove_prefix(1);
    if (escape != 'n' && escape != 'r') continue;
    std::fputc('\n', stream);
    if (!text.empty()) std::fputs(escape == 'n' ? report_prefix : "    ", stream);
  }
}

}  // namespace

void e_tmsg(Message message) {
  static const std::string* messages = nullptr;
  if (!messages) messages = load_messages();
  if (!messages) return;
  if (const auto text = find_text(*messages, message)) write_text(error_output(), *text);
}

}  // namespace rts
