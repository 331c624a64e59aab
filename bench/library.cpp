// The library's operations on REALs against MPFR at 53 bits, on the same operands.
//
// The operands are drawn at random, with mixed signs and exponents from 2^-20 to 2^20, and taken in
// an order far too long for a branch predictor to learn. No result of either side can leave the
// normal range, so MPFR at 53 bits rounds exactly as IEEE 754 does, and the two must agree to the
// last bit: the run stops before it measures anything if they do not.
//
// After Google Benchmark's own report, one line for each operation goes to standard output:
//   row <operation> <peer> <nanoseconds of KORVEX> <nanoseconds of the peer> <largest ratio>
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/k24rts.i"

namespace {

// Long enough that no predictor remembers the order, short enough to stay in the caches.
constexpr std::size_t operand_count = std::size_t{1} << 16;
constexpr int least_exponent = -20, greatest_exponent = 20;
constexpr int precision = 53;

using Operation = a_real (*)(a_real, a_real);
using PeerOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

struct Row {
  const char* name;
  Operation korvex;
  PeerOperation peer;
  mpfr_rnd_t rounding;
  double largest_ratio;  // KORVEX time / peer time
};

constexpr double ratio_for_add_and_multiply = 0.3, ratio_for_divide = 0.5;

const std::array rows{
    Row{"r_addn", r_addn, mpfr_add, MPFR_RNDN, ratio_for_add_and_multiply},
    Row{"r_addd", r_addd, mpfr_add, MPFR_RNDD, ratio_for_add_and_multiply},
    Row{"r_muln", r_muln, mpfr_mul, MPFR_RNDN, ratio_for_add_and_multiply},
    Row{"r_mulu", r_mulu, mpfr_mul, MPFR_RNDU, ratio_for_add_and_multiply},
    Row{"r_divn", r_divn, mpfr_div, MPFR_RNDN, ratio_for_divide},
    Row{"r_divd", r_divd, mpfr_div, MPFR_RNDD, ratio_for_divide},
};

// ±m * 2^e with a random 53-bit m in [1, 2) and e from least_exponent to greatest_exponent.
std::vector<a_real> draw_operands(std::mt19937_64& random) {
  constexpr int fraction_width = 52, bias = 1023;
  std::uniform_int_distribution<int> exponent(least_exponent, greatest_exponent);
  std::vector<a_real> operands(operand_count);
  for (a_real& x : operands) {
    const uint64_t sign = random() & uint64_t{1} << 63;
    const uint64_t fraction = random() & ((uint64_t{1} << fraction_width) - 1);
    const auto field = static_cast<uint64_t>(exponent(random) + bias);
    x = std::bit_cast<a_real>(sign | field << fraction_width | fraction);
  }
  return operands;
}

// The same numbers in MPFR's own form, which is how a user of MPFR keeps them.
struct PeerNumbers {
  std::vector<mpfr_t> numbers;

  explicit PeerNumbers(const std::vector<a_real>& values) : numbers(values.size()) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      mpfr_init2(numbers[i], precision);
      mpfr_set_d(numbers[i], values[i], MPFR_RNDN);  // exact at 53 bits
    }
  }
  explicit PeerNumbers(std::size_t count) : numbers(count) {
    for (mpfr_t& x : numbers) mpfr_init2(x, precision);
  }
  ~PeerNumbers() {
    for (mpfr_t& x : numbers) mpfr_clear(x);
  }
  PeerNumbers(const PeerNumbers&) = delete;
  PeerNumbers& operator=(const PeerNumbers&) = delete;
};

struct Work {
  std::vector<a_real> a, b, results;
  PeerNumbers peer_a, peer_b, peer_results;

  explicit Work(std::mt19937_64& random)
      : a(draw_operands(random)),
        b(draw_operands(random)),
        results(operand_count),
        peer_a(a),
        peer_b(b),
        peer_results(operand_count) {}
};

void run_korvex(const Row& row, Work& work) {
  for (std::size_t i = 0; i < operand_count; ++i)
    work.results[i] = row.korvex(work.a[i], work.b[i]);
}

void run_peer(const Row& row, Work& work) {
  for (std::size_t i = 0; i < operand_count; ++i)
    row.peer(work.peer_results.numbers[i], work.peer_a.numbers[i], work.peer_b.numbers[i],
             row.rounding);
}

// The first operand pair on which the two sides differ, or none.
bool agree(const Row& row, Work& work) {
  run_korvex(row, work);
  run_peer(row, work);
  for (std::size_t i = 0; i < operand_count; ++i) {
    const a_real peer = mpfr_get_d(work.peer_results.numbers[i], MPFR_RNDN);
    if (std::bit_cast<uint64_t>(peer) != std::bit_cast<uint64_t>(work.results[i])) {
      std::fprintf(stderr, "%s(%a, %a): KORVEX gives %a, MPFR %a\n", row.name, work.a[i], work.b[i],
                   work.results[i], peer);
      return false;
    }
  }
  return true;
}

// Keeps Google Benchmark's report, and the time of one operation of each run by its name.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;

  Collector() : ConsoleReporter(OO_Tabular) {}

  // The least of the repetitions, which the other work on the machine disturbed least.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      const double time = seconds * 1e9 / operand_count;
      const auto [known, added] = nanoseconds.try_emplace(run.run_name.function_name, time);
      if (!added) known->second = std::min(known->second, time);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::mt19937_64 random(20261229);
  Work work(random);
  for (const Row& row : rows)
    if (!agree(row, work)) return 1;

  for (const Row& row : rows) {
    benchmark::RegisterBenchmark((std::string(row.name) + "/KORVEX").c_str(),
                                 [&row, &work](benchmark::State& state) {
                                   for (auto _ : state) run_korvex(row, work);
                                   benchmark::DoNotOptimize(work.results.data());
                                 });
    benchmark::RegisterBenchmark((std::string(row.name) + "/MPFR").c_str(),
                                 [&row, &work](benchmark::State& state) {
                                   for (auto _ : state) run_peer(row, work);
                                 });
  }
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  for (const Row& row : rows) {
    const std::string name = row.name;
    std::printf("row %s MPFR-53 %.2f %.2f %.2f\n", row.name,
                collector.nanoseconds[name + "/KORVEX"], collector.nanoseconds[name + "/MPFR"],
                row.largest_ratio);
  }
  return 0;
}
