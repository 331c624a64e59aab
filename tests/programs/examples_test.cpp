// The examples that the README points to, built and run as a user does. Their values are those of
// the mathematics, worked out apart from the program.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;

// Builds the example inside the caller's box, so a test can first put there whatever the example
// depends on.
Outcome run_example(const Sandbox& box, const std::string& name) {
  return box.run({box.build(name, read_file(source_dir / "examples" / (name + ".p")))});
}

// H(10^6) = ln(10^6) + gamma + 1/(2 * 10^6) - 1/(12 * 10^12) + ..., to 16 digits.
TEST(Examples, BracketsHoldsTheHarmonicSumBetweenItsBounds) {
  const Sandbox box;
  const Outcome outcome = run_example(box, "brackets");
  ASSERT_EQ(outcome.status, 0) << outcome;
  const Words lines = lines_of(outcome.out);
  // Stops the test here on a wrong count, since the indexing below is unchecked and reaches
  // lines[3].
  ASSERT_EQ(lines.size(), 4u) << outcome;
  // Skips a 15-column label; a shorter line makes substr throw.
  const auto value = [&](int line) { return std::stod(lines[line].substr(15)); };
  constexpr double harmonic = 14.392726722865723;
  // The bounds must be strict even after stod rounds them to double: a bound that lands on the
  // constant fails.
  EXPECT_LT(value(1), harmonic);
  EXPECT_GT(value(3), harmonic);
  EXPECT_NEAR(value(2), harmonic, 1e-9);
}

TEST(Examples, CancellationLosesTheThreeOnlyTermByTerm) {
  const Sandbox box;
  const Outcome outcome = run_example(box, "cancellation");
  ASSERT_EQ(outcome.status, 0) << outcome;
  // Compared as text, so every digit counts: the two rounded results lie one unit in the fifteenth
  // decimal either side of 3.0000000001.
  EXPECT_THAT(
      lines_of(outcome.out),
      ElementsAre("term by term     0.000000000100000", "exact, #*        3.000000000100000",
                  "rounded down     3.000000000099999", "rounded up       3.000000000100001"));
}

TEST(Examples, HarmonicNumbersAreExactFractionsThroughAModulesOperators) {
  const Sandbox box;
  box.write("fraction.p", read_file(source_dir / "examples/fraction.p"));
  // The module has to be compiled in this box before harmonic, which uses it, is built.
  box.compile("fraction");
  const Outcome outcome = run_example(box, "harmonic");
  ASSERT_EQ(outcome.status, 0) << outcome;
  // Fractions must come out reduced: 137/60 + 1/6 = 147/60, printed as 49/20, and a whole number
  // has no denominator.
  EXPECT_THAT(lines_of(outcome.out),
              ElementsAre("H( 1) = 1", "H( 2) = 3/2", "H( 3) = 11/6", "H( 4) = 25/12",
                          "H( 5) = 137/60", "H( 6) = 49/20", "H( 7) = 363/140", "H( 8) = 761/280",
                          "H( 9) = 7129/2520", "H(10) = 7381/2520", "2 * H(10) = 7381/1260"));
}

}  // namespace
}  // namespace test
