// The four operations on REALs, in three roundings and with integer instructions only.
//
// Each has a fast path without a branch on signs or exponents, and a general path for whatever may
// end in a trap, a trace line or a special value. Both take their digits from the same routine.
#include <algorithm>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/real/quotient.h"
#include "runtime/real/round.h"

namespace rts {
namespace {

// ---- The digits of a result ---------------------------------------------------------------------

// Two summands that do not cancel, by their magnitudes.
struct Summands {
  Bits larger, smaller;
};

inline Summands by_magnitude(Bits a, Bits b) {
  const uint64_t exchange =
      (a.word ^ b.word) & -uint64_t{a.magnitude_doubled() < b.magnitude_doubled()};
  return {{a.word ^ exchange}, {b.word ^ exchange}};
}

// The digits of the sum have their leading bit one place further down than the larger summand's.
constexpr int room_for_carry = 1;

// The digits of a sum, which weigh 2^(larger.exponent - 63 + room_for_carry); zero when the two
// cancel. Digits drop out of the smaller summand only when it is too small to cancel more than one
// leading bit, so the sticky bit stays among the lowest.
inline uint64_t aligned_sum(Unrounded larger, Unrounded smaller, bool opposite_signs) {
  const uint64_t aligned =
      shift_right_sticky(smaller.significand >> room_for_carry, larger.exponent - smaller.exponent);
  const uint64_t negate = -uint64_t{opposite_signs};
  return (larger.significand >> room_for_carry) + ((aligned ^ negate) - negate);
}

// The summands must not cancel.
inline Unrounded sum(Unrounded larger, Unrounded smaller) {
  return normalize(larger.negative,
                   aligned_sum(larger, smaller, larger.negative != smaller.negative),
                   larger.exponent - 63 + room_for_carry);
}

// Like normalize, for digits whose leading bit is one of the top two. The exponent counts up from
// the lower place, so that it folds into the constants of the exponents that make top_exponent.
inline Unrounded normalize_by_one(bool negative, uint64_t digits, int top_exponent) {
  const int at_top = static_cast<int>(digits >> 63);
  return {negative, top_exponent - 1 + at_top, digits << (1 - at_top)};
}

// Like normalize, for digits whose leading bit is one of the top three: so are those of a sum but
// for a subtraction of summands whose exponents differ by at most one. The top two bits are 0 when
// the leading bit is the third, 1 when it is the second and 2 or 3 when it is the first, and 2
// shifted right by them is the shift, found without a comparison.
inline Unrounded normalize_near_top(bool negative, uint64_t digits, int top_exponent) {
  const int shift = 2 >> (digits >> 62);
  return {negative, top_exponent - shift, digits << shift};
}

inline Unrounded product(Unrounded a, Unrounded b) {
  const uint128 exact = uint128{a.significand} * b.significand;
  const bool sticky = static_cast<uint64_t>(exact) != 0;
  return normalize_by_one(a.negative != b.negative, static_cast<uint64_t>(exact >> 64) | sticky,
                          a.exponent + b.exponent + 1);
}

// The quotient of two numbers whose significands n and d have 53 bits each. A quotient of the
// significands below 1 takes one more digit and one less in the exponent, which is known before the
// digits are.
inline Unrounded quotient(bool negative, uint64_t n, uint64_t d, int exponent) {
  const int below_one = n < d;
  return {negative, exponent - below_one, divide_significands(n << below_one, d) << 1};
}

inline Unrounded quotient(Unrounded a, Unrounded b) {
  return quotient(a.negative != b.negative, a.significand >> Unrounded::guard_width,
                  b.significand >> Unrounded::guard_width, a.exponent - b.exponent);
}

// ---- The general paths --------------------------------------------------------------------------

// An operation as the program asked for it, which is how a trap shows it.
struct Operation {
  a_real a, b;
  Round direction;

  // Gives the value that the trap handler leaves in place of `value`.
  a_real invalid(Message why, a_real value) const {
    raise(Trap::Invalid | Trap::Maskable, {why, a, b, result(&value)});
    return value;
  }

  a_real pass_nan(a_real nan) const {
    return Bits::of(nan).is_signalling() ? invalid(Message::SignallingNan, nan) : nan;
  }

  // The result when a or b is a NaN: a signalling one before a quiet one, else a before b.
  a_real pass_either_nan() const {
    const Bits x = Bits::of(a), y = Bits::of(b);
    return pass_nan(x.is_signalling() || (x.is_nan() && !y.is_signalling()) ? a : b);
  }

  a_real finish(Unrounded exact) const {
    auto [value, inexact, trap] = round_and_pack(exact, direction);
    if (trap) raise(Trap(trap) | Trap::Maskable, {a, b, value, result(&value)});
    return value;
  }
};

constexpr a_real cancellation(Round direction) {
  return Bits::zero(direction == Round::Down).real();
}

// `y` is b with the sign it has in the sum. A NaN that is added to a zero passes unexamined.
[[gnu::noinline]] a_real general_sum(const char* routine, a_real a, a_real b, Bits y,
                                     Round direction) {
  const Frame frame(routine);
  const Operation operation{a, b, direction};
  const Bits x = Bits::of(a);
  const bool opposite = x.word == (-y).word;
  if (opposite && x.is_finite()) return cancellation(direction);
  if (x.is_zero()) return y.real();
  if (y.is_zero()) return a;
  if (x.is_nan() || y.is_nan()) return operation.pass_either_nan();
  if (opposite) return operation.invalid(Message::OppositeInfinities, a);

  const auto [larger, smaller] = by_magnitude(x, y);
  if (larger.is_infinite()) return larger.real();
  return operation.finish(sum(unpack(larger), unpack(smaller)));
}

// A finite product with a zero factor is +0, whatever the signs.
[[gnu::noinline]] a_real general_product(const char* routine, a_real a, a_real b, Round direction) {
  const Frame frame(routine);
  Operation operation{a, b, direction};
  const Bits x = Bits::of(a), y = Bits::of(b);
  if (x.is_signalling() && y.is_signalling()) {
    operation.a = operation.pass_nan(a);
    return operation.pass_nan(b);
  }
  if (x.is_nan() || y.is_nan()) return operation.pass_either_nan();
  if (x.is_infinite() || y.is_infinite()) {
    if (x.is_zero() || y.is_zero())
      return operation.invalid(Message::ZeroTimesInfinity, x.is_zero() ? b : a);
    return Bits::infinity(x.negative() != y.negative()).real();
  }
  if (x.is_zero() || y.is_zero()) return 0.0;
  return operation.finish(product(unpack(x), unpack(y)));
}

// The trap handler turns the unit into the infinity of the same sign.
a_real divide_by_zero(a_real a, a_real b, bool negative) {
  a_real value = negative ? -1.0 : 1.0;
  raise(Trap::DivisionByZero | Trap::Maskable, {a, b, result(&value)});
  return value;
}

// Zero divided by a finite number is +0, whatever the signs.
[[gnu::noinline]] a_real general_quotient(const char* routine, a_real a, a_real b,
                                          Round direction) {
  const Frame frame(routine);
  const Operation operation{a, b, direction};
  const Bits x = Bits::of(a), y = Bits::of(b);
  const bool negative = x.negative() != y.negative();
  if (x.is_nan() || y.is_nan()) {
    const a_real nan = operation.pass_either_nan();
    return x.is_nan() && !x.is_signalling() ? a : nan;
  }
  if (x.is_infinite() && y.is_infinite()) return operation.invalid(Message::InfinityByInfinity, a);
  if (x.is_infinite()) return Bits::infinity(negative).real();
  if (y.is_infinite()) return Bits::zero(negative).real();
  if (x.is_zero()) return y.is_zero() ? operation.invalid(Message::ZeroByZero, 0.0) : 0.0;
  if (y.is_zero()) return divide_by_zero(a, b, negative);
  return operation.finish(quotient(unpack(x), unpack(y)));
}

// ---- The fast paths -----------------------------------------------------------------------------

// No operation on two numbers with exponents up to this size leaves the normal range.
constexpr int moderate_exponent = 510;

inline bool is_moderate(Bits x) {
  const unsigned above_least = x.exponent_field() - (Bits::bias - moderate_exponent);
  return above_least <= 2 * moderate_exponent;
}

inline bool is_routine(Bits x, Bits y) { return is_moderate(x) && is_moderate(y) && unobserved(); }

inline Unrounded unpack_normal(Bits x) {
  return {x.negative(), x.exponent_field() - Bits::bias,
          x.word << Unrounded::guard_width | Bits::sign_bit};
}

// The summands are taken by magnitude first: the exponent of the larger bounds both from above and
// that of the smaller from below, so two comparisons tell whether both are moderate.
template <Round direction>
[[gnu::always_inline]] inline a_real signed_sum(const char* routine, a_real a, a_real b, Bits y) {
  const auto [larger, smaller] = by_magnitude(Bits::of(a), y);
  const int top = larger.exponent_field() - Bits::bias,
            bottom = smaller.exponent_field() - Bits::bias;
  if (a_rare(top > moderate_exponent || bottom < -moderate_exponent || !unobserved()))
    return general_sum(routine, a, b, y, direction);
  // Taken from the summands as they came, the signs need not wait for the exchange.
  const bool opposite_signs = Bits::of(a).negative() != y.negative();
  const uint64_t digits =
      aligned_sum(unpack_normal(larger), unpack_normal(smaller), opposite_signs);
  if (a_rare(digits < uint64_t{1} << 61)) {
    if (digits == 0) return cancellation(direction);
    return round_unobserved(normalize(larger.negative(), digits, top - 63 + room_for_carry),
                            direction);
  }
  return round_unobserved(normalize_near_top(larger.negative(), digits, top + room_for_carry),
                          direction);
}

template <Round direction>
a_real add(const char* routine, a_real a, a_real b) {
  return signed_sum<direction>(routine, a, b, Bits::of(b));
}

template <Round direction>
a_real subtract(const char* routine, a_real a, a_real b) {
  return signed_sum<direction>(routine, a, b, -Bits::of(b));
}

template <Round direction>
a_real multiply(const char* routine, a_real a, a_real b) {
  const Bits x = Bits::of(a), y = Bits::of(b);
  if (a_rare(!is_routine(x, y))) return general_product(routine, a, b, direction);
  return round_unobserved(product(unpack_normal(x), unpack_normal(y)), direction);
}

// The two calls, for a product that needs more than the fast path. Apart, so that the fast path
// keeps nothing across a call.
[[gnu::noinline]] a_real sum_of_general_product(a_real (*sum_call)(a_real, a_real),
                                                a_real (*product_call)(a_real, a_real), a_real a,
                                                a_real b, a_real c) {
  return sum_call(a, product_call(b, c));
}

// a + b * c or a - b * c, each rounded, as the two calls would give it.
template <Round direction, a_real (*sum_call)(a_real, a_real),
          a_real (*product_call)(a_real, a_real)>
a_real sum_of_product(const char* sum_routine, bool subtract, a_real a, a_real b, a_real c) {
  const Bits x = Bits::of(b), y = Bits::of(c);
  if (a_rare(!is_routine(x, y))) return sum_of_general_product(sum_call, product_call, a, b, c);
  const Bits rounded =
      Bits::of(round_unobserved(product(unpack_normal(x), unpack_normal(y)), direction));
  return signed_sum<direction>(sum_routine, a, rounded.real(), subtract ? -rounded : rounded);
}

template <Round direction>
a_real divide(const char* routine, a_real a, a_real b) {
  const Bits x = Bits::of(a), y = Bits::of(b);
  if (a_rare(!is_routine(x, y))) return general_quotient(routine, a, b, direction);
  return round_unobserved(
      quotient(x.negative() != y.negative(), x.fraction() | Bits::hidden_bit,
               y.fraction() | Bits::hidden_bit, x.exponent_field() - y.exponent_field()),
      direction);
}

}  // namespace

extern "C" {

a_real r_addd(a_real a, a_real b) { return add<Round::Down>("r_addd", a, b); }
a_real r_addn(a_real a, a_real b) { return add<Round::Nearest>("r_addn", a, b); }
a_real r_addu(a_real a, a_real b) { return add<Round::Up>("r_addu", a, b); }

a_real r_subd(a_real a, a_real b) { return subtract<Round::Down>("r_subd", a, b); }
a_real r_subn(a_real a, a_real b) { return subtract<Round::Nearest>("r_subn", a, b); }
a_real r_subu(a_real a, a_real b) { return subtract<Round::Up>("r_subu", a, b); }

a_real r_muld(a_real a, a_real b) { return multiply<Round::Down>("r_muld", a, b); }
a_real r_muln(a_real a, a_real b) { return multiply<Round::Nearest>("r_muln", a, b); }
a_real r_mulu(a_real a, a_real b) { return multiply<Round::Up>("r_mulu", a, b); }

// a + b * c and a - b * c.
#define SUM_OF_PRODUCT(name, sum, product, direction, subtract)                     \
  a_real name(a_real a, a_real b, a_real c) {                                       \
    return sum_of_product<Round::direction, sum, product>(#sum, subtract, a, b, c); \
  }
SUM_OF_PRODUCT(r_addd_muld, r_addd, r_muld, Down, false)
SUM_OF_PRODUCT(r_addn_muln, r_addn, r_muln, Nearest, false)
SUM_OF_PRODUCT(r_addu_mulu, r_addu, r_mulu, Up, false)
SUM_OF_PRODUCT(r_subd_muld, r_subd, r_muld, Down, true)
SUM_OF_PRODUCT(r_subn_muln, r_subn, r_muln, Nearest, true)
SUM_OF_PRODUCT(r_subu_mulu, r_subu, r_mulu, Up, true)
#undef SUM_OF_PRODUCT

a_real r_divd(a_real a, a_real b) { return divide<Round::Down>("r_divd", a, b); }
a_real r_divn(a_real a, a_real b) { return divide<Round::Nearest>("r_divn", a, b); }
a_real r_divu(a_real a, a_real b) { return divide<Round::Up>("r_divu", a, b); }

}  // extern "C"
}  // namespace rts
