// Carries, changes of sign and the addition of whole accumulators.
#include "runtime/exact/digits.h"

#include "runtime/core/trap.h"

namespace rts::accumulator {
namespace {

// Turns the two's complement that a too large subtrahend has left into a magnitude.
void change_sign(d_accu& sum, size_t first_limb) {
  bool carry = true;
  for (size_t limb = limb_of(sum.end) + 1; limb-- > first_limb;) {
    const uint64_t value = ~load_limb(sum, limb) + carry;
    store_limb(sum, limb, value);
    carry &= value == 0;
  }
  sum.sign ^= 1;
}

void borrow_above(d_accu& sum, size_t limb) {
  while (limb > limb_of(sum.begin)) {
    const uint64_t value = load_limb(sum, --limb);
    store_limb(sum, limb, value - 1);
    if (value != 0) return;
  }
  change_sign(sum, limb);
}

// It takes 2^64 of the largest products to fill the first limb, but an accumulator that is added to
// itself gets there soon enough.
void carry_above(d_accu& sum, size_t limb) {
  while (limb > 0) {
    const uint64_t value = load_limb(sum, --limb) + 1;
    store_limb(sum, limb, value);
    if (value != 0) return;
  }
  if (!(sum.flags & special)) sum.flags |= sum.sign ? minus_infinity : plus_infinity;
  raise(Trap::Overflow, {Message::AccumulatorOverflow});
}

// A carry may have reached the word before `begin`, and any word may have become zero.
void trim(d_accu& sum) {
  a_btyp begin = std::max(sum.begin - 1, first_digit_word), end = sum.end;
  while (begin <= end && word_at(sum, begin) == 0) ++begin;
  if (begin > end) {
    sum.begin = sum.end = sum.sign = 0;
    return;
  }
  while (word_at(sum, end) == 0) --end;
  sum.begin = begin;
  sum.end = end;
}

}  // namespace

void settle(d_accu& sum, size_t limb, bool carry, bool subtracting) {
  if (carry) (subtracting ? borrow_above : carry_above)(sum, limb);
  trim(sum);
}

void add_digits(d_accu& sum, const d_accu& other, bool subtract) {
  if (other.begin == 0) return;
  const size_t first = limb_of(other.begin), last = limb_of(other.end);
  const uint64_t mask = make_room(sum, (other.sign != 0) != subtract, other.begin, other.end);
  bool carry = false;
  for (size_t limb = last + 1; limb-- > first;) {
    const uint128 total = uint128{load_limb(sum, limb) ^ mask} + load_limb(other, limb) + carry;
    store_limb(sum, limb, static_cast<uint64_t>(total) ^ mask);
    carry = total >> limb_width;
  }
  settle(sum, first, carry, mask != 0);
}

}  // namespace rts::accumulator
