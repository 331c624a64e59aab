// From decimal digits to the leading 64 bits of the exact value, which is all a rounding needs.
#include "runtime/text/decimal.h"

#include <algorithm>
#include <utility>

#include "runtime/core/trap.h"
#include "runtime/text/natural.h"

namespace rts {
namespace {

constexpr int significand_width = 64;

// The decimal exponents of numbers that all lie between the smallest and the largest normal REAL.
constexpr int lowest_safe_exponent = -306;
constexpr int highest_safe_exponent = 308;

// Beyond this exponent not even the scaling that goes with a trap brings a number into range, so
// all such numbers share one fate.
constexpr int64_t hopeless_exponent = 800;

// The digits kept, and one more for the rest when that is not zero.
constexpr int most_digits = Decimal::kept_digits + 1;
static_assert(significand_width + width_of_five_power(hopeless_exponent + most_digits) <=
              Natural::max_bits);

// The digits as an integer, and how many there are. A rest that is not zero is stood for by a
// digit 1 after the others, which rounds as the rest does (see decimal.h).
std::pair<Natural, int> digits_as_natural(const Decimal& number) {
  Natural natural(0);
  for (int next = 0; next < number.count;) {
    const int end = std::min(next + tens_per_word, number.count);
    uint64_t group = 0, weight = 1;
    for (; next < end; ++next, weight *= 10) group = 10 * group + number.digits[next];
    natural.multiply_add(weight, group);
  }
  if (!number.more) return {natural, number.count};
  natural.multiply_add(10, 1);
  return {natural, number.count + 1};
}

// The number must not be zero.
Unrounded to_binary(const Decimal& number) {
  auto [natural, count] = digits_as_natural(number);
  const auto exponent = std::clamp(number.exponent, -hopeless_exponent, hopeless_exponent);
  const int tens = static_cast<int>(exponent) - count;

  // A division by a power of five is given a dividend that leaves a full significand.
  const int wanted_width = tens < 0 ? significand_width + width_of_five_power(-tens) : 0;
  const int padding = std::max(wanted_width - natural.bit_width(), 0);
  bool inexact = natural.scale(padding, tens);

  const int excess = std::max(natural.bit_width() - significand_width, 0);
  inexact |= natural.scale(-excess, 0);
  return normalize(number.negative, natural.low_word() | inexact, tens - padding + excess);
}

}  // namespace

Rounded b_form(const Decimal& number, Round direction) {
  if (number.count == 0) return {Bits::zero(number.negative).real(), false, 0};
  return round_and_pack(to_binary(number), direction);
}

a_btyp b_ifrm(const Decimal& number, a_intv* enclosure) {
  const Rounded lower = b_form(number, Round::Down);
  const Rounded upper = b_form(number, Round::Up);
  *enclosure = {lower.value, upper.value};

  // Just above the largest REAL only one bound overflows, and that must not go unnoticed.
  for (const a_btyp trap : {lower.trap, upper.trap}) {
    if (trap != 0 && Trap(trap) != Trap::Inexact) return trap;
  }
  return 0;
}

namespace {

int sign_of(const Decimal& number) {
  if (number.count == 0) return 0;
  return number.negative ? -1 : 1;
}

// Whether digits after the first `from` are not all 0.
bool goes_on(const Decimal& number, int from) {
  return number.more ||
         std::any_of(number.digits.begin() + from, number.digits.begin() + number.count,
                     [](uint8_t digit) { return digit != 0; });
}

// -1, 0 or 1 as |a| is below, equal to or above |b|. Neither may be zero.
int compare_magnitudes(const Decimal& a, const Decimal& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  const int common = std::min(a.count, b.count);
  const auto [a_digit, b_digit] =
      std::mismatch(a.digits.begin(), a.digits.begin() + common, b.digits.begin());
  if (a_digit != a.digits.begin() + common) return *a_digit < *b_digit ? -1 : 1;
  return int{goes_on(a, common)} - int{goes_on(b, common)};
}

}  // namespace

bool is_above(const Decimal& a, const Decimal& b) {
  const int a_sign = sign_of(a), b_sign = sign_of(b);
  if (a_sign != b_sign || a_sign == 0) return a_sign > b_sign;
  return a_sign * compare_magnitudes(a, b) > 0;
}

bool is_well_in_range(const Decimal& number) {
  return number.count == 0 ||
         (lowest_safe_exponent <= number.exponent && number.exponent <= highest_safe_exponent);
}

}  // namespace rts
