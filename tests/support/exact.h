// A real number with more bits than an accumulator holds, so that no sum of products of doubles
// computed with it is ever rounded. The tests judge sums of the run-time and of #-expressions by
// it.
#pragma once

#include <mpfr.h>

#include <ostream>

namespace test {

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

  friend Exact operator+(const Exact& a, const Exact& b) { return apply(mpfr_add, a, b); }
  friend Exact operator-(const Exact& a, const Exact& b) { return apply(mpfr_sub, a, b); }
  friend Exact operator*(const Exact& a, const Exact& b) { return apply(mpfr_mul, a, b); }
  Exact operator-() const { return Exact() - *this; }
  bool operator==(const Exact& other) const { return mpfr_equal_p(value_, other.value_); }
  bool operator<(const Exact& other) const { return mpfr_less_p(value_, other.value_); }

  double rounded(mpfr_rnd_t direction) const { return mpfr_get_d(value_, direction); }

  // The number itself, for what the operators above do not cover.
  mpfr_ptr get() { return value_; }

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
