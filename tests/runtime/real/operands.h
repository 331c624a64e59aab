// REALs that are hard on the arithmetic, and ways to compare and show them exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

#include "runtime/k24rts.i"

namespace test {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr double least_normal = 0x1p-1022;
constexpr double least_denormal = 0x1p-1074;

// NaNs by this system's convention, which is the opposite of the processor's.
inline const double default_nan = r_from_word(0x7ff0'0000'0000'0100);
inline const double quiet_nan = r_from_word(0x7ff0'0000'0000'1234);
inline const double signalling_nan = r_from_word(0x7ff8'0000'0000'0042);

// Compares by the bits, so that the sign of a zero and the payload of a NaN count.
struct Exactly {
  double value;

  bool operator==(const Exactly& other) const { return r_to_word(value) == r_to_word(other.value); }
  friend std::ostream& operator<<(std::ostream& stream, const Exactly& x) {
    return stream << std::hexfloat << x.value << " (" << std::hex << r_to_word(x.value) << ")";
  }
};

// The bits of x_getmask and x_setmask.
constexpr a_intg invalid_flag = 1, overflow_flag = 4, underflow_flag = 8, inexact_flag = 16;
constexpr a_intg enable(a_intg flag) { return flag << 5; }

inline a_intg sticky_flags() {
  a_intg mask;
  x_getmask(&mask);
  return mask % enable(1);
}

// A reproducible supply of finite operands.
class Operands {
 public:
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  // The exponent field is the given one, as far as there is such a field.
  double with_field(int field) {
    const auto clamped = static_cast<uint64_t>(std::clamp(field, 0, 2046));
    return r_from_word(random_() << 63 | clamped << 52 | pattern() >> 12);
  }

  // From anywhere, but often from the ends of the range or the limits of the fast paths.
  double any() {
    constexpr int landmarks[] = {0, 53, 512, 1023, 1534, 2046};
    return with_field(between(0, 2) == 0 ? between(0, 2046)
                                         : landmarks[between(0, 5)] + between(-3, 3));
  }

 private:
  // No bit, one bit, a run of ones or random bits, or the complement of these.
  uint64_t pattern() {
    const uint64_t bit = uint64_t{1} << between(12, 63), other_bit = uint64_t{1} << between(12, 63);
    const uint64_t patterns[] = {0, bit, bit | other_bit, bit - other_bit, random_(), random_()};
    const uint64_t chosen = patterns[between(0, 5)];
    return between(0, 1) ? ~chosen : chosen;
  }

  std::mt19937_64 random_{1};
};

}  // namespace test

#define EXPECT_SAME(actual, expected) EXPECT_EQ(test::Exactly{actual}, test::Exactly{expected})
