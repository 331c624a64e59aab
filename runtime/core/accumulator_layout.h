// What the fields of a d_accu mean. The accumulator keeps them, and a trap report shows them.
#pragma once

#include "runtime/k24rts.i"

namespace rts::accumulator {

// The number of the word in digit[0]. `begin` and `end` count the words of the whole block.
inline constexpr a_btyp first_digit_word = 5;

// The bits of `flags`. The last two decide the sign of a sum that is exactly zero.
inline constexpr a_btyp temporary = 0x01;
inline constexpr a_btyp plus_infinity = 0x04;
inline constexpr a_btyp minus_infinity = 0x08;
inline constexpr a_btyp not_a_number = 0x10;
inline constexpr a_btyp not_only_minus_zeros = 0x20;  // a summand other than -0 was added
inline constexpr a_btyp not_only_plus_zeros = 0x40;   // a summand other than +0 was added

// With any of these flags the digits do not count.
inline constexpr a_btyp special = plus_infinity | minus_infinity | not_a_number;

}  // namespace rts::accumulator
