// Exact sums of intervals and of their products. One accumulator gets the exact lower bound of
// every term and the other the upper bound, so rounding them outward gives the narrowest enclosure.
#include <limits>
#include <utility>

#include "runtime/core/trace.h"
#include "runtime/exact/accumulate.h"

namespace rts::accumulator {
namespace {

// ---- The bounds of a product --------------------------------------------------------------------

struct Product {
  a_real x, y;
};

template <class Bound>
struct Bounds {
  Bound lower, upper;
};

// Where an interval lies. A zero bound does not count as the other side.
enum Side { Above, Below, Across };

// The general path finds the side through r_sign, which reports a NaN and counts it as zero.
Side checked_side(a_intv x) {
  if (r_sign(x.INF) >= 0) return Above;
  return r_sign(x.SUP) > 0 ? Across : Below;
}

inline Side side(a_intv x) { return Side((r_rank(x.INF) < 0) << (r_rank(x.SUP) > 0)); }

// The exponent and the digits of a product's magnitude, in a form that compares as it does.
std::pair<int, uint128> magnitude(Product product) {
  const Bits x = Bits::of(product.x), y = Bits::of(product.y);
  if (x.is_infinite() || y.is_infinite()) return {std::numeric_limits<int>::max(), 0};
  const Unrounded a = unpack(x), b = unpack(y);
  const uint128 digits = uint128{a.significand} * b.significand;
  const int shift = static_cast<int>(~digits >> 127);
  return {a.exponent + b.exponent - shift, digits << shift};
}

// Of two products of the same sign, the one that is farther from zero; the first if they are equal.
Product i_prod(Product first, Product second) {
  return magnitude(first) >= magnitude(second) ? first : second;
}

// Which bounds of x and of y make a bound of x * y, by the sides of x and y.
struct Choice {
  bool x_sup, y_sup;
};
constexpr Choice inf_inf{false, false}, inf_sup{false, true};
constexpr Choice sup_inf{true, false}, sup_sup{true, true};
constexpr Bounds<Choice> choices[3][3] = {
    // y Above           y Below             y Across
    {{inf_inf, sup_sup}, {sup_inf, inf_sup}, {sup_inf, sup_sup}},  // x Above
    {{inf_sup, sup_inf}, {sup_sup, inf_inf}, {inf_sup, inf_inf}},  // x Below
    {{inf_sup, sup_sup}, {sup_inf, inf_inf}, {}},                  // x Across
};

inline Bounds<Product> product_bounds(a_intv x, Side x_side, a_intv y, Side y_side) {
  if (x_side == Across && y_side == Across)
    return {i_prod({x.INF, y.SUP}, {x.SUP, y.INF}), i_prod({x.SUP, y.SUP}, {x.INF, y.INF})};
  const a_real xs[] = {x.INF, x.SUP}, ys[] = {y.INF, y.SUP};
  const auto [lower, upper] = choices[x_side][y_side];
  return {{xs[lower.x_sup], ys[lower.y_sup]}, {xs[upper.x_sup], ys[upper.y_sup]}};
}

inline Bounds<Product> product_bounds(a_real x, bool x_negative, a_intv y) {
  const a_real ys[] = {y.INF, y.SUP};
  return {{x, ys[x_negative]}, {x, ys[!x_negative]}};
}

// ---- Adding them --------------------------------------------------------------------------------

// What goes to the lower and to the upper accumulator: a subtraction exchanges the bounds.
template <class Bound>
Bounds<Bound> as_summed(Sign sign, Bounds<Bound> term) {
  return sign == Sign::Plus ? term : Bounds<Bound>{term.upper, term.lower};
}

template <Sign sign>
void add_finite_bounds(d_otpr* inf, d_otpr* sup, Bounds<Product> term) {
  const auto [lower, upper] = as_summed(sign, term);
  add_finite(**inf, sign, Bits::of(lower.x), Bits::of(lower.y));
  add_finite(**sup, sign, Bits::of(upper.x), Bits::of(upper.y));
}

void add_general_bounds(d_otpr* inf, d_otpr* sup, Sign sign, Bounds<Product> term) {
  const auto [lower, upper] = as_summed(sign, term);
  add_general(inf, sign, lower.x, lower.y);
  add_general(sup, sign, upper.x, upper.y);
}

template <Sign sign>
void add(const char* routine, d_otpr* inf, d_otpr* sup, a_intv x) {
  const auto [lower, upper] = as_summed(sign, Bounds<a_real>{x.INF, x.SUP});
  if (is_routine(lower, upper)) {
    add_finite(**inf, sign, Bits::of(lower));
    add_finite(**sup, sign, Bits::of(upper));
    return;
  }
  const Frame frame(routine);
  add_general(inf, sign, lower);
  add_general(sup, sign, upper);
}

template <Sign sign>
void add(const char* routine, d_otpr* inf, d_otpr* sup, a_real x, a_intv y) {
  if (is_routine(x, y.INF, y.SUP))
    return add_finite_bounds<sign>(inf, sup, product_bounds(x, r_rank(x) < 0, y));
  const Frame frame(routine);
  add_general_bounds(inf, sup, sign, product_bounds(x, r_sign(x) < 0, y));
}

// The sides choose products without some of the bounds, and a NaN among those would be lost. Both
// bounds of the term are then a product with that NaN, so that both accumulators record it.
Bounds<Product> with_any_nan(a_intv x, a_intv y, Bounds<Product> term) {
  for (const Product product :
       {Product{x.INF, y.INF}, {x.SUP, y.SUP}, {y.INF, x.INF}, {y.SUP, x.SUP}})
    if (Bits::of(product.x).is_nan()) return {product, product};
  return term;
}

template <Sign sign>
void add(const char* routine, d_otpr* inf, d_otpr* sup, a_intv x, a_intv y) {
  if (is_routine(x.INF, x.SUP, y.INF, y.SUP))
    return add_finite_bounds<sign>(inf, sup, product_bounds(x, side(x), y, side(y)));
  const Frame frame(routine);
  const Side x_side = checked_side(x);
  const Side y_side = checked_side(y);
  add_general_bounds(inf, sup, sign, with_any_nan(x, y, product_bounds(x, x_side, y, y_side)));
}

}  // namespace

extern "C" {

void i_iadd(d_otpr* inf, d_otpr* sup, a_intv x) { add<Sign::Plus>("i_iadd", inf, sup, x); }
void i_isub(d_otpr* inf, d_otpr* sup, a_intv x) { add<Sign::Minus>("i_isub", inf, sup, x); }

void i_riad(d_otpr* inf, d_otpr* sup, a_real x, a_intv y) {
  add<Sign::Plus>("i_riad", inf, sup, x, y);
}
void i_risb(d_otpr* inf, d_otpr* sup, a_real x, a_intv y) {
  add<Sign::Minus>("i_risb", inf, sup, x, y);
}

void i_padd(d_otpr* inf, d_otpr* sup, a_intv x, a_intv y) {
  add<Sign::Plus>("i_padd", inf, sup, x, y);
}
void i_psub(d_otpr* inf, d_otpr* sup, a_intv x, a_intv y) {
  add<Sign::Minus>("i_psub", inf, sup, x, y);
}

}  // extern "C"
}  // namespace rts::accumulator
