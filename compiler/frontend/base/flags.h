// A set of the enumerators of a flag type.
#pragma once

#include <cstdint>

namespace korc {

template <typename Flag>
class Flags {
 public:
  constexpr bool has(Flag flag) const { return (bits_ & bit(flag)) != 0; }
  constexpr void set(Flag flag, bool on = true) {
    bits_ = on ? bits_ | bit(flag) : bits_ & ~bit(flag);
  }
  constexpr void clear(Flag flag) { set(flag, false); }

 private:
  static constexpr std::uint32_t bit(Flag flag) { return 1U << static_cast<unsigned>(flag); }

  std::uint32_t bits_ = 0;
};

}  // namespace korc
