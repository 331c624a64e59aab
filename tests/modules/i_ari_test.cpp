// The interval module against MPFR. A dialect program applies each operation of i_ari to a
// seeded table of operands of every sign case and writes the bounds bit for bit; the judge
// knows no sign cases: it forms every candidate bound in MPFR, rounds it outward and takes the
// least and the greatest. Equal means contained and as tight as a REAL allows.
#include <gmock/gmock.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "tests/modules/oracle.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Interval {
  double inf, sup;
};

// The operation codes of i_ari_oracle.p.
enum Code {
  AddII = 1,
  SubII,
  MulII,
  DivII,
  AddRI,
  SubRI,
  MulRI,
  DivRI,
  AddIR,
  SubIR,
  MulIR,
  DivIR,
  Hull,
  Intersection,
  Square,
  Absolute,
  Midpoint,
  Diameter,
  Negation,
  HullRR,
  Blow
};

// x op y in MPFR, exact or, for a quotient, rounded in the direction asked for with far more
// bits than a double has, then rounded to a double in that direction.
std::optional<double> rounded(char op, double x, double y, mpfr_rnd_t direction) {
  mpfr_t a, b, result;
  mpfr_inits2(2200, a, b, result, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, y, MPFR_RNDN);
  switch (op) {
    case '+': mpfr_add(result, a, b, direction); break;
    case '-': mpfr_sub(result, a, b, direction); break;
    case '*': mpfr_mul(result, a, b, direction); break;
    case '/': mpfr_div(result, a, b, direction); break;
  }
  std::optional<double> value;
  if (!mpfr_nan_p(result)) value = mpfr_get_d(result, direction);
  // The run-time's product of a zero, and its quotient of a zero, are +0 whatever the signs. A
  // zero factor gives 0 even with an infinite bound, which stands for reals without bound: each
  // of them times zero is zero.
  if ((op == '*' && (x == 0 || y == 0)) || (value && op == '/' && x == 0)) value = 0.0;
  mpfr_clears(a, b, result, static_cast<mpfr_ptr>(nullptr));
  return value;
}

// Whether an interval is a single infinity, which stands for no real number.
bool infinite_point(Interval a) { return a.inf == infinity || a.sup == -infinity; }

// The tightest enclosure of { x op y : x in a, y in b }: the operation is monotone in each
// operand between the bounds, so its extremes are among the four results at the corners. A
// corner without a value, infinity minus infinity or infinity over infinity, is never the
// extreme: other corners bound it, unless an operand is a single infinity.
std::optional<Interval> corners(char op, Interval a, Interval b) {
  if (op == '/' && b.inf <= 0 && b.sup >= 0) return std::nullopt;
  Interval result{infinity, -infinity};
  for (const double x : {a.inf, a.sup}) {
    for (const double y : {b.inf, b.sup}) {
      const std::optional<double> low = rounded(op, x, y, MPFR_RNDD);
      const std::optional<double> high = rounded(op, x, y, MPFR_RNDU);
      if (!low || !high) {
        if (infinite_point(a) || infinite_point(b)) return std::nullopt;
        continue;
      }
      result.inf = std::min(result.inf, *low);
      result.sup = std::max(result.sup, *high);
    }
  }
  return result;
}

Interval point(double x) { return {x, x}; }
bool holds_zero(Interval a) { return a.inf <= 0 && 0 <= a.sup; }

// The expected result, or nothing for operands the operation does not take.
std::optional<Interval> judged(Code code, Interval a, Interval b) {
  const double r = b.inf, s = a.inf;
  switch (code) {
    case AddII: return corners('+', a, b);
    case SubII: return corners('-', a, b);
    case MulII: return corners('*', a, b);
    case DivII: return corners('/', a, b);
    case AddRI: return corners('+', point(s), b);
    case SubRI: return corners('-', point(s), b);
    case MulRI: return corners('*', point(s), b);
    case DivRI: return corners('/', point(s), b);
    case AddIR: return corners('+', a, point(r));
    case SubIR: return corners('-', a, point(r));
    case MulIR: return corners('*', a, point(r));
    case DivIR: return corners('/', a, point(r));
    case Hull: return Interval{std::min(a.inf, b.inf), std::max(a.sup, b.sup)};
    case HullRR: return Interval{std::min(s, r), std::max(s, r)};
    case Intersection:
      if (a.sup < b.inf || b.sup < a.inf) return std::nullopt;
      return Interval{std::max(a.inf, b.inf), std::min(a.sup, b.sup)};
    case Square: {
      const std::optional<Interval> ends = corners('*', point(a.inf), point(a.inf));
      const std::optional<Interval> other = corners('*', point(a.sup), point(a.sup));
      if (!ends || !other) return std::nullopt;
      if (holds_zero(a)) return Interval{0.0, std::max(ends->sup, other->sup)};
      return Interval{std::min(ends->inf, other->inf), std::max(ends->sup, other->sup)};
    }
    case Absolute: {
      const double low = std::fabs(a.inf), high = std::fabs(a.sup);
      if (holds_zero(a)) return Interval{0.0, std::max(low, high)};
      return Interval{std::min(low, high), std::max(low, high)};
    }
    case Midpoint: {
      if (std::isinf(a.inf) || std::isinf(a.sup)) return std::nullopt;
      mpfr_t sum;
      mpfr_init2(sum, 2200);
      mpfr_set_d(sum, a.inf, MPFR_RNDN);
      mpfr_add_d(sum, sum, a.sup, MPFR_RNDN);
      mpfr_div_2ui(sum, sum, 1, MPFR_RNDN);
      const double middle = mpfr_get_d(sum, MPFR_RNDN);
      mpfr_clear(sum);
      return point(middle);
    }
    case Diameter: {
      const std::optional<double> width = rounded('-', a.sup, a.inf, MPFR_RNDU);
      if (!width) return std::nullopt;
      return point(*width);
    }
    case Negation: return Interval{-a.sup, -a.inf};
    case Blow: return std::nullopt;  // judged on its own below
  }
  return std::nullopt;
}

// Bit for bit, but a zero bound as a number: where several corners reach zero, the corner
// that gives it decides its sign, and either zero bounds the interval alike. Bounds chosen from
// the operands, not computed, are judged as numbers too.
bool same(Code code, double x, double y) {
  const bool chosen = code == Hull || code == HullRR || code == Intersection || code == Absolute;
  if (chosen || y == 0) return x == y;
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

std::string shown(Interval x) {
  std::ostringstream text;
  text << std::hexfloat << '[' << x.inf << ", " << x.sup << ']';
  return text.str();
}

// ---- The operands ---------------------------------------------------------------------------

// Normal REALs from the boundaries of the range and from its middle, with random mantissas.
std::vector<double> pool(std::mt19937_64& random) {
  std::vector<double> values{1.0,     2.0,     3.0,       0.1,      1.0 + DBL_EPSILON,
                             DBL_MAX, DBL_MIN, 0x1p-1000, 0x1p1000, 0x1.fffffffffffffp-1};
  std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int count = 0; count < 14; ++count) {
    const double mantissa = 1 + std::ldexp(static_cast<double>(fraction(random)), -52);
    values.push_back(std::ldexp(mantissa, exponent(random)));
  }
  for (const int edge : {-1022, -1021, 1022, 1023}) {
    values.push_back(std::ldexp(1 + std::ldexp(static_cast<double>(fraction(random)), -52), edge));
  }
  return values;
}

// Intervals of every kind: zero, negative, positive, with a zero bound, holding zero inside,
// points, and with infinite bounds, also where the other bound is zero. The first bound of each
// is the REAL operand of the mixed operations, so that zero and both infinities are among those.
std::vector<Interval> operands(std::mt19937_64& random) {
  const std::vector<double> values = pool(random);
  std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
  std::vector<Interval> result{{0.0, 0.0},        {-0.0, 0.0},          {-0.0, -0.0},
                               {1.0, infinity},   {-infinity, -1.0},    {-infinity, infinity},
                               {0.0, infinity},   {-0.0, infinity},     {-infinity, 0.0},
                               {-infinity, -0.0}, {infinity, infinity}, {-infinity, -infinity}};
  for (int count = 0; count < 6; ++count) {
    auto [x, y] = std::minmax(values[pick(random)], values[pick(random)]);
    result.push_back({x, y});    // positive
    result.push_back({-y, -x});  // negative
    result.push_back({-x, y});   // zero inside
    result.push_back({0.0, y});  // zero at a bound
    result.push_back({-x, -0.0});
    result.push_back(point(x));  // a point
    result.push_back(point(-y));
  }
  return result;
}

struct Case {
  Code code;
  Interval a, b, expected;
};

TEST(IntervalModule, OperationsAreTightEnclosures) {
  std::mt19937_64 random(20260512);
  const std::vector<Interval> intervals = operands(random);
  std::vector<Case> cases;
  std::string input;
  for (int code = AddII; code <= HullRR; ++code) {
    for (const Interval& a : intervals) {
      for (const Interval& b : intervals) {
        const bool monadic = code == Square || code == Absolute || code == Midpoint ||
                             code == Diameter || code == Negation;
        if (monadic && &b != &intervals.front()) continue;
        const std::optional<Interval> expected = judged(static_cast<Code>(code), a, b);
        if (!expected) continue;
        cases.push_back({static_cast<Code>(code), a, b, *expected});
        input += std::to_string(code) + real_text(a.inf) + real_text(a.sup) + real_text(b.inf) +
                 real_text(b.sup) + '\n';
      }
    }
  }
  // A few that no corner judges: the inflation must hold the operand in its interior.
  for (const Interval& a : intervals) {
    if (std::isinf(a.inf) || std::isinf(a.sup) || std::fabs(a.sup) > 0x1p1000 ||
        std::fabs(a.inf) > 0x1p1000)
      continue;
    cases.push_back({Blow, a, point(0.1), a});
    input += std::to_string(Blow) + real_text(a.inf) + real_text(a.sup) + real_text(0.1) +
             real_text(0.1) + '\n';
  }

  const Sandbox box;
  const std::string program = build_oracle(box, "i_ari_oracle");
  const Outcome outcome = box.run({program, "-sz"}, {.input = input});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const Words lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), cases.size());

  int failures = 0;
  for (std::size_t index = 0; index < cases.size() && failures < 20; ++index) {
    const Case& c = cases[index];
    std::istringstream line(lines[index]);
    const Interval result{read_real(line), read_real(line)};
    const bool right = c.code == Blow ? result.inf < c.a.inf && c.a.sup < result.sup
                                      : same(c.code, result.inf, c.expected.inf) &&
                                            same(c.code, result.sup, c.expected.sup);
    if (right) continue;
    ++failures;
    ADD_FAILURE() << "operation " << c.code << " of " << shown(c.a) << " and " << shown(c.b)
                  << " gave " << shown(result) << ", expected " << shown(c.expected);
  }
  EXPECT_GT(cases.size(), 20000u) << "the table lost its operands";
}

// The run-time's product and quotient of a zero are +0 whatever the signs, and so is every
// bound that such a product gives; a sum that cancels rounded down is -0. "-sz" shows the sign.
TEST(IntervalModule, ZeroBoundsHaveTheSignsOfTheRunTimesArithmetic) {
  const Sandbox box;
  const std::string program = box.build("zeros", R"(PROGRAM zeros(OUTPUT);
USE i_ari;
VAR zero: INTERVAL;
BEGIN
  zero := INTVAL(-0.0, 0.0);
  WRITELN(INTVAL(-1.0, 2.0) * INTVAL(0.0, 0.0) : 5 : 1);
  WRITELN(INTVAL(-3.0, -1.0) * zero : 5 : 1);
  WRITELN((-2.0) * INTVAL(0.0, 1.0) : 5 : 1);
  WRITELN(INTVAL(-1.0, 0.0) * (-0.0) : 5 : 1);
  WRITELN(0.0 / INTVAL(-2.0, -1.0) : 5 : 1);
  WRITELN(SQR(zero) : 5 : 1);
  WRITELN(INTVAL(1.0) - 1.0 : 5 : 1)
END.
)");
  const Outcome outcome = box.run({program, "-sz"});
  EXPECT_EQ(outcome.out,
            "[  0.0,  0.0]\n[  0.0,  0.0]\n[ -2.0,  0.0]\n[  0.0,  0.0]\n[  0.0,  0.0]\n"
            "[  0.0,  0.0]\n[ -0.0,  0.0]\n")
      << outcome.err;
}

// Every error of the module ends the program with exit code -1, its message on the standard
// error stream and the trace-back after it, and nothing of a result.
TEST(IntervalModule, ErrorsEndTheProgramWithTheirMessage) {
  struct Error {
    std::string statement, input, message, routine;
  };
  const std::string bad_notation = "Illegel notation of interval in readinterval";
  const std::string reversed = "Upper bounds less than lower bound in interval";
  const std::string disjoint = "Intersection of disjoint intervals";
  const std::string zero_divisor = "Division by an interval containing zero";
  const std::vector<Error> errors{
      {"READ(x)", "[1,2)", bad_notation, "READ"},
      {"READ(x)", "[1 2]", bad_notation, "READ"},
      {"READ(x)", "[3,1]", reversed, "READ"},
      {"READ(x)", "[0.30000000000000001,0.3]", reversed, "READ"},  // the same REAL to nearest
      {"READ(x)", "[1e-400, -0]", reversed, "READ"},
      {"READ(x)", "[-0.3e-99999, -0.40]", reversed, "READ"},
      {"x := INTVAL(2.0, 1.0)", "", reversed, "INTVAL"},
      {"x := INTVAL(1.0, 2.0) ** INTVAL(3.0, 4.0)", "", disjoint, "INTSCTIRIR"},
      {"x := x / INTVAL(0.0, 5.0)", "", zero_divisor, "DIVIRIR"},
      {"x := x / INTVAL(-5.0, 0.0)", "", zero_divisor, "DIVIRIR"},
      {"x := x / INTVAL(-0.0, 0.0)", "", zero_divisor, "DIVIRIR"},
      {"x := x / -0.0", "", zero_divisor, "DIVIRR"},
      {"x := 1.0 / INTVAL(0.0, 5.0)", "", zero_divisor, "DIVRIR"},
  };
  const Sandbox box;
  for (const Error& error : errors) {
    SCOPED_TRACE(error.statement + " on " + error.input);
    const std::string program = box.build("failing",
                                          "PROGRAM failing(INPUT, OUTPUT);\nUSE i_ari;\n"
                                          "VAR x: INTERVAL;\nBEGIN\n  x := 1.0;\n  " +
                                              error.statement + ";\n  WRITELN('went on')\nEND.\n");
    const Outcome outcome = box.run({program}, {.input = error.input + "\n"});
    EXPECT_EQ(outcome.status, 255);
    EXPECT_EQ(outcome.out, "");
    const Words lines = lines_of(outcome.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], error.message);
    EXPECT_THAT(outcome.err, testing::HasSubstr("'" + error.routine + "' defined in 'i_ari.p'"));
    EXPECT_THAT(outcome.err, testing::HasSubstr("defined in 'failing.p'"));
  }
}

// The example of interval evaluation prints what its comments say.
TEST(IntervalModule, ExampleShowsWhatPointEvaluationHides) {
  const std::string source = read_file(source_dir / "examples/interval.p");
  const Sandbox box;
  const Outcome outcome = box.run({box.build("interval", source)});
  std::string expected;
  for (const std::string& line : annotations(source, "expect")) expected += line + "\n";
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, expected);
}

}  // namespace
}  // namespace test
