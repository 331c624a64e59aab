/*
 * Carries doubles to and from the oracle programs as integers in text, so that no decimal
 * conversion can change a bit, and builds those programs.
 */
#include "tests/modules/oracle.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <sstream>

namespace test {
namespace {

// The kinds of realtext.p, negated for a set sign bit.
enum Kind { Zero = 1, Finite, Infinite };

// Each half of the fraction is below 2^26 = 67108864, so it fits a 32-bit integer.
constexpr int fraction_bits = 52, half_bits = 26;

}  // namespace

std::string build_oracle(const Sandbox& box, const std::string& name) {
  box.write("realtext.p", read_file(source_dir / "tests/modules/realtext.p"));
  box.compile("realtext");
  return box.build(name, read_file(source_dir / "tests/modules" / (name + ".p")));
}

std::string real_text(double x) {
  // The sign bit, unlike x < 0, also tells -0.0 from 0.0.
  const int sign = std::signbit(x) ? -1 : 1;
  std::ostringstream text;
  if (x == 0) {
    text << ' ' << Zero * sign << " 0 0 0";
  } else if (std::isinf(x)) {
    text << ' ' << Infinite * sign << " 0 0 0";
  } else {
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(x), &exponent);  // in [1/2, 1)
    // Exact: 6.0 gives mantissa 0.75 and exponent 3, hence fraction 2^51, written " 2 2 33554432
    // 0".
    const auto fraction = static_cast<std::uint64_t>(std::ldexp(mantissa * 2 - 1, fraction_bits));
    text << ' ' << Finite * sign << ' ' << exponent - 1 << ' ' << (fraction >> half_bits) << ' '
         << (fraction & ((std::uint64_t{1} << half_bits) - 1));
  }
  return text.str();
}

double read_real(std::istream& text) {
  long long kind = 0, exponent = 0, upper = 0, lower = 0;
  // Zeros and infinities carry all four integers too, which leaves the stream at the next REAL.
  text >> kind >> exponent >> upper >> lower;
  const double sign = kind < 0 ? -1 : 1;
  if (std::abs(kind) == Zero) return sign * 0.0;
  if (std::abs(kind) == Infinite) return sign * std::numeric_limits<double>::infinity();
  const double fraction =
      std::ldexp(static_cast<double>((upper << half_bits) | lower), -fraction_bits);
  return sign * std::ldexp(1 + fraction, static_cast<int>(exponent));
}

}  // namespace test
