// The names that file variables are bound to.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/messages.h"
#include "runtime/k24rts.i"

namespace rts {

// The longest name that a string may give, and the longest from anywhere else.
inline constexpr size_t longest_string_name = sizeof(f_text::name) - 1;
inline constexpr size_t longest_name = longest_string_name - 1;

// What a name beyond the limit is told.
constexpr Message too_long_for(size_t longest) {
  return longest == longest_string_name ? Message::StringNameTooLong : Message::FileNameTooLong;
}

// Copies a name into the file variable, and tells whether all of it was short enough.
inline bool store_name(f_text* f, std::string_view name, size_t longest = longest_name) {
  f->name[name.copy(f->name, longest)] = '\0';
  return name.size() <= longest;
}

// Asks on the console for the file of a variable. The end of the input ends the answer too.
std::string ask_for_name(const char* variable, const char* question);

}  // namespace rts
