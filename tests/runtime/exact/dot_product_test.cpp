// d_pdot and d_mdot against d_padd and d_psub called for each product in turn: the same block bit
// for bit, the same traps with the same block at each, and the same "-tr" lines.
#include <cstring>
#include <utility>
#include <vector>

#include "runtime/core/accumulator_layout.h"
#include "tests/runtime/exact/sums.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

bool same_block(const d_accu& a, const d_accu& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A trap by its code, and the accumulator as the trap found it.
struct Seen {
  rts::Trap code;
  d_accu block;

  bool operator==(const Seen& other) const {
    return code == other.code && same_block(block, other.block);
  }
};

// Notes each trap with the watched accumulator, and lets the program go on.
class TrapWatch {
 public:
  explicit TrapWatch(const d_accu& block) {
    watched_ = &block;
    seen_.clear();
  }
  ~TrapWatch() { rts::trap_handler = previous_; }
  TrapWatch(const TrapWatch&) = delete;
  TrapWatch& operator=(const TrapWatch&) = delete;

  std::vector<Seen> take() { return std::exchange(seen_, {}); }

 private:
  static void note(rts::Trap code, rts::Items) { seen_.push_back({code, *watched_}); }

  static inline const d_accu* watched_;
  static inline std::vector<Seen> seen_;
  decltype(rts::trap_handler) previous_ = std::exchange(rts::trap_handler, note);
};

// A sum of products: factors laid out with the strides, and the accumulator it starts from.
struct Case {
  std::vector<double> start;  // products start[0] * start[1] + ...
  int doublings = 0;          // then the start is added to itself so many times
  std::vector<double> x, y;   // count * |stride| elements each, or one for a stride of 0
  int x_stride = 1, y_stride = 1, count = 0;
  bool minus = false;
};

// Where product i takes its factor: a negative stride runs back from the end of the array.
ptrdiff_t place(int i, int stride, int count) {
  return (stride < 0 ? ptrdiff_t{-stride} * (count - 1) : 0) + ptrdiff_t{i} * stride;
}

struct Outcome {
  Sum sum;
  std::vector<Seen> traps;
  std::string trace;
};

void run(const Case& c, bool whole, bool tracing, Outcome& outcome) {
  d_otpr& block = outcome.sum.block;
  for (size_t i = 0; i + 1 < c.start.size(); i += 2) d_padd(&block, c.start[i], c.start[i + 1]);
  for (int i = 0; i < c.doublings; ++i) d_dadd(&block, block);
  const double* x = c.x.data() + (c.count > 0 ? place(0, c.x_stride, c.count) : 0);
  const double* y = c.y.data() + (c.count > 0 ? place(0, c.y_stride, c.count) : 0);
  const auto action = [&] {
    TrapWatch watch(*block);
    if (whole) {
      (c.minus ? d_mdot : d_pdot)(&block, x, c.x_stride, y, c.y_stride, c.count);
    } else {
      for (int i = 0; i < c.count; ++i)
        (c.minus ? d_psub : d_padd)(&block, x[i * c.x_stride], y[i * c.y_stride]);
    }
    outcome.traps = watch.take();
  };
  if (tracing)
    outcome.trace = trace_of(action);
  else
    action();
}

void check(const Case& c, const std::string& name) {
  for (const bool tracing : {false, true}) {
    SCOPED_TRACE(name + (tracing ? ", tracing" : ""));
    Outcome single, whole;
    run(c, false, tracing, single);
    run(c, true, tracing, whole);
    ASSERT_TRUE(same_block(*whole.sum.block, *single.sum.block));
    ASSERT_EQ(whole.traps.size(), single.traps.size());
    ASSERT_TRUE(whole.traps == single.traps);
    ASSERT_EQ(whole.trace, single.trace);
  }
}

// Random factors: from the whole range or close to a centre, with products that cancel.
Case random_case(Operands& operands, int count) {
  Case c;
  c.count = count;
  c.minus = operands.between(0, 1);
  c.x_stride = operands.between(-3, 3);
  c.y_stride = operands.between(1, 2);
  const int centre = operands.between(1, 2046), spread = operands.between(0, 60);
  const bool clustered = operands.between(0, 1);
  const auto draw = [&] {
    return clustered ? operands.with_field(centre + operands.between(-spread, spread))
                     : operands.any();
  };
  std::vector<double> xs(count), ys(count);
  for (int i = 0; i < count; ++i) {
    xs[i] = draw();
    ys[i] = draw();
    if (i > 0 && operands.between(0, 3) == 0) {  // undoes an earlier product
      const int earlier = operands.between(0, i - 1);
      xs[i] = -xs[earlier];
      ys[i] = ys[earlier];
    }
  }
  const auto lay_out = [&](const std::vector<double>& factors, int stride) {
    if (stride == 0) return std::vector<double>{factors.empty() ? 1.0 : factors[0]};
    std::vector<double> laid(std::max(1, count * std::abs(stride)), 0.5);
    for (int i = 0; i < count; ++i) laid[place(i, stride, count)] = factors[i];
    return laid;
  };
  c.x = lay_out(xs, c.x_stride);
  c.y = lay_out(ys, c.y_stride);
  if (operands.between(0, 2) == 0) c.start = {draw(), draw(), draw(), draw()};
  return c;
}

TEST(DotProduct, AddsRandomSumsAsTheSingleProductsDo) {
  Operands operands;
  for (int trial = 0; trial < 600; ++trial) {
    const int count = trial < 40 ? trial % 3 : operands.between(2, 80);
    ASSERT_NO_FATAL_FAILURE(check(random_case(operands, count), "trial " + std::to_string(trial)));
  }
}

// Sums whose carries run far, that change sign, that cancel exactly, or that span the whole range.
TEST(DotProduct, CarriesAndChangesSignAsTheSingleProductsDo) {
  const Case cases[] = {
      {{}, 0, {-0x1p31, -0x1p31}, {1, 1}, 1, 1, 2},
      {{}, 0, std::vector(8, -0x1p29), std::vector(8, 1.0), 1, 1, 8},
      {{}, 0, std::vector(8, 0x1p29), std::vector(8, 1.0), 1, 1, 8},
      {{}, 0, std::vector(24, -0x1p29), std::vector(24, 1.0), 1, 1, 24},
      {{}, 0, {0x1p31, 0x1p31, 0x1p-33}, {0x1p-64, 0x1p-64, -0x1p-31}, 1, 1, 3},
      {{}, 0, {-0x1p31, -0x1p31, 0x1p1000}, {0x1p40, 0x1p40, 0x1p-968}, 1, 1, 3},
      {{}, 0, {3, -3, 0x1p-1022}, {0x1p-1000, 0x1p-1000, -0x1p-1022}, 1, 1, 3},
      {{}, 0, {largest, least_normal, -largest}, {largest, least_normal, largest}, 1, 1, 3},
      {{1, 1}, 0, {-1, 0x1p-60, -0x1p-70}, {1, 1, 1}, 1, 1, 3},
      {{1, -0x1p-50}, 0, {1, -0x1p-50}, {1, 1}, 1, 1, 2, true},
      {{0x1p500, 0x1p500}, 0, {0x1p500}, {-0x1p500}, 0, 0, 3},
  };
  int index = 0;
  for (const Case& c : cases) ASSERT_NO_FATAL_FAILURE(check(c, "case " + std::to_string(index++)));
  // Thousands of products of one weight, whose positive and negative sums each carry far out of
  // 128 bits, and cancel but for the last product.
  Case cancelling{{}, 0, {}, {}, 1, 1, 4001};
  for (int i = 0; i < 4000; ++i) {
    cancelling.x.push_back(i % 2 == 0 ? 0x1.fffffffffffffp500 : -0x1.fffffffffffffp500);
    cancelling.y.push_back(0x1.fffffffffffffp-3);
  }
  cancelling.x.push_back(0x1p-1000);
  cancelling.y.push_back(-3);
  ASSERT_NO_FATAL_FAILURE(check(cancelling, "cancelling"));
  // Products of one weight whose low 64 bits, 2^64 - 2^22 when top-aligned, carry at nearly
  // every addition, in both signs.
  Case low_carrying{{}, 0, {}, {}, 1, 1, 3000};
  for (int i = 0; i < 3000; ++i) {
    low_carrying.x.push_back(i % 3 == 0 ? -0x1.fffffffffffffp0 : 0x1.fffffffffffffp0);
    low_carrying.y.push_back(0x1.0000000000001p0);
  }
  ASSERT_NO_FATAL_FAILURE(check(low_carrying, "low halves carrying"));
  // More products of the largest digits of one weight than 128 bits can hold.
  Case filling{{}, 0, {}, {}, 1, 1, 40000};
  filling.x.assign(filling.count, 0x1.fffffffffffffp0);
  filling.y.assign(filling.count, 0x1.fffffffffffffp3);
  ASSERT_NO_FATAL_FAILURE(check(filling, "one weight filled"));
}

// A special factor at the first, a middle or the last product, and after normal ones that a trap
// must find already in the block.
TEST(DotProduct, TakesSpecialFactorsOneByOne) {
  const double specials[] = {0.0,      -0.0,      least_denormal, -0x1.8p-1060,
                             infinity, -infinity, quiet_nan,      signalling_nan};
  Operands operands;
  for (const double special : specials)
    for (const int position : {0, 5, 11})
      for (const bool second_factor : {false, true}) {
        Case c{{operands.any(), operands.any()}, 0, {}, {}, 1, 1, 12, position == 5};
        for (int i = 0; i < c.count; ++i) {
          c.x.push_back(operands.any());
          c.y.push_back(operands.any());
        }
        (second_factor ? c.y : c.x)[position] = special;
        if (position == 5) c.y[8] = special == 0 ? infinity : 0.0;  // a second unusual product
        ASSERT_NO_FATAL_FAILURE(
            check(c, "special " + std::to_string(special) + " at " + std::to_string(position)));
      }
}

// Sums of thousands of the largest products, which gathered would fill the block; from a block
// that is nearly full, such a sum overflows where the single products do.
TEST(DotProduct, OverflowsAsTheSingleProductsDo) {
  constexpr int count = 8000;
  std::vector<double> large(count, largest), mixed(count, largest);
  for (size_t i = 1; i < mixed.size(); i += 5) mixed[i] = -0x1.fffffffffffffp-1020;
  for (const int doublings : {0, 1, 63, 64})
    for (const bool minus : {false, true}) {
      const Case c{{largest, largest}, doublings, large, mixed, 1, 1, count, minus};
      ASSERT_NO_FATAL_FAILURE(check(c, "doublings " + std::to_string(doublings)));
    }
}

}  // namespace
}  // namespace test
