// Strings, as the library's own routines take and make them.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include "runtime/k24rts.i"

namespace rts {

inline constexpr std::size_t max_string_length =
    std::numeric_limits<decltype(s_trng::length)>::max();

inline std::string_view text_of(const a_char* chars, a_intg count) {
  return {reinterpret_cast<const char*>(chars), std::size_t(count > 0 ? count : 0)};
}

// A string passed by value. If it is a temporary, it is released at the end of the scope.
class StringArgument {
 public:
  explicit StringArgument(s_trng s) : string_(s) {}
  ~StringArgument() {
    if (string_.temporary) s_free(&string_);
  }
  StringArgument(const StringArgument&) = delete;
  StringArgument& operator=(const StringArgument&) = delete;

  std::string_view text() const { return text_of(string_.chars, string_.length); }

 private:
  s_trng string_;
};

// Assigns as s_asgn does, but pushes no frame. The text may be a part of the target.
void assign_text(s_trng* target, std::string_view text);

// A copy of the text, marked temporary.
s_trng temporary_string(std::string_view text);

}  // namespace rts
