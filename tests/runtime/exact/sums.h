// An accumulator that releases itself, and the same sum in MPFR to judge it by.
#pragma once

#include <gtest/gtest.h>
#include <mpfr.h>

#include "tests/runtime/real/operands.h"

namespace test {

struct Sum {
  d_otpr block = nullptr;

  explicit Sum(std::initializer_list<double> terms = {}) {
    d_init(&block);
    for (const double term : terms) d_radd(&block, term);
  }
  ~Sum() { d_free(&block); }
  Sum(const Sum&) = delete;
  Sum& operator=(const Sum&) = delete;
};

// A number with more bits than an accumulator has, so that nothing here is ever rounded.
class Exact {
 public:
  Exact(double x = 0) {
    mpfr_init2(value_, 4400);
    mpfr_set_d(value_, x, MPFR_RNDN);
  }
  Exact(const Exact& other) : Exact() { *this = other; }
  ~Exact() { mpfr_clear(value_); }

  Exact& operator=(const Exact& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
  }

  // The value of an accumulator's digits, read as the header describes them.
  explicit Exact(const d_accu& sum) : Exact() {
    for (int word = 5; word <= 138; ++word) {
      mpfr_mul_2si(value_, value_, 32, MPFR_RNDN);
      mpfr_add_ui(value_, value_, sum.digit[word - 5], MPFR_RNDN);
    }
    mpfr_mul_2si(value_, value_, 32 * (70 - 138), MPFR_RNDN);
    mpfr_setsign(value_, value_, sum.sign, MPFR_RNDN);
  }

  friend Exact operator+(const Exact& a, const Exact& b) { return apply(mpfr_add, a, b); }
  friend Exact operator-(const Exact& a, const Exact& b) { return apply(mpfr_sub, a, b); }
  friend Exact operator*(const Exact& a, const Exact& b) { return apply(mpfr_mul, a, b); }
  bool operator==(const Exact& other) const { return mpfr_equal_p(value_, other.value_); }
  bool operator<(const Exact& other) const { return mpfr_less_p(value_, other.value_); }

  double rounded(mpfr_rnd_t direction) const { return mpfr_get_d(value_, direction); }

  friend std::ostream& operator<<(std::ostream& stream, const Exact& x) {
    return stream << "about " << std::hexfloat << x.rounded(MPFR_RNDN);
  }

 private:
  static Exact apply(decltype(mpfr_add) operation, const Exact& a, const Exact& b) {
    Exact result;
    operation(result.value_, a.value_, b.value_, MPFR_RNDN);
    return result;
  }

  mpfr_t value_;
};

}  // namespace test
