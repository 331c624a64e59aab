// FOR loops that korc lets read copied descriptors and, when a test before the first pass shows
// that no index can fail, go without index checks. Each case runs against the same program with
// a call in the loop that is never made, which keeps korc from either; the two must agree in all
// they do, with and without "-tr": output, trap report, trace lines and exit code.
#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace test {
namespace {

struct Case {
  std::string name;
  std::string loop;  // the statement, with @ where the reference places its call
};

// MINV-like: a matrix reached through a VAR parameter, a pivot row and column held in variables;
// and v, another name of the program's i.
std::string program(const Case& loop, bool reference) {
  std::string statement = loop.loop;
  statement.replace(statement.find('@'), 1, reference ? "IF never THEN nothing;" : "");
  return "PROGRAM loops(OUTPUT);\n"
         "VAR m: RMATRIX[1..4, 0..3]; i, j: INTEGER; never: BOOLEAN;\n"
         "PROCEDURE nothing; BEGIN END;\n"
         "PROCEDURE step(VAR a: RMATRIX; p, c: INTEGER; VAR v: INTEGER);\n"
         "VAR r, k, q: INTEGER; t: REAL;\n"
         "BEGIN\n"
         "  k := p; q := c + 3; t := 1.5;\n" +
         statement +
         "\n"
         "END;\n"
         "BEGIN\n"
         "  never := FALSE;\n"
         "  FOR i := 1 TO 4 DO FOR j := 0 TO 3 DO m[i, j] := i * 10 + j;\n"
         "  i := 2;\n"
         "  step(m, 2, 1, i);\n"
         "  FOR i := 1 TO 4 DO BEGIN\n"
         "    FOR j := 0 TO 3 DO WRITE(m[i, j] : 6 : 1);\n"
         "    WRITELN\n"
         "  END\n"
         "END.\n";
}

// Only REAL operands, which the run time's own routines take: an operator of a module is a call.
const std::vector<Case> cases = {
    {"in_bounds",
     "  FOR r := 1 TO 4 DO BEGIN @ IF r <> p THEN BEGIN t := a[r, c] - a[r, 0] * a[p, 3];\n"
     "    IF t = 0.0 THEN a[r, c] := 1E-15 * a[r, c] ELSE a[r, c] := t END END"},
    {"past_the_upper_bound", "  FOR r := 2 TO 5 DO BEGIN @ a[r, c] := a[r, c] + t END"},
    {"below_the_lower_bound", "  FOR r := 3 DOWNTO 0 DO BEGIN @ a[r, c] := a[r, c] + t END"},
    {"a_fixed_index_out_of_bounds", "  FOR r := 1 TO 4 DO BEGIN @ a[r, c] := a[r, q] END"},
    {"an_out_of_bounds_access_never_made",
     "  FOR r := 1 TO 4 DO BEGIN @ IF r > 4 THEN a[r, q] := t ELSE a[r, c] := -a[r, c] END"},
    {"an_index_changed_in_the_loop",
     "  FOR r := 1 TO 4 DO BEGIN @ a[r, k] := a[r, k] + t; k := k + 1 END"},
    {"an_index_changed_through_another_name",
     "  FOR r := 1 TO 4 DO BEGIN @ a[r, v] := t; i := i + 1 END"},
    // The front end lets a body assign its control variable, which the range test cannot know.
    {"the_control_variable_changed_in_the_loop",
     "  FOR r := 1 TO 4 DO BEGIN @ IF r = 2 THEN r := 900; a[r, c] := t END"},
    {"a_loop_that_never_starts", "  FOR r := 5 TO 4 DO BEGIN @ a[r, c] := t END"},
    // Sums of products of unchecked elements and variables become one call.
    {"a_sum_of_products_that_cancels",
     "  t := -1.0; FOR r := 1 TO 4 DO BEGIN @ a[r, c] := a[r, c] + a[r, c] * t END"},
    {"a_product_that_overflows",
     "  t := 1E308; FOR r := 1 TO 4 DO BEGIN @ a[r, c] := a[r, c] - a[r, k] * t END"},
};

class Loop : public testing::TestWithParam<Case> {};

TEST_P(Loop, BehavesAsWithChecksAndDescriptorsInPlace) {
  const Sandbox box;
  const std::string optimised = box.build("loops", program(GetParam(), false));
  const Sandbox reference_box;
  const std::string reference = reference_box.build("loops", program(GetParam(), true));
  for (const Words& options : {Words{}, Words{"-tr"}}) {
    Words optimised_command = {optimised}, reference_command = {reference};
    optimised_command.insert(optimised_command.end(), options.begin(), options.end());
    reference_command.insert(reference_command.end(), options.begin(), options.end());
    const Outcome expected = reference_box.run(reference_command);
    const Outcome outcome = box.run(optimised_command);
    EXPECT_EQ(outcome.status, expected.status) << outcome;
    EXPECT_EQ(outcome.out, expected.out);
    EXPECT_EQ(outcome.err, expected.err);
  }
}

std::string case_name(const testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cgen, Loop, testing::ValuesIn(cases), case_name);

}  // namespace
}  // namespace test
