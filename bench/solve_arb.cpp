// The work of solve.p with arb_mat_solve, and the comparison of the two enclosures.
//
//   solve_arb <order>                   solves the system at 53 bits and writes one ball a line
//   solve_arb <order> <output of solve> checks KORVEX's enclosures against Arb's
//
// The check stops with a message and a nonzero status unless, for every component, Arb's ball at
// 53 bits contains the midpoint of KORVEX's interval, and the interval contains Arb's ball at 256
// bits, which encloses the exact solution far more tightly than either. It then writes, in this
// order:
//   - the widths of the two enclosures, KORVEX's and Arb's, the width of a vector of intervals
//     being that of its widest component;
//   - the ratios of the widths component by component: the least and the geometric mean;
//   - the number of KORVEX's intervals whose bounds are neighbouring REALs, or equal: no enclosure
//     with REAL bounds is narrower;
//   - the number of components whose interval misses the midpoint of Arb's ball at 53 bits: a
//     proven enclosure much narrower than Arb's need not contain that midpoint, which is not the
//     solution.
#include <arb_mat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int multiplier = 171, modulus = 30269, quotient = 177, remainder = 2;
constexpr slong working_precision = 53, exact_precision = 256;

void advance(int& seed) {
  seed = multiplier * (seed % quotient) - remainder * (seed / quotient);
  if (seed < 0) seed += modulus;
}

// The next element as solve.p draws it, by one division rounded to nearest.
double element(int& seed) {
  advance(seed);
  return static_cast<double>(2 * seed - modulus) / modulus;
}

// Solves the system of solve.p at the given precision; false when Arb cannot prove A regular.
bool solve(slong order, slong precision, arb_mat_t x) {
  arb_mat_t A, b;
  arb_mat_init(A, order, order);
  arb_mat_init(b, order, 1);
  int seed = 1;
  for (slong i = 0; i < order; ++i)
    for (slong j = 0; j < order; ++j) arb_set_d(arb_mat_entry(A, i, j), element(seed));
  for (slong i = 0; i < order; ++i) arb_set_d(arb_mat_entry(b, i, 0), element(seed));
  const bool solved = arb_mat_solve(x, A, b, precision) != 0;
  arb_mat_clear(b);
  arb_mat_clear(A);
  return solved;
}

[[noreturn]] void fail(const char* message, slong component) {
  std::fprintf(stderr, "solve_arb: component %ld: %s\n", static_cast<long>(component + 1), message);
  std::exit(1);
}

int check(slong order, const char* korvex_output) {
  FILE* file = std::fopen(korvex_output, "r");
  if (file == nullptr) fail("cannot open the output of solve", -1);
  int err = -1;
  if (std::fscanf(file, "%d", &err) != 1 || err != 0) fail("LSS gave no enclosure", -1);
  arb_mat_t fast, exact;
  arb_mat_init(fast, order, 1);
  arb_mat_init(exact, order, 1);
  if (!solve(order, working_precision, fast) || !solve(order, exact_precision, exact))
    fail("Arb found no enclosure", -1);
  arf_t low, high, middle, width, bound;
  arf_init(low);
  arf_init(high);
  arf_init(middle);
  arf_init(width);
  arf_init(bound);
  double least_ratio = std::numeric_limits<double>::infinity(), log_sum = 0;
  double korvex_widest = 0, arb_widest = 0;
  slong narrowest = 0;  // components whose bounds are neighbours
  slong outside = 0;    // components whose Arb midpoint lies outside KORVEX's interval
  for (slong i = 0; i < order; ++i) {
    double low_value, high_value;
    if (std::fscanf(file, "%lf %lf", &low_value, &high_value) != 2) fail("missing", i);
    if (high_value <= std::nextafter(low_value, high_value)) ++narrowest;
    arf_set_d(low, low_value);  // 18 digits give back the REAL exactly
    arf_set_d(high, high_value);
    const arb_srcptr ball = arb_mat_entry(fast, i, 0), tight = arb_mat_entry(exact, i, 0);
    if (arf_cmp(low, arb_midref(ball)) > 0 || arf_cmp(arb_midref(ball), high) > 0) ++outside;
    arf_add(middle, low, high, ARF_PREC_EXACT, ARF_RND_NEAR);
    arf_mul_2exp_si(middle, middle, -1);
    if (!arb_contains_arf(ball, middle)) fail("Arb's ball misses the midpoint of KORVEX's", i);
    arb_get_lbound_arf(bound, tight, exact_precision);
    if (arf_cmp(low, bound) > 0) fail("KORVEX's interval misses the exact solution", i);
    arb_get_ubound_arf(bound, tight, exact_precision);
    if (arf_cmp(bound, high) > 0) fail("KORVEX's interval misses the exact solution", i);
    arf_sub(width, high, low, ARF_PREC_EXACT, ARF_RND_NEAR);
    const double korvex_width = arf_get_d(width, ARF_RND_NEAR);
    const double arb_width = 2 * mag_get_d(arb_radref(ball));
    const double ratio =
        korvex_width > 0 ? arb_width / korvex_width : std::numeric_limits<double>::infinity();
    least_ratio = std::fmin(least_ratio, ratio);
    log_sum += std::log(ratio);
    korvex_widest = std::fmax(korvex_widest, korvex_width);
    arb_widest = std::fmax(arb_widest, arb_width);
  }
  std::fclose(file);
  std::printf("%.3g %.3g %.1f %.1f %ld %ld\n", korvex_widest, arb_widest, least_ratio,
              std::exp(log_sum / static_cast<double>(order)), static_cast<long>(narrowest),
              static_cast<long>(outside));
  arf_clear(bound);
  arf_clear(width);
  arf_clear(middle);
  arf_clear(high);
  arf_clear(low);
  arb_mat_clear(exact);
  arb_mat_clear(fast);
  flint_cleanup();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: solve_arb <order> [<output of solve>]\n");
    return 2;
  }
  const slong order = std::atol(argv[1]);
  if (order < 1) {
    std::fprintf(stderr, "solve_arb: the order must be positive\n");
    return 2;
  }
  if (argc == 3) return check(order, argv[2]);
  arb_mat_t x;
  arb_mat_init(x, order, 1);
  if (!solve(order, working_precision, x)) {
    std::printf("no enclosure\n");
    return 1;
  }
  for (slong i = 0; i < order; ++i) {
    arb_printn(arb_mat_entry(x, i, 0), 17, 0);
    std::printf("\n");
  }
  arb_mat_clear(x);
  flint_cleanup();
  return 0;
}
