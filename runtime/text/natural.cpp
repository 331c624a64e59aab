// Arithmetic on Natural. Every step has a one-word operand, so there is no long division.
#include "runtime/text/natural.h"

#include <algorithm>
#include <bit>

#include "runtime/real/bits.h"

namespace rts {
namespace {

constexpr int word_width = 64;
// 5^27 is the largest power of five below 2^64.
constexpr int fives_per_word = 27;

constexpr auto five_powers = [] {
  std::array<uint64_t, fives_per_word + 1> powers{1};
  for (int i = 1; i <= fives_per_word; ++i) powers[i] = 5 * powers[i - 1];
  return powers;
}();

// As much of 5^exponent as fits a word.
uint64_t factor_of_five_power(int exponent) {
  // An exponent of 60 is used up as 27, 27 and 6, since the callers take 27 off after each call.
  return five_powers[std::min(exponent, fives_per_word)];
}

}  // namespace

int Natural::bit_width() const {
  return size_ == 0 ? 0 : size_ * word_width - std::countl_zero(words_[size_ - 1]);
}

void Natural::multiply_add(uint64_t factor, uint64_t addend) {
  uint64_t carry = addend;
  for (int i = 0; i < size_; ++i) {
    // The sum fits 128 bits, since (2^64 - 1)^2 + 2^64 - 1 is below 2^128, so the carry is always
    // a single word.
    const uint128 product = uint128{words_[i]} * factor + carry;
    words_[i] = static_cast<uint64_t>(product);
    carry = static_cast<uint64_t>(product >> word_width);
  }
  if (carry != 0) words_[size_++] = carry;
}

// All multiplications come first. Divisions that round down one after another then give the same
// quotient as a single division would, and it is exact only if each of them is.
bool Natural::scale(int twos, int fives) {
  for (int left = fives; left > 0; left -= fives_per_word) {
    multiply_add(factor_of_five_power(left), 0);
  }
  bool inexact = false;
  // Dividing first would lose bits: 7 * 8 / 5 gives 11, but 7 / 5 * 8 only 8.
  if (twos > 0) shift_left(twos);
  if (twos < 0) inexact = shift_right(-twos);
  for (int left = -fives; left > 0; left -= fives_per_word) {
    inexact |= divide(factor_of_five_power(left)) != 0;
  }
  return inexact;
}

char* Natural::take_digits(char* end) {
  const auto prepend = [&end](uint64_t group, int least_count) {
    for (; group != 0 || least_count > 0; group /= 10, --least_count) {
      *--end = static_cast<char>('0' + group % 10);
    }
  };
  while (size_ > 1) prepend(divide(word_of_tens), tens_per_word);
  // The groups before this one are padded to 19 digits. What is left is the front of the number,
  // so it gets no leading zeros, and zero writes nothing.
  prepend(low_word(), 0);
  return end;
}

uint64_t Natural::divide(uint64_t divisor) {
  uint64_t remainder = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const uint64_t word = words_[i];
    words_[i] = static_cast<uint64_t>((uint128{remainder} << word_width | word) / divisor);
    // The high half can be left out: the true remainder is below the divisor, so arithmetic modulo
    // 2^64 gives it exactly.
    remainder = word - words_[i] * divisor;
  }
  if (size_ > 0 && words_[size_ - 1] == 0) --size_;
  return remainder;
}

void Natural::shift_left(int count) {
  multiply_add(uint64_t{1} << count % word_width, 0);
  const int whole = count / word_width;
  if (whole == 0 || size_ == 0) return;
  // From the top down, so that no word is overwritten before it has been moved.
  for (int i = size_ - 1; i >= 0; --i) words_[i + whole] = words_[i];
  std::fill_n(words_.begin(), whole, 0);
  size_ += whole;
}

bool Natural::shift_right(int count) {
  const int whole = std::min(count / word_width, size_);
  const int bits = count % word_width;
  uint64_t lost = whole < size_ ? words_[whole] & ((uint64_t{1} << bits) - 1) : 0;
  for (int i = 0; i < whole; ++i) lost |= words_[i];

  size_ -= whole;
  for (int i = 0; i < size_; ++i) {
    // Joined to two words because with bits at 0 a shift of the upper word alone by 64 would be
    // undefined.
    const uint128 above = i + 1 < size_ ? words_[i + whole + 1] : 0;
    words_[i] = static_cast<uint64_t>((above << word_width | words_[i + whole]) >> bits);
  }
  if (size_ > 0 && words_[size_ - 1] == 0) --size_;
  return lost != 0;
}

}  // namespace rts
