// The finite part of an accumulator: a sign and a fixed-point magnitude.
//
// Between operations the words `begin` and `end` are not zero and all words outside them are, so
// the work is in proportion to the digits in use. The arithmetic takes the words in pairs, as
// limbs.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "runtime/core/accumulator_layout.h"
#include "runtime/real/round.h"

namespace rts::accumulator {

inline constexpr int word_width = 32;
inline constexpr int limb_width = 64;
inline constexpr a_btyp last_digit_word = 138;
inline constexpr a_btyp units_word = 70;

// The last bit of the last word weighs 2^least_exponent.
inline constexpr int least_exponent = -word_width * int{last_digit_word - units_word};

// The word that holds the bit of the weight 2^exponent.
constexpr a_btyp word_of(int exponent) {
  return last_digit_word - static_cast<a_btyp>(exponent - least_exponent) / word_width;
}

// Limbs count from 0, the most significant first.
constexpr size_t limb_of(a_btyp word) { return (word - first_digit_word) / 2; }

inline a_btyp word_at(const d_accu& sum, a_btyp word) { return sum.digit[word - first_digit_word]; }

static_assert(std::endian::native == std::endian::little, "a limb's halves are exchanged below");

// The limb whose more significant word is words[0].
inline uint64_t load_limb(const a_btyp* words) {
  uint64_t stored;
  std::memcpy(&stored, words, sizeof stored);
  return std::rotl(stored, word_width);
}

inline void store_limb(a_btyp* words, uint64_t value) {
  const uint64_t stored = std::rotl(value, word_width);
  std::memcpy(words, &stored, sizeof stored);
}

inline uint64_t load_limb(const d_accu& sum, size_t limb) {
  return load_limb(sum.digit + 2 * limb);
}
inline void store_limb(d_accu& sum, size_t limb, uint64_t value) {
  store_limb(sum.digit + 2 * limb, value);
}

// A REAL or the product of two, not zero, with the magnitude digits * 2^scale.
struct Term {
  bool negative;
  uint128 digits;
  int scale;
  int width;           // the digits have no more bits than this
  int trailing_zeros;  // and end in just so many zeros
};

// Prepares for a summand that lies within the given words. Gives all ones if its magnitude is to be
// subtracted and zero if it is to be added. As a - b is ~(~a + b), that mask does without a branch.
inline uint64_t make_room(d_accu& sum, bool negative, a_btyp begin, a_btyp end) {
  sum.sign |= (sum.begin == 0) & negative;
  sum.begin = std::min(sum.begin - 1, begin - 1) + 1;  // the 0 of an empty sum wraps around
  sum.end = std::max(sum.end, end);
  return -uint64_t{sum.sign ^ negative};
}

// Completes an addition or subtraction that has got as far as `limb`: passes on the carry or
// borrow, if there is one, and brings `begin` and `end` up to date.
void settle(d_accu& sum, size_t limb, bool carry, bool subtracting);

// A term touches three limbs, and mostly the rest of the sum is none the wiser. An empty sum takes
// the sign of its first term, and bounds that any term's words replace.
[[gnu::always_inline]] inline void add_digits(d_accu& sum, const Term& term) {
  if (a_rare(sum.begin == 0)) {
    sum.sign = term.negative;
    sum.begin = ~a_btyp{0};
  }
  const a_btyp begin = std::min(sum.begin, word_of(term.scale + term.width - 1));
  const a_btyp end = std::max(sum.end, word_of(term.scale + term.trailing_zeros));
  sum.begin = begin;
  sum.end = end;
  // All ones when the magnitude of the term is to be subtracted: a - b is ~(~a + b).
  const uint64_t mask = -uint64_t{sum.sign != term.negative};

  const size_t high = limb_of(word_of(term.scale)) - 2;
  a_btyp* const window = sum.digit + 2 * high;  // the three limbs, the most significant first
  const int shift = (term.scale - least_exponent) & (limb_width - 1);
  const auto digits_low = static_cast<uint64_t>(term.digits);
  const auto digits_high = static_cast<uint64_t>(term.digits >> limb_width);
  const uint64_t spill = digits_high >> 1 >> (63 - shift);
  const uint64_t shifted_high = digits_high << shift | digits_low >> 1 >> (63 - shift);
  const uint128 shifted = uint128{shifted_high} << limb_width | digits_low << shift;

  uint128 lower =
      uint128{load_limb(window + 2) ^ mask} << limb_width | (load_limb(window + 4) ^ mask);
  uint64_t upper = load_limb(window) ^ mask;
  bool carry = __builtin_add_overflow(lower, shifted, &lower);
  carry = __builtin_add_overflow(upper, spill + carry, &upper);
  store_limb(window + 4, static_cast<uint64_t>(lower) ^ mask);
  store_limb(window + 2, static_cast<uint64_t>(lower >> limb_width) ^ mask);
  store_limb(window, upper ^ mask);

  if (a_rare(carry || begin == first_digit_word || word_at(sum, begin - 1) != 0 ||
             word_at(sum, begin) == 0 || word_at(sum, end) == 0))
    settle(sum, high, carry, mask != 0);
}

// Adds or subtracts the digits of another accumulator, which may be the same one.
void add_digits(d_accu& sum, const d_accu& other, bool subtract);

// The leading 64 bits of a sum that is not zero, and a sticky bit for the rest.
inline Unrounded d_lead(const d_accu& sum) {
  const size_t first = limb_of(sum.begin), last = limb_of(sum.end);
  const uint64_t leading = load_limb(sum, first);
  const uint64_t next = first < limb_of(last_digit_word) ? load_limb(sum, first + 1) : 0;
  const int shift = std::countl_zero(leading);
  const bool sticky = (next << shift != 0) | (last > first + 1);
  const int limbs_below = static_cast<int>(limb_of(last_digit_word) - first);
  return {sum.sign != 0, least_exponent + limbs_below * limb_width + 63 - shift,
          leading << shift | next >> 1 >> (63 - shift) | sticky};
}

}  // namespace rts::accumulator
