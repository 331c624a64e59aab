// An accumulator that releases itself, and the same sum in MPFR to judge it by.
#pragma once

#include <gtest/gtest.h>
#include <mpfr.h>

#include "tests/runtime/real/operands.h"
#include "tests/support/exact.h"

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

// The value of an accumulator's digits, read as the header describes them.
inline Exact value_of(const d_accu& sum) {
  Exact value;
  for (int word = 5; word <= 138; ++word) {
    mpfr_mul_2si(value.get(), value.get(), 32, MPFR_RNDN);
    mpfr_add_ui(value.get(), value.get(), sum.digit[word - 5], MPFR_RNDN);
  }
  mpfr_mul_2si(value.get(), value.get(), 32 * (70 - 138), MPFR_RNDN);
  mpfr_setsign(value.get(), value.get(), sum.sign, MPFR_RNDN);
  return value;
}

}  // namespace test
