// Natural numbers of a few thousand bits: the exact middle ground between decimal and binary.
#pragma once

#include <array>
#include <cstdint>

namespace rts {

class Natural {
 public:
  // No value, and no step on the way to one, may be wider. The users assert that they keep to it.
  static constexpr int max_bits = 3776;

  explicit Natural(uint64_t value) : size_(value != 0) { words_[0] = value; }

  int bit_width() const;
  uint64_t low_word() const { return size_ > 0 ? words_[0] : 0; }

  // Replaces n by n * factor + addend. The factor must not be zero.
  void multiply_add(uint64_t factor, uint64_t addend);

  // Replaces n by n * 2^twos * 5^fives, rounded down, and tells whether that was inexact.
  bool scale(int twos, int fives);

  // Writes the decimal digits, none for zero, so that they end just before `end`, and returns
  // where they begin. The number is used up.
  char* take_digits(char* end);

 private:
  uint64_t divide(uint64_t divisor);  // returns the remainder
  void shift_left(int count);
  bool shift_right(int count);  // tells whether a set bit fell out

  std::array<uint64_t, max_bits / 64> words_;  // the least significant first
  int size_;                                   // the words in use; the last is not zero
};

// An upper bound on the bit width of 5^exponent; 7/3 is a little above log2(5).
constexpr int width_of_five_power(int exponent) { return exponent * 7 / 3 + 1; }

// The largest power of ten that fits a word, and its exponent.
inline constexpr uint64_t word_of_tens = 10'000'000'000'000'000'000U;
inline constexpr int tens_per_word = 19;

}  // namespace rts
