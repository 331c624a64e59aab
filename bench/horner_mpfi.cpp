// The work of horner.p with MPFI at 53 bits, written in the same form, so that the two outputs
// must be the same text.
#include <mpfi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/real_text.h"

namespace {

constexpr int degree = 2000, points = 1000;
constexpr int multiplier = 171, modulus = 30269, quotient = 177, remainder = 2;
constexpr int precision = 53;

void advance(int& seed) {
  seed = multiplier * (seed % quotient) - remainder * (seed / quotient);
  if (seed < 0) seed += modulus;
}

}  // namespace

int main() {
  std::vector<double> c(degree + 1);
  int seed = 1;
  for (double& coefficient : c) {
    advance(seed);
    coefficient = static_cast<double>(seed - modulus / 2) / 1024;  // exact
  }
  mpfi_t x, p;
  mpfr_t bound;
  mpfi_init2(x, precision);
  mpfi_init2(p, precision);
  mpfr_init2(bound, precision);
  for (int k = 0; k < points; ++k) {
    const double low = static_cast<double>(k - points / 2) / 512;  // exact, and so is the sum
    mpfi_interv_d(x, low, low + 1.0 / 1048576);
    mpfi_set_d(p, c[degree]);
    for (int i = degree - 1; i >= 0; --i) {
      mpfi_mul(p, p, x);
      mpfi_add_d(p, p, c[i]);
    }
    mpfi_get_left(bound, p);
    write_real(mpfr_get_d(bound, MPFR_RNDN));  // exact at 53 bits
    std::printf(" ");
    mpfi_get_right(bound, p);
    write_real(mpfr_get_d(bound, MPFR_RNDN));
    std::printf("\n");
  }
  mpfr_clear(bound);
  mpfi_clear(p);
  mpfi_clear(x);
  return 0;
}
