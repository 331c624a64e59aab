// The demonstration program quadret driven through all its menus, as a person would: the menu
// choices on its input, the entered data in DATAINPUT. Its screens must be the ones it shows a
// person, its generated matrices the known integer ones, and every enclosure it lists must hold
// the exact solution or inverse, which are rational numbers worked out by hand.
#include <gmock/gmock.h>

#include <gmpxx.h>

#include <regex>

#include "tests/support/sandbox.h"

namespace test {
namespace {

const std::string quadret = bin_dir / "quadret";

// A screen: a new page, an empty line and its title.
std::string screen(const std::string& title, const std::string& body) {
  return "\f\n" + title + "1.0--------\n" + body;
}

const std::string main_screen =
    screen("------------------ Precise linear System Solving ---------------V",
           "\n"
           " This is a demonstration of precise linear system solving. For any system\n"
           " Ax=b (A: mxn-matrix, b: m-vector, x: n-vector) a solution is computed\n"
           " using a defect correction method. In the case m=n the system is treated as\n"
           " usual, if m>n a least squares solution is computed and if m<n the solution\n"
           " with minimal Euclidian norm is computed.\n"
           " The results are displayed rounded to enclosing intervals which are\n"
           " algorithmically verified to be correct.\n"
           "\n"
           "   E  ENTER      - Enter matrix A\n"
           "   N  NEW        - Enter new vector b\n"
           "   B  BROWSE     - Browse input data\n"
           "   I  INCLUSION  - Apply precise linear system solving \n"
           "   R  RANDOM     - Generate random matrix\n"
           "   H  HILBERT    - Generate Hilbert matrix\n"
           "   D  DEKKER     - Generate Boothroyd-Dekker matrix\n"
           "   Z  ZIELKE     - Generate modified Zielke matrix\n"
           "\n"
           "   ?  HELP       - To show options menu                  \n"
           "   Q  QUIT       - To terminate precise linear system solving\n"
           "\n");

const std::string hilbert_screen =
    screen("------ Precise linear System Solving ----- HILBERT matrix ------V",
           "\n\n"
           " A Hilbert matrix will be generated. This matrix is multiplied with a\n"
           " proper constant to obtain exactly storable (integer) input data.\n"
           " This is necessary to preserve the characteristic of ill-conditioning that\n"
           " occurs in Hilbert matrices. The size of this constant limits the number of\n"
           " rows and columns to a maximum of 18.\n"
           "\n\n\n\n");

const std::string dekker_screen =
    screen("--- Precise linear System Solving - BOOTHROYD-DEKKER matrix -V",
           "\n\n"
           " A Boothroyd-Dekker matrix will be generated. This matrix has only\n"
           " integer entries and can be stored exacty only for dimensions which\n"
           " do not exceed 16.\n"
           " The number of rows and columns is therefore limited to 16.\n"
           "\n\n\n\n");

const std::string zielke_screen =
    screen("------ Precise linear System Solving - modified ZIELKE matrix --V",
           "\n\n"
           " A modified Zielke matrix will be generated. It has the form :\n"
           "\n"
           "  |  a . . . a  |     |  b b b . . . b b 0  |     |  c          |\n"
           "  |  a . . . a  |     |  b b       b b 0 0  |     |   c         |\n"
           "  |  .       .  |     |  b       . . 0 0 0  |     |    .        |\n"
           "  |  .       .  |     |  .     . . . .   .  |     |     .       |\n"
           "  |  .       .  |  +  |  .   . . . .     .  |  +  |      .      |\n"
           "  |  .       .  |     |  . b . . .       .  |     |       .     |\n"
           "  |  .       .  |     |  b b 0 .         0  |     |        .    |\n"
           "  |  a . . . a  |     |  b 0 0         0 0  |     |         c   |\n"
           "  |  a . . . a  |     |  0 0 0 . . . 0 0 -b |     |          c  |\n"
           "\n\n");

const std::string random_screen =
    screen("------ Precise linear System Solving  -- RANDOM matrix ---------V",
           "\n\n"
           " A random symmetric matrix will be generated.\n"
           " It can be displayed in browse mode.\n"
           "\n\n\n");

const std::string enter_screen =
    screen("------- Precise linear System Solving  -------- ENTER A --------V",
           "\n\n"
           " Enter the number m of rows and the number n of columns of the mxn-matrix\n"
           " A and then the entries of the matrix row by row as real numbers.\n"
           "\n\n");

const std::string inclusion_screen =
    screen("--------- Precise linear System Solving ------ INCLUSION -------V",
           "\n\n"
           "   B  BROWSE     - Browse inclusions of the solution\n"
           "   D  DATAFILE   - Direct output to additional outputfile\n"
           "   S  SCREEN     - Direct output to screen \n"
           "\n"
           "   ?  HELP       - To show options menu \n"
           "   Q  QUIT       - To terminate inclusion \n"
           "\n\n");

const std::string prompt = "Please enter option.  (Enter ? for options menu)\n";
const std::string dimensions = "Enter the numbers m of rows and n of columns of the matrix A\n";
const std::string generated = "\nGenerated system can be displayed in browse mode\n\n";
const std::string busy = "\n\n\n B U S Y   :  A solution is computed\n---------  \n\n\n\n";
const std::string to_screen = "Output is directed to screen\n";
const std::string to_file = "Output is directed to additional outputfile\n";
const std::string verified =
    " Additionally the correctness of the displayed results has been\n"
    " verified by the algorithm.\n";

// How the browse command shows a matrix of small integers: after a line end, one element a line
// and an empty line after each row. A vector is a matrix of one column, without the empty lines.
std::string browsed(const std::vector<std::vector<int>>& rows) {
  std::string text = "\n";
  for (const auto& row : rows) {
    for (int element : row) {
      const std::string digits = std::to_string(std::abs(element));
      const std::string mantissa =
          digits.substr(0, 1) + "." + digits.substr(1) + std::string(16 - digits.size(), '0');
      text +=
          (element < 0 ? "-" : " ") + mantissa + "E+00" + std::to_string(digits.size() - 1) + "\n";
    }
    if (row.size() > 1) text += "\n";
  }
  return text;
}

std::string joined(const Words& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Checks that the pieces come in this order in the text, one after the other. A piece that is
// missing is shown from where it stops matching.
void expect_in_order(const std::string& text, const Words& pieces) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::size_t found = text.find(pieces[i], at);
    if (found == std::string::npos) {
      std::size_t length = 0;
      while (length < pieces[i].size() &&
             text.find(pieces[i].substr(0, length + 1), at) != std::string::npos)
        ++length;
      const std::size_t start = text.find(pieces[i].substr(0, length), at);
      FAIL() << "piece " << i << " differs after " << length << " characters; expected\n"
             << pieces[i].substr(length, 200) << "\nbut found\n"
             << text.substr(start + length, 200);
    }
    at = found + pieces[i].size();
  }
}

// The sign of bound - p / q, for a decimal bound as written, d.ddd...E exponent; compared
// exactly.
int compare(const std::string& bound, long p, long q) {
  std::smatch parts;
  if (!std::regex_match(bound, parts, std::regex(R"((-?)(\d+)\.(\d*)E([-+]\d+))"))) {
    ADD_FAILURE() << "no bound: " << bound;
    return 0;
  }
  mpz_class digits(parts[2].str() + parts[3].str());
  if (parts[1] == "-") digits = -digits;
  const long shift = std::stol(parts[4]) - static_cast<long>(parts[3].length());
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(shift)));
  mpq_class value = shift >= 0 ? mpq_class(digits * power) : mpq_class(digits, power);
  value.canonicalize();
  mpq_class exact(p, q);
  exact.canonicalize();
  return cmp(value, exact);
}

struct Exact {
  long p, q;
};

// The intervals "i     [lower, upper]" of a listing, in order.
std::vector<std::pair<std::string, std::string>> intervals(const std::string& listing) {
  std::vector<std::pair<std::string, std::string>> found;
  const std::regex line(R"(\s*\d+     \[\s*(\S+),\s*(\S+)\])");
  for (const std::string& text : lines_of(listing)) {
    std::smatch match;
    if (std::regex_match(text, match, line)) found.emplace_back(match[1], match[2]);
  }
  return found;
}

// The listing that follows the heading, up to its time line.
std::string listing_after(const std::string& text, const std::string& heading,
                          std::size_t from = 0) {
  const std::size_t start = text.find(heading, from);
  if (start == std::string::npos) return {};
  return text.substr(start, text.find("Time : ", start) - start);
}

void expect_enclosed(const std::string& listing, const std::vector<Exact>& values) {
  const auto found = intervals(listing);
  ASSERT_EQ(found.size(), values.size()) << listing;
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_LE(compare(found[i].first, values[i].p, values[i].q), 0) << listing;
    EXPECT_GE(compare(found[i].second, values[i].p, values[i].q), 0) << listing;
  }
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// The screens of the walk below, in order.
void expect_walk_screens(const std::string& out) {
  const std::string hilbert = browsed({{60, 30, 20}, {30, 20, 15}, {20, 15, 12}});
  const std::string dekker = browsed({{3, 3, 1}, {6, 8, 3}, {10, 15, 6}});
  const std::string zielke = browsed({{6, 3, 1}, {3, 4, 1}, {1, 1, 2}});
  const std::string entered = browsed({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  const std::string no_data = "ERROR: No data\n\n" + prompt;
  expect_in_order(
      out,
      {"\n" + main_screen + "\n" + prompt + "?\n" + no_data + no_data + no_data + main_screen +
           "\n" + prompt + hilbert_screen + dimensions +
           "For Hilbert the dimensions must not exceed 1.. 21\nPlease enter dimensions \n\n" +
           generated + "\n" + prompt + hilbert + "\nNo data for vector b\n\n\n" + prompt +
           inclusion_screen + busy + inclusion_screen + to_screen + prompt,
       "     Inclusion of the inverse matrix:\n\n\nRow   1     \n  1     [",
       "\n\n" + verified + "\n\n" + to_screen + prompt + inclusion_screen + "\n\n" + to_screen +
           prompt + "\n\n" + main_screen + "\n" + prompt + "\n" + dekker_screen + dimensions +
           "For Boothroyd-Dekker the dimensions must not exceed 1.. 16\n"
           "Please enter dimensions \n\n" +
           generated + "\n" + prompt + dekker + "\nNo data for vector b\n\n\n" + prompt + "\n" +
           zielke_screen + dimensions +
           "\nNo check is done to see if the matrix can be computed without rounding errors.\n"
           "Enter values for a,b and c :\n" +
           generated + "\n" + prompt + zielke + "\nNo data for vector b\n\n\n" + prompt +
           "Enter the 3 components of the vector b\n" + generated + "\n" + prompt + zielke + "\n" +
           browsed({{10}, {8}, {4}}) + "\n\n" + prompt + inclusion_screen + busy +
           inclusion_screen + to_screen + prompt + to_file + prompt + verified + to_file + prompt +
           "\n\n" + to_screen + prompt + "\n\n     Inclusion of the solution:\n\n  1     [",
       "\n\n" + verified + "\n\n" + to_screen + prompt + "\n\n" + main_screen + "\n" + prompt +
           "Enter the 3 components of the vector b\n" + generated + "\n" + prompt +
           inclusion_screen + busy + inclusion_screen + to_screen + prompt +
           "\n\n     Inclusion of the solution:\n\n  1     [",
       "\n\n" + verified + "\n\n" + to_screen + prompt + "\n\n" + main_screen + "\n" + prompt +
           "\n" + enter_screen + dimensions + "\nEnter the matrix row by row\n" +
           "WARNING: Illegal character. Skipped\n" + generated + "\n" + prompt + entered +
           "\nNo data for vector b\n\n\n" + prompt + inclusion_screen + busy + inclusion_screen +
           to_screen + prompt +
           " Matrix inversion failed.\n"
           " The problem is extremely ill-conditioned.\n",
       "\n\n" + to_screen + prompt + "\n\n" + main_screen + "\n" + prompt + inclusion_screen +
           busy + inclusion_screen + to_screen + prompt + "\n\n" + main_screen + "\n" + prompt +
           "\n" + random_screen + dimensions + "\n" + generated + "\n" + prompt});
}

// The enclosures that the walk below showed on the screen and wrote to the data file.
void expect_walk_results(const std::string& out, const std::string& results) {
  // The inverse of 60 times the Hilbert matrix of order 3, row by row.
  expect_enclosed(listing_after(out, "Inclusion of the inverse matrix:"), {{9, 60},
                                                                           {-36, 60},
                                                                           {30, 60},
                                                                           {-36, 60},
                                                                           {192, 60},
                                                                           {-180, 60},
                                                                           {30, 60},
                                                                           {-180, 60},
                                                                           {180, 60}});
  // The Zielke system: the first solution went to the data file, the same on the screen
  // afterwards, then the second.
  const std::size_t second = out.find("Inclusion of the solution:") + 1;
  expect_enclosed(listing_after(out, "Inclusion of the solution:"), {{1, 1}, {1, 1}, {1, 1}});
  expect_enclosed(listing_after(out, "Inclusion of the solution:", second),
                  {{1, 1}, {0, 1}, {-1, 1}});
  EXPECT_TRUE(results.starts_with("\n\n\n\n     Inclusion of the solution:\n\n")) << results;
  expect_enclosed(results, {{1, 1}, {1, 1}, {1, 1}});
  EXPECT_TRUE(std::regex_search(results, std::regex("\nTime : [0-9]+ msec\n\n\n\n$"))) << results;
}

// Every menu, from a first look to the end: commands that find no data; a Hilbert matrix with
// dimensions refused and a negative one, browsed and inverted; a Boothroyd-Dekker matrix chosen
// from inside the command loop; a Zielke matrix with two right-hand sides, the first listed to
// the data file and then again on the screen without being computed anew; an entered singular
// matrix whose inversion fails each time it is tried; a random matrix; and the end.
TEST(Quadret, WalksThroughEveryMenu) {
  const Sandbox box;
  box.write("data.txt",
            "1 2 3\n"   // a, b and c of the Zielke matrix
            "10 8 4\n"  // b, for the solution (1, 1, 1)
            "5 2 -1\n"  // b, for the solution (1, 0, -1)
            "3 3\n"     // the entered matrix, with a character that is no number
            "1 2 3\n"
            "4 x5 6\n"
            "7 8 9\n");
  // The menu choices, one a line, and the dimensions of the generated matrices.
  const std::string input = joined({
      "x", "i",    "n",    "b", "?",                 // the main loop without data
      "h", "22 3", "-3 3", "b",                      // Hilbert
      "i", "b",    "?",    "q",                      // its inverse
      "d", "3 17", "3 3",  "B",                      // Boothroyd-Dekker, asked for in the loop
      "z", "3 3",  "b",                              // Zielke
      "n", "b",    "i",    "d", "b", "s", "b", "q",  // its first right-hand side
      "n", "i",    "b",    "q",                      // and its second
      "e", "b",    "i",    "b", "q", "i", "q",       // an entered singular matrix
      "r", "2 2",  "Q",                              // a random one, and the end
  });
  const Outcome outcome =
      box.run({quadret, "DATAINPUT=data.txt", "DATAOUTPUT=results.txt"}, {.input = input});
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(outcome.err, "");
  const std::string& out = outcome.out;

  expect_walk_screens(out);
  EXPECT_TRUE(out.ends_with(prompt)) << out;

  // Each computation is announced once: browsing again shows the stored result, a new b or a
  // failure computes again.
  EXPECT_EQ(count(out, busy), 5u);
  EXPECT_EQ(count(out, "Time : "), 3u);
  EXPECT_TRUE(std::regex_search(out, std::regex(R"( \( Errorcode = +[12] \)\n)"))) << out;

  expect_walk_results(out, box.read("results.txt"));
}

// Without b, I encloses the pseudo-inverse of a matrix with more rows than columns, an n x m
// matrix; with b, the least-squares solution.
TEST(Quadret, SolvesOverdeterminedSystems) {
  const Sandbox box;
  // A^T A = diag(3, 2), so the pseudo-inverse is ((1/3, 1/3, 1/3), (1/2, -1/2, 0))
  box.write("data.txt", "3 2\n1 1\n1 -1\n1 0\n1 2 3\n");
  const Outcome outcome = box.run({quadret, "DATAINPUT=data.txt", "DATAOUTPUT=results.txt"},
                                  {.input = joined({"e", "i", "b", "q", "n", "i", "b", "q", "q"})});
  ASSERT_EQ(outcome.status, 0) << outcome;
  const std::string& out = outcome.out;
  const std::string inverse = listing_after(out, "Inclusion of the inverse matrix:");
  EXPECT_THAT(inverse, testing::HasSubstr("\nRow   2     \n"));
  EXPECT_THAT(inverse, testing::Not(testing::HasSubstr("\nRow   3")));
  expect_enclosed(inverse, {{1, 3}, {1, 3}, {1, 3}, {1, 2}, {-1, 2}, {0, 1}});
  expect_enclosed(listing_after(out, "Inclusion of the solution:"), {{2, 1}, {-1, 2}});
}

// Dimensions that give no matrix, or a Hilbert or Boothroyd-Dekker matrix whose elements are not
// exact, are asked for again; a negative one counts as its absolute value.
TEST(Quadret, AsksAgainForUnfitDimensions) {
  const Sandbox box;
  box.write("data.txt", "");
  const Outcome outcome = box.run({quadret, "DATAINPUT=data.txt", "DATAOUTPUT=results.txt"},
                                  {.input = joined({"r", "0 2", "2 -1", "b", "q"})});
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(outcome.out, testing::HasSubstr(dimensions + "The dimensions must not be 0\n" +
                                              "Please enter dimensions \n\n" + generated));
  // two rows of one element, each followed by an empty line
  EXPECT_TRUE(std::regex_search(
      outcome.out, std::regex(R"(menu\)\n\n[ -][0-9.]+E[-+][0-9]+\n\n[ -][0-9.]+E[-+][0-9]+\n)"
                              R"(\n\nNo data for vector b\n)")))
      << outcome.out;
}

// A Hilbert matrix of the largest order the dimension dialogue lets through is still generated
// exactly: its last element is lcm(1, ..., 41) / 41, an integer.
TEST(Quadret, TakesHilbertMatricesUpToOrder21) {
  const Sandbox box;
  box.write("data.txt", "");
  const Outcome outcome = box.run({quadret, "DATAINPUT=data.txt", "DATAOUTPUT=results.txt"},
                                  {.input = "h\n21 21\nb\nq\n"});
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(outcome.out, testing::Not(testing::HasSubstr("must not exceed")));
  // 219060189739591200 / 41 = 5342931457063200
  EXPECT_THAT(outcome.out, testing::HasSubstr("\n 5.342931457063200E+015\n\n\n"));
}

}  // namespace
}  // namespace test
