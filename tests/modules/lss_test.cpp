// The verified solver lss against exact rational arithmetic. A dialect program solves integer
// systems and inverts integer matrices; the judge computes the exact solution (or least-squares
// solution, minimal-norm solution, inverse, pseudo-inverse) with GMP rationals and checks that
// every enclosure the solver calls verified contains it. Singular systems without a solution
// must never be called verified.
#include <gmock/gmock.h>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include "tests/modules/oracle.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

using Matrix = std::vector<std::vector<mpq_class>>;
using Vector = std::vector<mpq_class>;

struct Interval {
  double inf, sup;
};

struct Result {
  int err = -1;
  std::vector<Interval> values;  // x, or the inverse row by row
};

bool contains(Interval x, const mpq_class& value) {
  return std::isfinite(x.inf) && std::isfinite(x.sup) && mpq_class(x.inf) <= value &&
         value <= mpq_class(x.sup);
}

// ---- Exact linear algebra ------------------------------------------------------------------

Matrix transposed(const Matrix& a) {
  Matrix t(a[0].size(), Vector(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[0].size(); ++j) t[j][i] = a[i][j];
  return t;
}

Matrix product(const Matrix& a, const Matrix& b) {
  Matrix p(a.size(), Vector(b[0].size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b[0].size(); ++j)
      for (std::size_t k = 0; k < b.size(); ++k) p[i][j] += a[i][k] * b[k][j];
  return p;
}

// The inverse of a regular square matrix, by Gauss-Jordan elimination in rationals.
Matrix inverse(Matrix a) {
  const std::size_t n = a.size();
  Matrix x(n, Vector(n));
  for (std::size_t i = 0; i < n; ++i) x[i][i] = 1;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (a[p][c] == 0) ++p;
    std::swap(a[p], a[c]);
    std::swap(x[p], x[c]);
    const mpq_class pivot = a[c][c];
    for (std::size_t j = 0; j < n; ++j) a[c][j] /= pivot, x[c][j] /= pivot;
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c || a[r][c] == 0) continue;
      const mpq_class f = a[r][c];
      for (std::size_t j = 0; j < n; ++j) a[r][j] -= f * a[c][j], x[r][j] -= f * x[c][j];
    }
  }
  return x;
}

// The rank of a matrix, by elimination in rationals.
std::size_t rank(Matrix a) {
  std::size_t r = 0;
  for (std::size_t c = 0; c < a[0].size() && r < a.size(); ++c) {
    std::size_t p = r;
    while (p < a.size() && a[p][c] == 0) ++p;
    if (p == a.size()) continue;
    std::swap(a[p], a[r]);
    for (std::size_t i = r + 1; i < a.size(); ++i) {
      const mpq_class f = a[i][c] / a[r][c];
      for (std::size_t j = c; j < a[0].size(); ++j) a[i][j] -= f * a[r][j];
    }
    ++r;
  }
  return r;
}

// The matrix whose product with b is the wanted solution: the inverse, the least-squares
// pseudo-inverse (A^T A)^-1 A^T, or the minimal-norm one A^T (A A^T)^-1.
Matrix pseudo_inverse(const Matrix& a) {
  if (a.size() == a[0].size()) return inverse(a);
  const Matrix t = transposed(a);
  if (a.size() > a[0].size()) return product(inverse(product(t, a)), t);
  return product(t, inverse(product(a, t)));
}

// ---- Running the oracle --------------------------------------------------------------------

struct Problem {
  Matrix a;
  Vector b;  // empty for an inversion
};

std::string written(const Problem& problem) {
  std::ostringstream text;
  text << (problem.b.empty() ? 2 : 1) << ' ' << problem.a.size() << ' ' << problem.a[0].size()
       << '\n';
  for (const Vector& row : problem.a) {
    for (const mpq_class& element : row) text << ' ' << element.get_str();
    text << '\n';
  }
  if (!problem.b.empty()) {
    for (const mpq_class& element : problem.b) text << ' ' << element.get_str();
    text << '\n';
  }
  return text.str();
}

std::vector<Result> solved(const std::vector<Problem>& problems, unsigned seconds = 300) {
  const Sandbox box;
  const std::string program = build_oracle(box, "lss_oracle");
  std::string input;
  for (const Problem& problem : problems) input += written(problem);
  const Outcome outcome = box.run({program}, {.input = input, .seconds = seconds});
  EXPECT_EQ(outcome.status, 0) << outcome;
  std::istringstream text(outcome.out);
  std::vector<Result> results;
  for (const Problem& problem : problems) {
    Result result;
    text >> result.err;
    const std::size_t count =
        problem.b.empty() ? problem.a.size() * problem.a[0].size() : problem.a[0].size();
    for (std::size_t i = 0; i < count; ++i) {
      const double inf = read_real(text);
      const double sup = read_real(text);
      result.values.push_back({inf, sup});
    }
    results.push_back(result);
  }
  EXPECT_TRUE(text) << outcome;
  return results;
}

// Every enclosure of a verified result holds the exact value.
void expect_contained(const Problem& problem, const Result& result, const std::string& name) {
  if (result.err != 0) return;
  const Matrix p = pseudo_inverse(problem.a);
  std::vector<mpq_class> exact;
  if (problem.b.empty()) {
    for (const Vector& row : p) exact.insert(exact.end(), row.begin(), row.end());
  } else {
    for (const Vector& row : p) {
      mpq_class sum = 0;
      for (std::size_t k = 0; k < row.size(); ++k) sum += row[k] * problem.b[k];
      exact.push_back(sum);
    }
  }
  ASSERT_EQ(exact.size(), result.values.size()) << name;
  for (std::size_t i = 0; i < exact.size(); ++i)
    EXPECT_TRUE(contains(result.values[i], exact[i]))
        << name << ": component " << i << " [" << result.values[i].inf << ", "
        << result.values[i].sup << "] misses " << exact[i].get_d();
}

// The Hilbert matrix of order k scaled by lcm(1, ..., 2k - 1), so that its elements are integers
// that a REAL holds exactly.
Matrix hilbert(int k) {
  mpz_class lcm = 1;
  for (int i = 1; i <= 2 * k - 1; ++i) mpz_lcm_ui(lcm.get_mpz_t(), lcm.get_mpz_t(), i);
  Matrix a(k, Vector(k));
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) a[i][j] = mpq_class(lcm / (i + j + 1));
  return a;
}

mpz_class binomial(unsigned long n, unsigned long k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n, k);
  return c;
}

// The Boothroyd-Dekker matrix of order k: integer elements, an integer inverse, and a condition
// number that grows like the Hilbert matrix's.
Matrix boothroyd_dekker(int k) {
  Matrix a(k, Vector(k));
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= k; ++j)
      a[i - 1][j - 1] =
          mpq_class(binomial(k + i - 1, i - 1) * binomial(k - 1, k - j) * k / (i + j - 1));
  return a;
}

// Whether every element is a double, so that the program reads exactly the matrix judged here.
bool exactly_stored(const Matrix& a) {
  for (const Vector& row : a)
    for (const mpq_class& x : row)
      if (mpq_class(x.get_d()) != x) return false;
  return true;
}

Matrix random_matrix(std::mt19937& random, int m, int n, int limit = 1000) {
  std::uniform_int_distribution<int> element(-limit, limit);
  Matrix a(m, Vector(n));
  for (Vector& row : a)
    for (mpq_class& x : row) x = element(random);
  return a;
}

// The product of an m x r and an r x n matrix of small integers: its rank is at most r, and its
// elements are integers that a REAL holds exactly.
Matrix low_rank_matrix(std::mt19937& random, int m, int n, int r) {
  return product(random_matrix(random, m, r, 2), random_matrix(random, r, n, 2));
}

// b = A x0 for a vector x0 of small integers, some of them zero: a consistent system, whose exact
// solution the refinement often finds, with a residual that vanishes exactly.
Vector consistent_right_side(std::mt19937& random, const Matrix& a) {
  std::uniform_int_distribution<int> element(-3, 3);
  Matrix x0(a[0].size(), Vector(1));
  for (Vector& row : x0) row[0] = element(random);
  Vector b;
  for (const Vector& row : product(a, x0)) b.push_back(row[0]);
  return b;
}

Vector ones(int m) { return Vector(m, mpq_class(1)); }

// Solves the systems of a family of matrices, of orders first to last, stored exactly, with the
// right-hand side of ones, and expects every enclosure verified and holding the exact solution.
void expect_verified_family(const std::string& family, Matrix (*matrix)(int), int first, int last) {
  std::vector<Problem> problems;
  for (int k = first; k <= last; ++k) {
    problems.push_back({matrix(k), ones(k)});
    ASSERT_TRUE(exactly_stored(problems.back().a)) << family << ' ' << k;
  }
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const std::string name = family + ' ' + std::to_string(first + static_cast<int>(i));
    expect_contained(problems[i], results[i], name);
    EXPECT_EQ(results[i].err, 0) << name;
  }
}

// Up to order 18 (condition about 1E26) the two-part inverse proves its enclosures.
TEST(Solver, HilbertEnclosuresHoldTheExactSolution) {
  expect_verified_family("Hilbert", hilbert, 2, 18);
}

TEST(Solver, BoothroydDekkerEnclosuresHoldTheExactSolution) {
  EXPECT_EQ(boothroyd_dekker(3), (Matrix{{3, 3, 1}, {6, 8, 3}, {10, 15, 6}}));
  expect_verified_family("Boothroyd-Dekker", boothroyd_dekker, 3, 16);
}

// Solutions near 1E200 and 1E-200: the iteration compares the signs of successive iterates,
// whose products would overflow or underflow.
TEST(Solver, HugeAndTinySolutionsAreEnclosed) {
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 2, 660);
  const mpq_class s(scale);
  const Matrix a = {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}};
  Matrix huge_a = a;
  for (Vector& row : huge_a)
    for (mpq_class& x : row) x *= s;
  const std::vector<Problem> problems = {{a, {s, -2 * s, 3 * s}}, {huge_a, {1, -2, 3}}};
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(results[i].err, 0) << "scaled system " << i;
    expect_contained(problems[i], results[i], "scaled system " + std::to_string(i));
  }
}

// Shapes that do not fit are refused before anything is computed, 4 winning over 3, and the
// results keep their contents.
TEST(Solver, MisfittingShapesAreRefused) {
  const Sandbox box;
  const std::string program = build_oracle(box, "lss_oracle");
  const Outcome outcome =
      box.run({program}, {.input = "3 3 3\n 2 1 0 1 3 1 0 1 4\n3 2 3\n 1 2 3 4 5 6\n"});
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(lines_of(outcome.out), testing::ElementsAre(" 3 4 4 3 4 1", " 3 4 4 3 4 1"));
}

TEST(Solver, SingularSystemsAreNeverVerified) {
  // Each with the code it must give, 0 for "anything but 0".
  const std::vector<std::pair<Problem, int>> cases = {
      // no solution: the third row is 6 times the second minus the first, b is not
      {{{{3, 4, 2}, {1, 1, 1}, {3, 2, 4}}, {1, 0, 1}}, 0},
      // no solution, and a cancellation to exactly zero during the elimination
      {{{{1, 2, 3}, {2, 4, 7}, {0, 0, 1}}, {1, 1, 1}}, 0},
      {{{{1, 2}, {2, 4}}, {1, 1}}, 2},  // an exactly zero determinant
      {{{{0}}, {1}}, 2},
      // a zero column: both inversions meet a zero pivot column
      {{{{1, 0, 1}, {2, 0, 5}, {3, 0, 2}}, {1, 2, 3}}, 2},
      // consistent: the refinement finds (0, 3, 0) with an exactly zero residual, but (1, 1, 1)
      // solves it too
      {{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {6, 15, 24}}, 0},
      {{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {}}, 0},
      // rank 1: the approximate inverse has elements near 5E44, and the refinement would grow
      // toward overflow
      {{{{-18, 54, 45, -9}, {12, -36, -30, 6}, {12, -36, -30, 6}, {-4, 12, 10, -2}},
        {36, -24, -24, 8}},
       0},
  };
  std::vector<Problem> problems;
  for (const auto& [problem, code] : cases) problems.push_back(problem);
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(results[i].err, 0) << "singular system " << i;
    if (cases[i].second != 0) {
      EXPECT_EQ(results[i].err, cases[i].second) << "singular system " << i;
    }
  }
}

// Systems of deficient rank with a solution have infinitely many: not one may be called verified,
// whether its residual vanishes exactly or not. Square ones of orders 2 to 6, least-squares and
// minimal-norm problems whose augmented systems are singular, and inversions of singular
// matrices.
TEST(Solver, RankDeficientConsistentSystemsAreNeverVerified) {
  std::mt19937 random(20261230);
  std::vector<Problem> problems;
  for (int count = 0; count < 300; ++count) {
    const int n = 2 + count % 5;
    const Matrix a =
        low_rank_matrix(random, n, n, count % 3 == 0 ? 1 + count / 15 % (n - 1) : n - 1);
    problems.push_back({a, consistent_right_side(random, a)});
  }
  for (int count = 0; count < 40; ++count) {
    const int m = 2 + count % 4, n = m + 1 + count / 4 % 2;
    const Matrix a = low_rank_matrix(random, count % 2 == 0 ? m : n, count % 2 == 0 ? n : m,
                                     1 + count / 8 % (m - 1));
    problems.push_back({a, consistent_right_side(random, a)});
  }
  for (int n = 3; n <= 6; ++n) {
    for (int r = 1; r < n; ++r) problems.push_back({low_rank_matrix(random, n, n, r), {}});
  }
  for (const Problem& problem : problems) {
    ASSERT_LT(rank(problem.a), std::min(problem.a.size(), problem.a[0].size()));
  }
  // Each system goes through both stages; all of them together take well under a second, and a
  // deadline keeps a solver that fails to stop from holding up the tests.
  const std::vector<Result> results = solved(problems, 20);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_NE(results[i].err, 0) << "rank-deficient problem " << i << ":\n" << written(problems[i]);
  }
}

// Regular systems with integer solutions: the residual often vanishes exactly, and then only the
// proof that A is regular stands between the solution and err = 0; it must succeed.
TEST(Solver, RegularSystemsWithExactSolutionsAreVerified) {
  std::mt19937 random(1229);
  std::vector<Problem> problems;
  for (int count = 0; count < 100; ++count) {
    const int n = 3 + count % 6;
    Matrix a = random_matrix(random, n, n, count % 2 == 0 ? 9 : 1000);
    if (rank(a) < static_cast<std::size_t>(n)) continue;
    problems.push_back({a, consistent_right_side(random, a)});
  }
  ASSERT_GT(problems.size(), 90u);
  const std::vector<Result> results = solved(problems);
  int points = 0;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(results[i].err, 0) << "regular system " << i << ":\n" << written(problems[i]);
    expect_contained(problems[i], results[i], "regular system " + std::to_string(i));
    points += std::ranges::all_of(results[i].values, [](Interval x) { return x.inf == x.sup; });
  }
  // The zero-residual path was taken, and proven.
  EXPECT_GT(points, 10);
}

TEST(Solver, SmallSystemsHaveTheirKnownEnclosures) {
  const std::vector<Problem> problems = {
      {{{3}}, {1}},                                    // 1/3 between neighbours
      {{{2, 1}, {1, 1}}, {3, 2}},                      // exactly (1, 1)
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 3}},  // the zero-defect branch
      {{{1}, {1}, {1}}, {1, 2, 3}},                    // least squares: 2
      {{{1, 1}}, {2}},                                 // minimal norm: (1, 1)
  };
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(results[i].err, 0) << "system " << i;
    expect_contained(problems[i], results[i], "system " + std::to_string(i));
  }
  EXPECT_EQ(results[0].values[0].sup, std::nextafter(results[0].values[0].inf, 1.0));
  for (const Interval x : results[1].values) EXPECT_TRUE(x.inf == 1 && x.sup == 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(results[2].values[i].inf, results[2].values[i].sup);
}

TEST(Solver, RandomSquareAndNonSquareSystems) {
  std::mt19937 random(20261229);
  std::vector<Problem> problems;
  for (const auto& [m, n] : {std::pair{3, 3},
                             {5, 5},
                             {8, 8},
                             {12, 12},
                             {6, 3},
                             {7, 2},
                             {3, 6},
                             {2, 5},
                             {4, 4},
                             {9, 9}}) {
    Matrix a = random_matrix(random, m, n);
    Vector b(m);
    for (mpq_class& x : b) x = std::uniform_int_distribution<int>(-1000, 1000)(random);
    problems.push_back({a, b});
  }
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(results[i].err, 0) << "random system " << i;
    expect_contained(problems[i], results[i], "random system " + std::to_string(i));
  }
}

TEST(Solver, InversesAndPseudoInverses) {
  std::mt19937 random(7);
  const std::vector<Problem> problems = {
      {{{3}}, {}},
      {{{4, 7}, {2, 6}}, {}},
      {hilbert(6), {}},
      {random_matrix(random, 5, 5), {}},
      {{{1}, {1}, {1}}, {}},
      {random_matrix(random, 5, 3), {}},
      {random_matrix(random, 2, 4), {}},
  };
  const std::vector<Result> results = solved(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(results[i].err, 0) << "inverse " << i;
    expect_contained(problems[i], results[i], "inverse " + std::to_string(i));
  }
}

// MINV and MINV1 on matrices whose inverses are worked out by hand and exact in binary.
TEST(ApproximateInverse, ExactCasesAndRefusals) {
  const std::string source = R"(PROGRAM minv(OUTPUT);
USE mv_ari, lss_aprx;
VAR A: RMATRIX[1..2, 1..2]; P, Z: RMATRIX[0..2, 5..7]; N: RMATRIX[1..2, 1..3];
    err, i, j: INTEGER;
PROCEDURE show(VAR M: RMATRIX);
BEGIN
  WRITE(err : 1);
  FOR i := LBOUND(M, 1) TO UBOUND(M, 1) DO FOR j := LBOUND(M, 2) TO UBOUND(M, 2) DO
    WRITE(' ', ROUND(M[i, j]) : 1);
  WRITELN
END;
BEGIN
  A[1, 1] := 2; A[1, 2] := 1; A[2, 1] := 1; A[2, 2] := 1;
  MINV(A, err); show(A);
  P := 0.0; P[0, 6] := 1; P[1, 7] := 1; P[2, 5] := 1;
  MINV(P, err); show(P);
  P := 0.0; P[0, 5] := 1; P[1, 5] := -1; P[2, 5] := 1; P[0, 7] := 1; P[1, 7] := 1; P[2, 7] := 2;
  MINV(P, err); WRITELN(err : 1);
  N := 1.0; MINV(N, err); show(N);
  Z := 0.0; MINV1(Z, err); show(Z);
  N := 0.0; MINV1(N, err); WRITELN(err : 1);
  A[1, 1] := -1; A[1, 2] := 0; A[2, 1] := 0; A[2, 2] := 0; MINV1(A, err); WRITELN(err : 1)
END.
)";
  const Sandbox box;
  const Outcome outcome = box.run({box.build("minv", source)});
  ASSERT_EQ(outcome.status, 0) << outcome;
  EXPECT_THAT(lines_of(outcome.out),
              testing::ElementsAre("0 1 -1 -1 2",          // ((2, 1), (1, 1))^-1
                                   "0 0 0 1 1 0 0 0 1 0",  // a permutation: its transpose
                                   "1",                    // a zero column
                                   "1 1 1 1 1 1 1",        // not square: untouched
                                   "0 0 0 0 0 0 0 0 0 0",  // (I + 0)^-1 - I
                                   "1",                    // not square
                                   "1"));                  // the pivot 1 + (-1)
}

// The example that shows what the system is for: it must prove its enclosures, and they must
// hold the exact solution of the scaled Hilbert system of order 12 (to the printed digits).
TEST(Examples, HilbertPrintsProvenEnclosures) {
  const Sandbox box;
  const std::string program = box.build("hilbert", read_file(source_dir / "examples/hilbert.p"));
  const Outcome outcome = box.run({program});
  ASSERT_EQ(outcome.status, 0) << outcome;
  const Words lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), 13u) << outcome;
  EXPECT_THAT(lines[0], testing::HasSubstr("proven"));
  Vector e1(12);
  e1[0] = 1;
  const Matrix h = hilbert(12);
  ASSERT_EQ(h[0][0], mpq_class(5354228880));
  const Matrix p = inverse(h);
  for (int i = 0; i < 12; ++i) {
    const std::string& line = lines[i + 1];
    const std::size_t open = line.find("in [") + 3, comma = line.find(',', open),
                      close = line.find(']');
    ASSERT_NE(close, std::string::npos) << line;
    const double inf = std::stod(line.substr(open + 1, comma - open - 1));
    const double sup = std::stod(line.substr(comma + 1, close - comma - 1));
    // The bounds are printed to 16 digits: allow for that rounding, no more.
    const double slack = 1e-15 * std::max(std::fabs(inf), std::fabs(sup));
    EXPECT_TRUE(contains({inf - slack, sup + slack}, p[i][0])) << line;
  }
}

}  // namespace
}  // namespace test
