// #-expressions compiled and run: random ones, of variables and of the functions of #-expressions,
// judged bit for bit by exact arithmetic in MPFR; the run-time conformity checks and the check of
// INTVAL's bounds; and how korc ends when it abandons a #-expression.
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

Value operator-(const Value& x) { return {-x.re_sup, -x.re_inf, -x.im_sup, -x.im_inf}; }

// The functions of a #-expression, by their definitions; the lower bound of a negated interval
// is minus its upper bound.
Value conj(const Value& x) { return {x.re_inf, x.re_sup, -x.im_sup, -x.im_inf}; }
Value real_part(const Value& x) { return {x.re_inf, x.re_sup, 0, 0}; }
Value imaginary_part(const Value& x) { return {x.im_inf, x.im_sup, 0, 0}; }
Value lower(const Value& x) { return {x.re_inf, x.re_inf, x.im_inf, x.im_inf}; }
Value upper(const Value& x) { return {x.re_sup, x.re_sup, x.im_sup, x.im_sup}; }
Value point(const Value& x) { return x; }                       // INTVAL(x)
Value complex_of_real(const Value& x) { return real_part(x); }  // COMPL(x)
Value complex(const Value& re, const Value& im) {               // COMPL(re, im)
  return {re.re_inf, re.re_sup, im.re_inf, im.re_sup};
}
Value interval(const Value& inf, const Value& sup) {  // INTVAL(inf, sup)
  return {inf.re_inf, sup.re_sup, inf.im_inf, sup.im_sup};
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

// Where an operand is taken: its own element, and within a SUM the pass.
struct At {
  int row = 0, column = 0, pass = 0;
};

// An operand or a term, as written and as a function of where it is taken.
struct Expression {
  std::string text;
  Type type = R;
  int dimensions = 0;
  std::function<Value(At)> value;
};

// The text of a list or a product, broken before a part that would make its line long.
std::string joined(const std::string& a, const std::string& separator, const std::string& b) {
  const size_t line_start = a.rfind('\n');
  const size_t last_line = line_start == std::string::npos ? a.size() : a.size() - line_start;
  return a + separator + (last_line + b.size() > 90 ? "\n      " : "") + b;
}

Expression call(const std::string& name, const Expression& a, Type type,
                Value (*of)(const Value&)) {
  return {name + "(" + a.text + ")", type, a.dimensions,
          [a, of](At at) { return of(a.value(at)); }};
}

Expression call(const std::string& name, const Expression& a, const Expression& b, Type type,
                Value (*of)(const Value&, const Value&)) {
  return {name + "(" + joined(a.text, ", ", b.text) + ")", type, a.dimensions,
          [a, b, of](At at) { return of(a.value(at), b.value(at)); }};
}

// Where in x an element of TRANSP(x) is.
At transposed(At at) { return {at.column, at.row, at.pass}; }

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {
    constexpr int lower_bounds[] = {1, 0, -1, 5};
    for (Type type : {R, C, I, Z}) {
      for (int copy = 0; copy < 3; ++copy) {
        const std::string letter = std::string(1, "rciz"[type]) + std::to_string(copy);
        declare("s" + letter, type, 0, 0, 0);
        declare("v" + letter, type, 1, lower_bounds[pick(4)], 0);
        const int row = lower_bounds[pick(4)], column = lower_bounds[pick(4)];
        declare("m" + letter, type, 2, row, column);
      }
    }
    declare("k0", K, 0, 0, 0);
    declare("k1", K, 0, 0, 0);
  }

  // The program with its cases; each prints a line when a result differs from the exact one.
  std::string program(int cases) {
    // Each case is a procedure of its own, with its own accumulators, loop variables and exact
    // value, so that the routine's release of them is run and checked as well.
    std::string routines, calls;
    for (int number = 1; number <= cases; ++number) {
      const std::string name = "case" + std::to_string(number);
      routines += "PROCEDURE " + name +
                  ";\nVAR i1, i2, i3, i4: INTEGER; d: DOTPRECISION;\nBEGIN\n" + one_case(number) +
                  "END;\n";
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

  // ---- Operands ----

  const Variable& variable(int dimensions, Type type) {
    for (;;) {
      const Variable& candidate =
          variables_[static_cast<size_t>(pick(static_cast<int>(variables_.size())))];
      if (candidate.dimensions == dimensions && candidate.type == type) return candidate;
    }
  }

  static Expression whole(const Variable& v) {
    return {v.name, v.type, v.dimensions,
            [&v](At at) { return v.dimensions == 0 ? v.at(0) : v.at(at.row, at.column); }};
  }

  // A REAL or INTEGER literal; the language has no negative ones.
  Expression constant() {
    if (chance(40)) {
      const int k = pick(10);
      return {std::to_string(k), K, 0, [k](At) { return Value::real(k); }};
    }
    const double x = std::fabs(number());
    return {literal(x), R, 0, [x](At) { return Value::real(x); }};
  }

  // An element of a vector, or of a row or a column of a matrix, that the SUM's control variable
  // selects.
  Expression element(Type type, const std::string& control) {
    const auto index = [&control](int lower) {
      return control +
             (lower >= 0 ? " + " + std::to_string(lower) : " - " + std::to_string(-lower));
    };
    if (chance(40)) {
      const Variable& v = variable(1, type);
      return {v.name + "[" + index(v.lower[0]) + "]", type, 0,
              [&v](At at) { return v.at(at.pass); }};
    }
    const Variable& m = variable(2, type);
    const int fixed = pick(n);
    if (chance(50))
      return {m.name + "[" + std::to_string(m.lower[0] + fixed) + ", " + index(m.lower[1]) + "]",
              type, 0, [&m, fixed](At at) { return m.at(fixed, at.pass); }};
    return {m.name + "[" + index(m.lower[0]) + ", " + std::to_string(m.lower[1] + fixed) + "]",
            type, 0, [&m, fixed](At at) { return m.at(at.pass, fixed); }};
  }

  // A row or a column of a matrix as a vector, through the conversion function of its type.
  Expression slice(Type type) {
    const Variable& m = variable(2, type);
    const int fixed = pick(n);
    const std::string converted = std::string(vector_names[type]) + "(" + m.name;
    if (chance(50))
      return {converted + "[" + std::to_string(m.lower[0] + fixed) + ", *])", type, 1,
              [&m, fixed](At at) { return m.at(fixed, at.row); }};
    return {converted + "[*, " + std::to_string(m.lower[1] + fixed) + "])", type, 1,
            [&m, fixed](At at) { return m.at(at.row, fixed); }};
  }

  Expression leaf(int dimensions, Type type, const std::string& control) {
    if (dimensions == 0 && type == R && chance(15)) return constant();
    if (dimensions == 0 && type == R && chance(15)) return whole(variable(0, K));
    if (dimensions == 0 && !control.empty() && chance(60)) return element(type, control);
    if (dimensions == 1 && chance(20)) return slice(type);
    return whole(variable(dimensions, type));
  }

  static constexpr int deepest = 3;  // function calls within function calls

  // An operand of that type and shape: a variable, a constant or a function value. Within a SUM
  // over `control`, a scalar may be an element that the control variable selects.
  Expression operand(int dimensions, Type type, const std::string& control, int depth = 0) {
    if (depth >= deepest || chance(40)) return leaf(dimensions, type, control);
    const auto argument = [&](int shape, Type of) {
      return operand(shape, of, control, depth + 1);
    };
    std::vector<std::function<Expression()>> choices;
    const auto offer = [&choices](std::function<Expression()> choice) {
      choices.push_back(std::move(choice));
    };
    const int d = dimensions;
    switch (type) {
      case R:
        offer([&] { return call("RE", argument(d, C), R, real_part); });
        offer([&] { return call("IM", argument(d, C), R, imaginary_part); });
        offer([&] { return call("INF", argument(d, I), R, lower); });
        offer([&] { return call("SUP", argument(d, I), R, upper); });
        break;
      case C:
        offer([&] { return call("CONJ", argument(d, C), C, conj); });
        offer([&] { return call("INF", argument(d, Z), C, lower); });
        offer([&] { return call("SUP", argument(d, Z), C, upper); });
        offer([&] { return call("COMPL", argument(d, R), C, complex_of_real); });
        offer([&] {
          const Expression re = argument(d, R), im = argument(d, R);
          return call("COMPL", re, im, C, complex);
        });
        break;
      case I:
        offer([&] { return call("RE", argument(d, Z), I, real_part); });
        offer([&] { return call("IM", argument(d, Z), I, imaginary_part); });
        offer([&] { return call("INTVAL", argument(d, R), I, point); });
        offer([&] { return ordered_interval(d, R, R, control, depth); });
        break;
      case Z:
        offer([&] { return call("CONJ", argument(d, Z), Z, conj); });
        offer([&] { return call("INTVAL", argument(d, C), Z, point); });
        offer([&] { return ordered_interval(d, C, C, control, depth); });
        offer([&] {
          return chance(50) ? ordered_interval(d, R, C, control, depth)
                            : ordered_interval(d, C, R, control, depth);
        });
        offer([&] { return call("COMPL", argument(d, I), Z, complex_of_real); });
        offer([&] {
          // One part an interval at least.
          const Type re_type = pick(3) == 0 ? R : I, im_type = re_type == R || chance(50) ? I : R;
          const Expression re = argument(d, re_type), im = argument(d, im_type);
          return call("COMPL", re, im, Z, complex);
        });
        break;
      case K: break;
    }
    if (d == 2) {
      offer([&] {
        const Expression m = argument(2, type);
        return Expression{"TRANSP(" + m.text + ")", type, 2,
                          [m](At at) { return m.value(transposed(at)); }};
      });
      if (type == C || type == Z)
        offer([&] {
          const Expression m = argument(2, type);
          return Expression{"HERM(" + m.text + ")", type, 2,
                            [m](At at) { return conj(m.value(transposed(at))); }};
        });
      if (type == R) {
        const auto identity = [](At at) { return Value::real(at.row == at.column ? 1 : 0); };
        offer([&] {
          return Expression{"ID(" + argument(2, any_type()).text + ")", R, 2, identity};
        });
        offer([&] {
          const std::string a = argument(2, any_type()).text, b = argument(2, any_type()).text;
          return Expression{"ID(" + joined(a, ", ", b) + ")", R, 2, identity};
        });
      }
    }
    return choices[static_cast<size_t>(pick(static_cast<int>(choices.size())))]();
  }

  Type any_type() { return static_cast<Type>(pick(4)); }

  // INTVAL(a, b) with a <= b in each part of every element, as INTVAL requires. Random operands
  // seldom are in order as they stand: when they are the other way round they change places,
  // and when neither, the bounds of one interval are taken.
  Expression ordered_interval(int dimensions, Type a_type, Type b_type, const std::string& control,
                              int depth) {
    const auto in_order = [](const Expression& a, const Expression& b) {
      for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
          for (int pass = 0; pass < n; ++pass) {
            const Value x = a.value({row, column, pass}), y = b.value({row, column, pass});
            if (y.re_sup < x.re_inf || y.im_sup < x.im_inf) return false;
          }
      return true;
    };
    const bool real = combined(a_type, b_type) == R;
    const Type type = real ? I : Z, bound_type = real ? R : C;
    for (int attempt = 0; attempt < 4; ++attempt) {
      const Expression a = operand(dimensions, a_type, control, depth + 1);
      const Expression b = operand(dimensions, b_type, control, depth + 1);
      if (in_order(a, b)) return call("INTVAL", a, b, type, interval);
      if (in_order(b, a)) return call("INTVAL", b, a, type, interval);
    }
    const Expression x = operand(dimensions, type, control, depth + 1);
    return call("INTVAL", call("INF", x, bound_type, lower), call("SUP", x, bound_type, upper),
                type, interval);
  }

  // A type of operand that a sum of type `allowed` takes.
  Type below(Type allowed) {
    for (;;) {
      const Type type = any_type();
      if (combined(type, allowed) == allowed) return type;
    }
  }

  Expression factor(int dimensions, Type allowed, const std::string& control = "") {
    return operand(dimensions, below(allowed), control);
  }

  // A product of two factors of these shapes, drawn in their order.
  Expression factors(int left, int right, Type allowed, const std::string& control = "") {
    const Expression x = factor(left, allowed, control);
    return product(x, factor(right, allowed, control));
  }

  // x * y by the shapes of the factors; the right one now and then negated.
  Expression product(const Expression& x, Expression y) {
    if (chance(25)) {
      const std::function<Value(At)> positive = y.value;
      y = {"(-" + y.text + ")", y.type, y.dimensions, [positive](At at) { return -positive(at); }};
    }
    const auto scalar = [](At at) { return At{0, 0, at.pass}; };  // where a scalar is taken
    std::function<Value(At)> value;
    int dimensions = 0;
    if (x.dimensions == 0 || y.dimensions == 0) {
      dimensions = std::max(x.dimensions, y.dimensions);
      value = [x, y, scalar](At at) {
        return x.value(x.dimensions == 0 ? scalar(at) : at) *
               y.value(y.dimensions == 0 ? scalar(at) : at);
      };
    } else {
      // A scalar product, a matrix times a vector, or a product of matrices.
      dimensions = x.dimensions + y.dimensions - 2;
      value = [x, y](At at) {
        Value sum = Value::real(0);
        for (int l = 0; l < n; ++l)
          sum = add(sum,
                    x.value({x.dimensions == 1 ? l : at.row, l, at.pass}) *
                        y.value({l, y.dimensions == 2 ? at.column : 0, at.pass}),
                    false);
        return sum;
      };
    }
    return {joined(x.text, " * ", y.text), combined(x.type, y.type), dimensions, value};
  }

  // FOR c := 0 TO 2 SUM (summand) over a control variable of the term's own, or the same
  // downward; the limit is now and then the control variable itself, set beforehand, which a
  // loop that worked the limit out after setting the control variable would get wrong.
  Expression sum(int dimensions, Type allowed, int number) {
    const std::string c = "i" + std::to_string(number);
    Expression summand;
    switch (pick(3)) {
      case 0:
        if (dimensions == 0) {
          summand = factor(0, allowed, c);
          break;
        }
        [[fallthrough]];
      case 1: summand = factors(0, dimensions, allowed, c); break;
      default: summand = factors(dimensions, 0, allowed, c);
    }
    std::string heading;
    switch (pick(4)) {
      case 0: heading = "FOR " + c + " := 0 TO 2"; break;
      case 1: heading = "FOR " + c + " := 2 DOWNTO 0"; break;
      case 2:
        presets_ += "  " + c + " := 2;\n";
        heading = "FOR " + c + " := 0 TO " + c;
        break;
      default: presets_ += "  " + c + " := 0;\n"; heading = "FOR " + c + " := 2 DOWNTO " + c;
    }
    return {heading + " SUM (" + summand.text + ")", summand.type, dimensions, [summand](At at) {
              Value total = Value::real(0);
              for (int pass = 0; pass < n; ++pass)
                total = add(total, summand.value({at.row, at.column, pass}), false);
              return total;
            }};
  }

  // A term of a sum of that shape: an operand, a product of two, a constant or a SUM.
  Expression term(int dimensions, Type allowed, int number) {
    switch (pick(5)) {
      case 0: return factor(dimensions, allowed);
      case 1: return factors(0, dimensions, allowed);
      case 2:
        if (dimensions == 0) return factors(1, 1, allowed);
        return factors(dimensions, 0, allowed);
      case 3:
        if (dimensions == 0) return constant();
        return factors(2, dimensions, allowed);
      default: return sum(dimensions, allowed, number);
    }
  }

  // One #-expression, its assignment, and the comparisons of each result part with its exact value.
  std::string one_case(int number) {
    const int shape = pick(3);
    const Type allowed = any_type();
    std::vector<Expression> terms;
    std::vector<bool> subtracted;
    const int count = 1 + pick(4);
    Type sum_type = R;
    std::string text;
    presets_.clear();
    for (int t = 0; t < count; ++t) {
      terms.push_back(term(shape, allowed, t + 1));
      subtracted.push_back(chance(40));
      sum_type = combined(sum_type, terms.back().type);
      text += (subtracted.back() ? (t == 0 ? "-" : "\n    - ") : (t == 0 ? "" : "\n    + ")) +
              terms.back().text;
    }
    const bool point = sum_type == R || sum_type == C;
    const int rounding = point ? pick(4) : 3;  // nearest, down, up, enclosure
    constexpr const char* symbols[] = {"#*", "#<", "#>", "##"};
    const Type result_type = rounding == 3 ? (sum_type == R || sum_type == I ? I : Z) : sum_type;
    const std::string result =
        "result_" + std::string(1, "svm"[shape]) + std::to_string(result_type);
    std::string code = presets_ + "  " + result + " := " + symbols[rounding] + "(" + text + ");\n";
    // Now and then the exact sum goes through a DOTPRECISION first.
    if (shape == 0 && sum_type == R && chance(30)) {
      code =
          presets_ + "  d := #(" + text + ");\n  " + result + " := " + symbols[rounding] + "(d);\n";
    }

    const int rows = shape == 0 ? 1 : n, columns = shape == 2 ? n : 1;
    const mpfr_rnd_t directions[] = {MPFR_RNDN, MPFR_RNDD, MPFR_RNDU};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Value sum = Value::real(0);
        for (size_t t = 0; t < terms.size(); ++t)
          sum = add(sum, terms[t].value({row, column, 0}), subtracted[t]);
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
  std::string presets_;             // the statements that a case's SUM loops need before them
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
