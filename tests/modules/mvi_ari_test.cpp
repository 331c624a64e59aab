// The matrix products of mv_ari and mvi_ari against MPFR. A dialect program multiplies seeded
// matrices and vectors of every sign case and writes the results bit for bit; the judge forms
// each element's exact value, or for intervals the exact bounds of the set of all products of
// points, as a sum of exact products in MPFR, and rounds it once. Equal means contained and as
// tight as a REAL allows: the directed products are the neighbours of the exact sum, and every
// interval element is the least interval of REALs that holds the exact set.
#include <gmock/gmock.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

#include "tests/modules/oracle.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

struct Interval {
  double inf, sup;
};

// The product codes of mvi_ari_oracle.p: the factors, and for real products the rounding.
enum Code {
  IntervalTimesInterval = 1,
  RealTimesInterval,
  IntervalTimesReal,
  IntervalMatrixTimesIntervalVector,
  RealMatrixTimesIntervalVector,
  IntervalMatrixTimesRealVector,
  RealNearest,
  RealDown,
  RealUp,
  RealVectorNearest,
  RealVectorDown,
  RealVectorUp
};

bool vector_code(Code code) {
  return (code >= IntervalMatrixTimesIntervalVector && code <= IntervalMatrixTimesRealVector) ||
         code >= RealVectorNearest;
}
bool real_left(Code code) {
  return code == RealTimesInterval || code == RealMatrixTimesIntervalVector || code >= RealNearest;
}
bool real_right(Code code) {
  return code == IntervalTimesReal || code == IntervalMatrixTimesRealVector || code >= RealNearest;
}

// Exact sums of exact products of doubles whose exponents stay within +-100: far fewer bits than
// this suffice.
constexpr mpfr_prec_t exact_bits = 1200;

class Exact {
 public:
  Exact() {
    mpfr_init2(value_, exact_bits);
    mpfr_set_zero(value_, 1);
  }
  ~Exact() { mpfr_clear(value_); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;

  void add_product(double x, double y) {
    mpfr_t product;
    mpfr_init2(product, exact_bits);
    mpfr_set_d(product, x, MPFR_RNDN);
    mpfr_mul_d(product, product, y, MPFR_RNDN);  // exact at this precision
    mpfr_add(value_, value_, product, MPFR_RNDN);
    mpfr_clear(product);
  }
  double rounded(mpfr_rnd_t direction) const { return mpfr_get_d(value_, direction); }

 private:
  mpfr_t value_;
};

// Adds to low the least and to high the greatest product of points of a and b: the product is
// monotone in each factor between the bounds, so both are among the four corners, compared
// exactly.
void add_corner_products(Interval a, Interval b, Exact& low, Exact& high) {
  double best_low_x = a.inf, best_low_y = b.inf, best_high_x = a.inf, best_high_y = b.inf;
  mpfr_t candidate, lowest, highest;
  mpfr_inits2(exact_bits, candidate, lowest, highest, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(lowest, a.inf, MPFR_RNDN);
  mpfr_mul_d(lowest, lowest, b.inf, MPFR_RNDN);
  mpfr_set(highest, lowest, MPFR_RNDN);
  for (const double x : {a.inf, a.sup}) {
    for (const double y : {b.inf, b.sup}) {
      mpfr_set_d(candidate, x, MPFR_RNDN);
      mpfr_mul_d(candidate, candidate, y, MPFR_RNDN);
      if (mpfr_cmp(candidate, lowest) < 0) {
        mpfr_set(lowest, candidate, MPFR_RNDN);
        best_low_x = x, best_low_y = y;
      }
      if (mpfr_cmp(candidate, highest) > 0) {
        mpfr_set(highest, candidate, MPFR_RNDN);
        best_high_x = x, best_high_y = y;
      }
    }
  }
  mpfr_clears(candidate, lowest, highest, static_cast<mpfr_ptr>(nullptr));
  low.add_product(best_low_x, best_low_y);
  high.add_product(best_high_x, best_high_y);
}

std::string shown(Interval x) {
  std::ostringstream text;
  text << std::hexfloat << '[' << x.inf << ", " << x.sup << ']';
  return text.str();
}

// ---- The problems ---------------------------------------------------------------------------

// Intervals of every sign case from random doubles of moderate exponents: positive, negative,
// holding zero inside, with a zero bound, points; and small integers, whose products are exact.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  double real() {
    std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const double x =
        std::ldexp(1 + std::ldexp(static_cast<double>(fraction(random_)), -52), exponent(random_));
    return std::bernoulli_distribution(0.5)(random_) ? x : -x;
  }

  Interval interval(bool integers) {
    if (integers) {
      std::uniform_int_distribution<int> small(-9, 9);
      const auto [x, y] = std::minmax({small(random_), small(random_)});
      return {static_cast<double>(x), static_cast<double>(y)};
    }
    const auto [x, y] = std::minmax({std::fabs(real()), std::fabs(real())});
    switch (std::uniform_int_distribution<int>(0, 5)(random_)) {
      case 0: return {x, y};
      case 1: return {-y, -x};
      case 2: return {-x, y};
      case 3: return {0.0, y};
      case 4: return {-y, 0.0};
      default: return {x, x};
    }
  }

  int dimension() { return std::uniform_int_distribution<int>(1, 5)(random_); }

 private:
  std::mt19937_64 random_;
};

struct Problem {
  Code code;
  int n, k, m;
  std::vector<Interval> left, right;  // row by row
};

// The expected element (i, j) of the product.
Interval expected(const Problem& p, int i, int j) {
  Exact low, high;
  for (int l = 0; l < p.k; ++l) {
    Interval a = p.left[i * p.k + l], b = p.right[l * p.m + j];
    if (real_left(p.code)) a.sup = a.inf;
    if (real_right(p.code)) b.sup = b.inf;
    add_corner_products(a, b, low, high);
  }
  switch (p.code) {
    case RealNearest:
    case RealVectorNearest: {
      const double x = low.rounded(MPFR_RNDN);
      return {x, x};
    }
    case RealDown:
    case RealVectorDown: {
      const double x = low.rounded(MPFR_RNDD);
      return {x, x};
    }
    case RealUp:
    case RealVectorUp: {
      const double x = low.rounded(MPFR_RNDU);
      return {x, x};
    }
    default: return {low.rounded(MPFR_RNDD), high.rounded(MPFR_RNDU)};
  }
}

// A zero bound is judged as a number: which zero the accumulator gives is not the question here.
bool same(double x, double y) {
  if (x == 0 || y == 0) return x == y;
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

TEST(MatrixProducts, AreTightEnclosuresOfTheExactProducts) {
  Generator generate(20261229);
  std::vector<Problem> problems;
  std::string input;
  for (int round = 0; round < 40; ++round) {
    for (int code = IntervalTimesInterval; code <= RealVectorUp; ++code) {
      Problem p{static_cast<Code>(code),
                generate.dimension(),
                generate.dimension(),
                generate.dimension(),
                {},
                {}};
      if (vector_code(p.code)) p.m = 1;
      const bool integers = round % 4 == 0;
      for (int e = 0; e < p.n * p.k; ++e) p.left.push_back(generate.interval(integers));
      for (int e = 0; e < p.k * p.m; ++e) p.right.push_back(generate.interval(integers));
      input += std::to_string(code) + ' ' + std::to_string(p.n) + ' ' + std::to_string(p.k) + ' ' +
               std::to_string(p.m);
      for (const auto* factor : {&p.left, &p.right}) {
        for (const Interval& x : *factor) input += real_text(x.inf) + real_text(x.sup);
      }
      input += '\n';
      problems.push_back(std::move(p));
    }
  }

  const Sandbox box;
  const std::string program = build_oracle(box, "mvi_ari_oracle");
  const Outcome outcome = box.run({program}, {.input = input});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const Words lines = lines_of(outcome.out);

  std::size_t line = 0;
  int failures = 0, exact_points = 0;
  for (const Problem& p : problems) {
    for (int i = 0; i < p.n; ++i) {
      for (int j = 0; j < p.m; ++j) {
        ASSERT_LT(line, lines.size()) << "the program wrote too few results";
        std::istringstream text(lines[line++]);
        const Interval result{read_real(text), read_real(text)};
        const Interval want = expected(p, i, j);
        if (p.code >= RealNearest && want.inf == want.sup) ++exact_points;
        if (same(result.inf, want.inf) && same(result.sup, want.sup)) continue;
        if (++failures > 20) continue;
        ADD_FAILURE() << "product " << p.code << " (" << p.n << 'x' << p.k << 'x' << p.m
                      << ") element (" << i << ", " << j << ") is " << shown(result)
                      << ", expected " << shown(want);
      }
    }
  }
  EXPECT_EQ(line, lines.size()) << "the program wrote too many results";
  EXPECT_GT(exact_points, 0) << "no real product was judged at all";
}

// Down and up bracket the exact value and are neighbours or equal, whatever the data: the exact
// sum of the directed products of the first test, seen from the other side.
TEST(MatrixProducts, DirectedScalarProductsAreNeighbours) {
  const Sandbox box;
  const std::string program = box.build("bracket", R"(PROGRAM bracket(OUTPUT);
USE mv_ari;
VAR a, b: RVECTOR[1..3]; down, up: REAL;
BEGIN
  a := 0.1; b := 1.0;
  down := a *< b; up := a *> b;
  IF (down < up) AND (SUCC(down) = up) THEN WRITELN('neighbours') ELSE WRITELN('wrong');
  a[1] := 1E308; a[2] := 1E308; a[3] := -1E308;
  IF (a *< b = 1E308) AND (a * b = 1E308) AND (a *> b = 1E308) THEN WRITELN('exact')
  ELSE WRITELN('wrong')
END.
)");
  const Outcome outcome = box.run({program});
  EXPECT_EQ(outcome.out, "neighbours\nexact\n") << outcome.err;
}

}  // namespace
}  // namespace test
