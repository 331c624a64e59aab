// A typed view of the 64 bits of a REAL, an IEEE 754 double.
#pragma once

#include <bit>
#include <cstdint>

#include "runtime/k24rts.i"

namespace rts {

// Holds the product of two significands.
using uint128 = unsigned __int128;

struct Bits {
  static constexpr int fraction_width = 52;
  static constexpr int bias = 1023;
  static constexpr int min_exponent = -1022;  // of a normal number
  static constexpr int max_exponent = 1023;
  static constexpr uint64_t sign_bit = uint64_t{1} << 63;
  static constexpr uint64_t hidden_bit = uint64_t{1} << fraction_width;
  static constexpr uint64_t infinity_word = sign_bit - hidden_bit;

  // Unlike the processor, this system takes a NaN with the top fraction bit set as signalling.
  static constexpr uint64_t signalling_bit = hidden_bit >> 1;

  // The fraction of the quiet NaN that an invalid operation gives.
  static constexpr a_btyp default_payload = 0x100;

  uint64_t word;

  static constexpr Bits of(a_real x) { return {std::bit_cast<uint64_t>(x)}; }
  static constexpr Bits with_sign(bool negative, uint64_t magnitude) {
    return {uint64_t{negative} << 63 | magnitude};
  }
  static constexpr Bits zero(bool negative) { return with_sign(negative, 0); }
  static constexpr Bits infinity(bool negative) { return with_sign(negative, infinity_word); }

  constexpr a_real real() const { return std::bit_cast<a_real>(word); }
  constexpr Bits operator-() const { return {word ^ sign_bit}; }

  // The sign bit, which zeros and NaNs have too.
  constexpr bool negative() const { return word >> 63; }

  // All but the sign bit. Larger magnitudes have larger words.
  constexpr uint64_t magnitude() const { return word & ~sign_bit; }

  // The magnitude one place up, with the sign bit shifted out: it orders as the magnitude does, and
  // it takes one instruction where the magnitude needs a mask loaded.
  constexpr uint64_t magnitude_doubled() const { return word << 1; }

  constexpr int exponent_field() const {
    return static_cast<int>(magnitude_doubled() >> (fraction_width + 1));
  }
  constexpr uint64_t fraction() const { return word & (hidden_bit - 1); }

  // The magnitude of a finite number is significand() * 2^(exponent() - fraction_width).
  constexpr int exponent() const { return exponent_field() + (exponent_field() == 0) - bias; }
  constexpr uint64_t significand() const {
    return fraction() | uint64_t{exponent_field() != 0} << fraction_width;
  }

  constexpr bool is_zero() const { return magnitude() == 0; }
  constexpr bool is_normal() const {
    return static_cast<unsigned>(exponent_field() - 1) < 2 * max_exponent;
  }
  constexpr bool is_finite() const { return magnitude() < infinity_word; }
  constexpr bool is_infinite() const { return magnitude() == infinity_word; }
  constexpr bool is_nan() const { return magnitude() > infinity_word; }
  constexpr bool is_signalling() const { return is_nan() && (word & signalling_bit); }
};

}  // namespace rts
