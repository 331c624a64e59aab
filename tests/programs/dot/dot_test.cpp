// #-expressions compiled and run: random ones judged bit for bit by exact arithmetic in MPFR, the
// run-time conformity checks, and how korc ends when it abandons a #-expression.
#include <gmock/gmock.h>
#include <mpfr.h>

#include <cstdio>
#include <functional>
#include <random>
#include <sstream>

#include "tests/support/exact.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::HasSubstr;

// ---- Exact values -------------------------------------------------------------------------------

// The exact bounds of a complex interval; a real, an interval or a complex number is one too.
struct Value {
  Exact re_inf, re_sup, im_inf, im_sup;

  static Value real(double x) { return {x, x, 0, 0}; }
};

struct Bounds {
  Exact inf, sup;
};

Bounds times(const Exact& a_inf, const Exact& a_sup, const Exact& b_inf, const Exact& b_sup) {
  const Exact products[] = {a_inf * b_inf, a_inf * b_sup, a_sup * b_inf, a_sup * b_sup};
  Bounds bounds{products[0], products[0]};
  for (const Exact& product : products) {
    if (product < bounds.inf) bounds.inf = product;
    if (bounds.sup < product) bounds.sup = product;
  }
  return bounds;
}

Bounds plus(const Bounds& a, const Bounds& b, bool subtract) {
  return subtract ? Bounds{a.inf - b.sup, a.sup - b.inf} : Bounds{a.inf + b.inf, a.sup + b.sup};
}

// The bounds of every exact product, as the accumulators gather them part by part.
Value operator*(const Value& x, const Value& y) {
  const Bounds re = plus(times(x.re_inf, x.re_sup, y.re_inf, y.re_sup),
                         times(x.im_inf, x.im_sup, y.im_inf, y.im_sup), true);
  const Bounds im = plus(times(x.re_inf, x.re_sup, y.im_inf, y.im_sup),
                         times(x.im_inf, x.im_sup, y.re_inf, y.re_sup), false);
  return {re.inf, re.sup, im.inf, im.sup};
}

Value add(const Value& sum, const Value& term, bool subtract) {
  const Bounds re = plus({sum.re_inf, sum.re_sup}, {term.re_inf, term.re_sup}, subtract);
  const Bounds im = plus({sum.im_inf, sum.im_sup}, {term.im_inf, term.im_sup}, subtract);
  return {re.inf, re.sup, im.inf, im.sup};
}

// ---- Random programs ----------------------------------------------------------------------------

// The element types of operands, in the order of generality; K is INTEGER.
enum Type { R, C, I, Z, K };
constexpr const char* type_names[] = {"REAL", "COMPLEX", "INTERVAL", "CINTERVAL", "INTEGER"};
constexpr const char* vector_names[] = {"RVECTOR", "CVECTOR", "IVECTOR", "CIVECTOR"};
constexpr const char* matrix_names[] = {"RMATRIX", "CMATRIX", "IMATRIX", "CIMATRIX"};

Type combined(Type a, Type b) {
  if (a == K) a = R;
  if (b == K) b = R;
  if (a == b) return a;
  if (a == R) return b;
  if (b == R) return a;
  return Z;
}

std::string literal(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17E", x);
  return text;
}

constexpr int n = 3;  // every vector has 3 elements, every matrix 3 by 3

struct Variable {
  std::string name;
  Type type;
  int dimensions;
  int lower[2];
  std::vector<Value> elements;  // row by row

  std::string element(int row, int column = 0) const {
    std::string text = name;
    if (dimensions >= 1) text += "[" + std::to_string(lower[0] + row);
    if (dimensions == 2) text += ", " + std::to_string(lower[1] + column);
    return dimensions >= 1 ? text + "]" : text;
  }
  const Value& at(int row, int column = 0) const {
    return elements[static_cast<size_t>(dimensions == 2 ? row * n + column : row)];
  }
};

// A term, as written and as a function of the result element it contributes to.
struct Term {
  std::string text;
  Type type;
  std::function<Value(int row, int column)> value;
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {
    constexpr int lower_bounds[] = {1, 0, -1, 5};
    for (Type type : {R, C, I, Z}) {
      for (int copy = 0; copy < 3; ++copy) {
        const std::string letter = std::string(1, "rciz"[type]) + std::to_string(copy);
        declare("s" + letter, type, 0, 0, 0);
        declare("v" + letter, type, 1, lower_bounds[pick(4)], 0);
        declare("m" + letter, type, 2, lower_bounds[pick(4)], lower_bounds[pick(4)]);
      }
    }
    declare("k0", K, 0, 0, 0);
    declare("k1", K, 0, 0, 0);
  }

  // The program with its cases; each prints a line when a result differs from the exact one.
  std::string program(int cases) {
    // Each case is a procedure of its own, with its own accumulators, loop variable and exact
    // value, so that the routine's release of them is run and checked as well.
    std::string routines, calls;
    for (int number = 1; number <= cases; ++number) {
      const std::string name = "case" + std::to_string(number);
      routines += "PROCEDURE " + name + ";\nVAR i: INTEGER; d: DOTPRECISION;\nBEGIN\n" +
                  one_case(number) + "END;\n";
      calls += "  " + name + ";\n";
    }
    for (size_t part = 0; part < setup_.size(); ++part) {
      routines += "PROCEDURE set" + std::to_string(part) + ";\nBEGIN\n" + setup_[part] + "END;\n";
      calls.insert(0, "  set" + std::to_string(setup_.size() - 1 - part) + ";\n");
    }
    std::string text = "PROGRAM random(OUTPUT);\nVAR\n";
    for (const Variable& variable : variables_)
      text += "  " + variable.name + ": " + declared(variable) + ";\n";
    for (Type type : {R, C, I, Z}) {
      text += "  result_s" + std::to_string(type) + ": " + type_names[type] + ";\n";
      text += "  result_v" + std::to_string(type) + ": " + vector_names[type] + "[1..3];\n";
      text += "  result_m" + std::to_string(type) + ": " + matrix_names[type] + "[0..2, 2..4];\n";
    }
    return text + routines + "BEGIN\n" + calls + "  WRITELN('done')\nEND.\n";
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool chance(int percent) { return pick(100) < percent; }

  // Doubles over a wide range, often the negation of an earlier one, so that sums cancel.
  double number() {
    if (!pool_.empty() && chance(30))
      return -pool_[static_cast<size_t>(pick(static_cast<int>(pool_.size())))];
    const double significand = std::uniform_real_distribution<double>(1, 2)(random_);
    const double x = std::ldexp(chance(50) ? significand : -significand, pick(80) - 40);
    pool_.push_back(x);
    return x;
  }

  Value element_value(Type type, const std::string& designator) {
    const auto assign = [&](const std::string& part, double x) {
      setup_.back() += "  " + designator + part + " := " + literal(x) + ";\n";
    };
    const auto interval = [&](const std::string& part, Exact& inf, Exact& sup) {
      const double low = number();
      const double high = chance(20) ? low : low + std::fabs(number()) * 0x1p-20;
      assign(part + ".INF", low);
      assign(part + ".SUP", high);
      inf = low;
      sup = high;
    };
    Value value = Value::real(0);
    switch (type) {
      case K: {
        const int k = pick(15) - 7;
        setup_.back() += "  " + designator + " := " + std::to_string(k) + ";\n";
        return Value::real(k);
      }
      case R: {
        const double x = number();
        assign("", x);
        return Value::real(x);
      }
      case C: {
        const double re = number(), im = number();
        assign(".RE", re);
        assign(".IM", im);
        return {re, re, im, im};
      }
      case I: interval("", value.re_inf, value.re_sup); return value;
      case Z:
        interval(".RE", value.re_inf, value.re_sup);
        interval(".IM", value.im_inf, value.im_sup);
        return value;
    }
    return value;
  }

  void declare(const std::string& name, Type type, int dimensions, int row, int column) {
    Variable variable{name, type, dimensions, {row, column}, {}};
    setup_.emplace_back();
    const int rows = dimensions >= 1 ? n : 1, columns = dimensions == 2 ? n : 1;
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j)
        variable.elements.push_back(element_value(type, variable.element(i, j)));
    variables_.push_back(variable);
  }

  static std::string range(int lower) {
    return std::to_string(lower) + ".." + std::to_string(lower + n - 1);
  }
  static std::string declared(const Variable& variable) {
    if (variable.dimensions == 0) return type_names[variable.type];
    if (variable.dimensions == 1)
      return std::string(vector_names[variable.type]) + "[" + range(variable.lower[0]) + "]";
    return std::string(matrix_names[variable.type]) + "[" + range(variable.lower[0]) + ", " +
           range(variable.lower[1]) + "]";
  }

  const Variable& any(int dimensions, Type most_general) {
    for (;;) {
      const Variable& variable =
          variables_[static_cast<size_t>(pick(static_cast<int>(variables_.size())))];
      if (variable.dimensions != dimensions) continue;
      if (variable.type != K && combined(variable.type, most_general) != most_general) continue;
      return variable;
    }
  }
  const Variable& scalar(Type most_general) {
    if (chance(15)) return variables_[variables_.size() - 1 - static_cast<size_t>(pick(2))];
    return any(0, most_general);
  }

  Term scalar_term(Type allowed) {
    switch (pick(5)) {
      case 0: {
        const Variable& s = scalar(allowed);
        return {s.name, s.type, [&s](int, int) { return s.at(0); }};
      }
      case 1: {
        const Variable &a = scalar(allowed), &b = scalar(allowed);
        const bool negated = chance(30);
        const std::string right = negated ? "(-" + b.name + ")" : b.name;
        return {a.name + " * " + right, combined(a.type, b.type), [&a, &b, negated](int, int) {
                  return negated ? add(Value::real(0), a.at(0) * b.at(0), true) : a.at(0) * b.at(0);
                }};
      }
      case 2: {
        const Variable &v = any(1, allowed), &w = any(1, allowed);
        return {v.name + " * " + w.name, combined(v.type, w.type), [&v, &w](int, int) {
                  Value sum = Value::real(0);
                  for (int l = 0; l < n; ++l) sum = add(sum, v.at(l) * w.at(l), false);
                  return sum;
                }};
      }
      case 3: {
        const Variable &v = any(1, allowed), &m = any(2, allowed);
        const int row = pick(n);
        const auto index = [](int lower) {
          return lower >= 0 ? "i + " + std::to_string(lower) : "i - " + std::to_string(-lower);
        };
        return {"FOR i := 0 TO 2 SUM (" + m.name + "[" + std::to_string(m.lower[0] + row) + ", " +
                    index(m.lower[1]) + "] * " + v.name + "[" + index(v.lower[0]) + "])",
                combined(v.type, m.type), [&v, &m, row](int, int) {
                  Value sum = Value::real(0);
                  for (int l = 0; l < n; ++l) sum = add(sum, m.at(row, l) * v.at(l), false);
                  return sum;
                }};
      }
      default: {
        const double x = number();
        return {literal(std::fabs(x)), R, [x](int, int) { return Value::real(std::fabs(x)); }};
      }
    }
  }

  Term vector_term(Type allowed) {
    switch (pick(6)) {
      case 0: {
        const Variable& v = any(1, allowed);
        return {v.name, v.type, [&v](int row, int) { return v.at(row); }};
      }
      case 1: {
        const Variable &s = scalar(allowed), &v = any(1, allowed);
        return {s.name + " * " + v.name, combined(s.type, v.type),
                [&s, &v](int row, int) { return s.at(0) * v.at(row); }};
      }
      case 2: {
        const Variable &v = any(1, allowed), &s = scalar(allowed);
        return {v.name + " * " + s.name, combined(s.type, v.type),
                [&s, &v](int row, int) { return v.at(row) * s.at(0); }};
      }
      case 3: {
        const Variable &m = any(2, allowed), &v = any(1, allowed);
        return {"ID(" + m.name + ") * " + v.name, v.type, [&v](int row, int) { return v.at(row); }};
      }
      default: {
        const Variable &m = any(2, allowed), &v = any(1, allowed);
        const bool transposed = chance(50);
        return {(transposed ? "TRANSP(" + m.name + ")" : m.name) + " * " + v.name,
                combined(m.type, v.type), [&m, &v, transposed](int row, int) {
                  Value sum = Value::real(0);
                  for (int l = 0; l < n; ++l)
                    sum = add(sum, (transposed ? m.at(l, row) : m.at(row, l)) * v.at(l), false);
                  return sum;
                }};
      }
    }
  }

  Term matrix_term(Type allowed) {
    switch (pick(7)) {
      case 0: {
        const Variable& m = any(2, allowed);
        return {m.name, m.type, [&m](int row, int column) { return m.at(row, column); }};
      }
      case 1: {
        const Variable& m = any(2, allowed);
        return {"TRANSP(" + m.name + ")", m.type,
                [&m](int row, int column) { return m.at(column, row); }};
      }
      case 2: {
        const Variable& m = any(2, allowed);
        return {"ID(" + m.name + ")", R,
                [](int row, int column) { return Value::real(row == column ? 1 : 0); }};
      }
      case 3: {
        const Variable &s = scalar(allowed), &m = any(2, allowed);
        return {s.name + " * " + m.name, combined(s.type, m.type),
                [&s, &m](int row, int column) { return s.at(0) * m.at(row, column); }};
      }
      case 4: {
        // A product with an identity matrix is its other factor.
        const Variable &m = any(2, allowed), &other = any(2, allowed);
        const bool first = chance(50);
        return {first ? "ID(" + m.name + ") * " + other.name : other.name + " * ID(" + m.name + ")",
                other.type, [&other](int row, int column) { return other.at(row, column); }};
      }
      default: {
        const Variable &a = any(2, allowed), &b = any(2, allowed);
        return {a.name + " * " + b.name, combined(a.type, b.type), [&a, &b](int row, int column) {
                  Value sum = Value::real(0);
                  for (int l = 0; l < n; ++l) sum = add(sum, a.at(row, l) * b.at(l, column), false);
                  return sum;
                }};
      }
    }
  }

  // One #-expression, its assignment, and the comparisons of each result part with its exact value.
  std::string one_case(int number) {
    const int shape = pick(3);
    const Type allowed = static_cast<Type>(pick(4));
    std::vector<Term> terms;
    std::vector<bool> subtracted;
    const int count = 1 + pick(4);
    Type sum_type = R;
    std::string text;
    for (int t = 0; t < count; ++t) {
      terms.push_back(shape == 0   ? scalar_term(allowed)
                      : shape == 1 ? vector_term(allowed)
                                   : matrix_term(allowed));
      subtracted.push_back(chance(40));
      sum_type = combined(sum_type, terms.back().type);
      text +=
          (subtracted.back() ? (t == 0 ? "-" : " - ") : (t == 0 ? "" : " + ")) + terms.back().text;
    }
    const bool point = sum_type == R || sum_type == C;
    const int rounding = point ? pick(4) : 3;  // nearest, down, up, enclosure
    constexpr const char* symbols[] = {"#*", "#<", "#>", "##"};
    const Type result_type = rounding == 3 ? (sum_type == R || sum_type == I ? I : Z) : sum_type;
    const std::string result =
        "result_" + std::string(1, "svm"[shape]) + std::to_string(result_type);
    std::string code = "  " + result + " := " + symbols[rounding] + "(" + text + ");\n";
    // Now and then the exact sum goes through a DOTPRECISION first.
    if (shape == 0 && sum_type == R && chance(30)) {
      code = "  d := #(" + text + ");\n  " + result + " := " + symbols[rounding] + "(d);\n";
    }

    const int rows = shape == 0 ? 1 : n, columns = shape == 2 ? n : 1;
    const mpfr_rnd_t directions[] = {MPFR_RNDN, MPFR_RNDD, MPFR_RNDU};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Value sum = Value::real(0);
        for (size_t t = 0; t < terms.size(); ++t)
          sum = add(sum, terms[t].value(row, column), subtracted[t]);
        std::string designator = result;
        if (shape == 1) designator += "[" + std::to_string(1 + row) + "]";
        if (shape == 2)
          designator += "[" + std::to_string(row) + ", " + std::to_string(2 + column) + "]";
        std::vector<std::pair<std::string, double>> parts;
        const bool complex = result_type == C || result_type == Z;
        if (rounding < 3) {
          parts.push_back({complex ? ".RE" : "", sum.re_inf.rounded(directions[rounding])});
          if (complex) parts.push_back({".IM", sum.im_inf.rounded(directions[rounding])});
        } else {
          const std::string re = complex ? ".RE" : "";
          parts.push_back({re + ".INF", sum.re_inf.rounded(MPFR_RNDD)});
          parts.push_back({re + ".SUP", sum.re_sup.rounded(MPFR_RNDU)});
          if (complex) {
            parts.push_back({".IM.INF", sum.im_inf.rounded(MPFR_RNDD)});
            parts.push_back({".IM.SUP", sum.im_sup.rounded(MPFR_RNDU)});
          }
        }
        for (const auto& [part, expected] : parts)
          code += "  IF " + designator + part + " <> " + literal(expected) +
                  " THEN WRITELN('case " + std::to_string(number) + ": " + designator + part +
                  "');\n";
      }
    }
    return "  { case " + std::to_string(number) + " }\n" + code;
  }

  std::mt19937 random_;
  std::vector<double> pool_;
  std::vector<Variable> variables_;
  std::vector<std::string> setup_;  // the values of each variable
};

class RandomExpressions : public testing::TestWithParam<unsigned> {};

TEST_P(RandomExpressions, AreTheExactValueRoundedOnce) {
  Generator generator(GetParam());
  const std::string source = generator.program(60);
  const Sandbox box;
  const Outcome outcome = box.run({box.build("random", source)});
  EXPECT_EQ(outcome.out, "done\n") << source;
  EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomExpressions, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// ---- Conformity checks --------------------------------------------------------------------------

// The text of a run-time message, from the message file.
std::string message_text(int number) {
  const std::string messages = read_file(source_dir / "runtime/core/o_msg1.h");
  const std::string key = "{ " + std::to_string(number) + ", \"";
  const size_t at = messages.find(key) + key.size();
  return messages.substr(at, messages.find("\\n", at) - at);
}

struct Conformity {
  const char* statement;
  int message;
};

// The operands of each #-expression disagree in size. v and w have 3 elements, u has 4; A is 3
// by 3, B 3 by 4 and C 4 by 3.
constexpr Conformity conformities[] = {
    {"r := #*(v + u)", 400},        {"r := #*(2.0 * u + v)", 400},
    {"x := #*(v * u)", 401},        {"z := #*(COMPL(v, u) * w)", 402},
    {"r := #*(A * u)", 403},        {"M := #*(A + C)", 404},
    {"M := #*(A + B)", 405},        {"I := ##(INTVAL(A, C))", 406},
    {"I := ##(INTVAL(A, B))", 407}, {"M := #*(ID(A, C))", 408},
    {"M := #*(A * C)", 409},
};

class ConformityCheck : public testing::TestWithParam<Conformity> {};

TEST_P(ConformityCheck, TrapsWithItsMessage) {
  const Conformity& check = GetParam();
  const std::string source =
      "PROGRAM conform(OUTPUT);\n"
      "VAR v, w, r: RVECTOR[1..3]; u: RVECTOR[0..3]; x: REAL; z: COMPLEX;\n"
      "  A, M: RMATRIX[1..3, 1..3]; B: RMATRIX[1..3, 1..4]; C: RMATRIX[1..4, 1..3];\n"
      "  I: IMATRIX[1..3, 1..3];\n"
      "BEGIN\n  " +
      std::string(check.statement) + ";\n  WRITELN('not stopped')\nEND.\n";
  const Sandbox box;
  const Outcome outcome = box.run({box.build("conform", source)});
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err, HasSubstr(message_text(check.message)));
}

std::string conformity_name(const testing::TestParamInfo<Conformity>& info) {
  return "message_" + std::to_string(info.param.message) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Operands, ConformityCheck, testing::ValuesIn(conformities),
                         conformity_name);

// Without index checks only the scalar product is checked; the rest trusts the program.
TEST(ConformityCheck, OfAScalarProductStaysWithoutIndexChecks) {
  const Sandbox box;
  const std::string source =
      "PROGRAM conform(OUTPUT);\nVAR v: RVECTOR[1..3]; u: RVECTOR[0..3]; x: REAL;\n"
      "BEGIN\n  x := #*(v * u);\n  WRITELN('not stopped')\nEND.\n";
  const Outcome outcome = box.run({box.build("conform", source, {"-x"})});
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err, HasSubstr("scalar product"));
}

// ---- INTVAL with its bounds the wrong way round -------------------------------------------------

// Each statement takes INTVAL(a, b) with a > b in one part of one element at least, as a whole
// interval, as one of its bounds, in a product, in a SUM, or under CONJ. b = 1 < a = 2; w[2] <
// v[2]; Q[3, 2] < P[3, 2]; c and e are in order in their real parts but not in their imaginary
// ones; c has a positive imaginary part, which a real number, taken as complex, has not.
constexpr const char* reversed_intervals[] = {
    "r := ##(INTVAL(a, b))",      "x := #*(SUP(INTVAL(a, b)) * v[1])",
    "iv := ##(INTVAL(v, w))",     "r := ##(FOR i := 1 TO 3 SUM (v[i] * INTVAL(v[i], w[i])))",
    "iv := ##(INTVAL(P, Q) * v)", "z := ##(CONJ(INTVAL(c, e)))",
    "z := ##(INTVAL(c, b))",
};

class ReversedInterval : public testing::TestWithParam<const char*> {};

TEST_P(ReversedInterval, StopsTheProgramAsOutsideAnExpression) {
  const std::string source =
      "PROGRAM reversed(OUTPUT);\n"
      "VAR a, b, x: REAL; v, w: RVECTOR[1..3]; P, Q: RMATRIX[1..3, 1..3]; c, e: COMPLEX;\n"
      "  r: INTERVAL; iv: IVECTOR[1..3]; z: CINTERVAL; i, j: INTEGER;\n"
      "BEGIN\n"
      "  a := 2; b := 1; c.RE := 1; c.IM := 1; e.RE := 2; e.IM := 0;\n"
      "  FOR i := 1 TO 3 DO BEGIN\n"
      "    v[i] := i; w[i] := i;\n"
      "    FOR j := 1 TO 3 DO BEGIN P[i, j] := 0; Q[i, j] := 0 END\n"
      "  END;\n"
      "  w[2] := 1; Q[3, 2] := -1;\n  " +
      std::string(GetParam()) + ";\n  WRITELN('not stopped')\nEND.\n";
  const Sandbox box;
  const Outcome outcome = box.run({box.build("reversed", source)});
  EXPECT_NE(outcome.status, 0);
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err, HasSubstr(message_text(410)));
}

INSTANTIATE_TEST_SUITE_P(Arguments, ReversedInterval, testing::ValuesIn(reversed_intervals));

// ---- Abandoned #-expressions --------------------------------------------------------------------

// #(z) of a COMPLEX z would be a complex accumulator, which the language has not: korc gives the
// expression up, counts that as an error, writes no C, and does not wait for an answer.
TEST(CriticalError, IsCountedAndLeavesNoC) {
  const Sandbox box;
  box.write("crit.p",
            "PROGRAM crit(OUTPUT);\nVAR z: COMPLEX; d: DOTPRECISION;\nBEGIN\n  d := #(z)\nEND.\n");
  const Outcome outcome = box.korc({"-v", "crit"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, HasSubstr("Type not yet implemented !"));
  EXPECT_FALSE(box.exists("crit.c"));
}

TEST(Progress, NamesEachExpressionInSourceOrder) {
  const Sandbox box;
  box.write("two.p",
            "PROGRAM two(OUTPUT);\nVAR x, y: REAL;\nBEGIN\n  x := #*(x*y) + #<(y - x)\nEND.\n");
  const Outcome outcome = box.korc({"+v", "two"});
  EXPECT_EQ(outcome.status, 0) << outcome;
  const size_t first = outcome.out.find("Compiling #-expression in line 4 at column 8 ...");
  const size_t second = outcome.out.find("Compiling #-expression in line 4 at column 18 ...");
  EXPECT_NE(first, std::string::npos) << outcome;
  EXPECT_NE(second, std::string::npos) << outcome;
  EXPECT_LT(first, second);
}

}  // namespace
}  // namespace test
