// The work of dot.p with mpfr_dot at 53 bits: the same operands, the same exact dot product
// rounded to nearest, written in the same form, so that the two outputs must be the same text.
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/real_text.h"

namespace {

constexpr int terms = 100000, repeats = 100;
constexpr int least = -20, greatest = 20;
constexpr int multiplier = 171, modulus = 30269, quotient = 177, remainder = 2;
constexpr int precision = 53;

void advance(int& seed) {
  seed = multiplier * (seed % quotient) - remainder * (seed / quotient);
  if (seed < 0) seed += modulus;
}

// +-(1 + f) * 2^e as dot.p draws it: each operation is one IEEE 754 operation rounded to nearest,
// as the dialect's are, or exact.
double operand(int& seed) {
  advance(seed);
  double fraction = 1 + static_cast<double>(seed) / modulus;
  advance(seed);
  if (seed % 2 != 0) fraction = -fraction;
  advance(seed);
  const int exponent = least + seed % (greatest - least + 1);
  double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 2;
  for (int i = 0; i > exponent; --i) power /= 2;
  return fraction * power;
}

}  // namespace

int main() {
  // The vectors in MPFR's own form, which is how a user of MPFR keeps them.
  std::vector<mpfr_t> x(terms), y(terms);
  std::vector<mpfr_ptr> x_pointers(terms), y_pointers(terms);
  int seed = 1;
  for (int i = 0; i < terms; ++i) {
    mpfr_init2(x[i], precision);
    mpfr_init2(y[i], precision);
    mpfr_set_d(x[i], operand(seed), MPFR_RNDN);  // exact at 53 bits
    mpfr_set_d(y[i], operand(seed), MPFR_RNDN);
    x_pointers[i] = x[i];
    y_pointers[i] = y[i];
  }
  mpfr_t d;
  mpfr_init2(d, precision);
  for (int k = 0; k < repeats; ++k) {
    mpfr_dot(d, x_pointers.data(), y_pointers.data(), terms, MPFR_RNDN);
    write_real(mpfr_get_d(d, MPFR_RNDN));  // exact at 53 bits
    std::putchar('\n');
  }
  mpfr_clear(d);
  for (int i = 0; i < terms; ++i) {
    mpfr_clear(x[i]);
    mpfr_clear(y[i]);
  }
  return 0;
}
