// Interval, complex and complex interval sums. The judge knows no sign cases: it forms every
// product of bounds in MPFR and takes the least and the greatest.
#include <algorithm>

#include "tests/runtime/exact/sums.h"
#include "tests/runtime/traps.h"

namespace test {
namespace {

// Judges the accumulator routines for intervals, complex numbers and complex intervals by exact
// arithmetic on rectangles. In the random tests the factors become Boxes, whose operators work out
// the expected sum while the fixture's call passes the same factors to the routine under test. The
// fixture holds four accumulators, one for each bound of each part; check clears them, adds one
// random term, subtracts another, and compares first their digits and then their rounded values
// with the Box. The scalar product routines are compared after rounding only, and the last two
// tests give infinite and NaN bounds to accumulators of their own.
struct Range {
  Exact inf, sup;

  bool operator==(const Range&) const = default;
  Range operator+(const Range& y) const { return {inf + y.inf, sup + y.sup}; }
  // The bounds cross over: [1, 2] - [3, 5] runs from 1 - 5 = -4 to 2 - 3 = -1.
  Range operator-(const Range& y) const { return {inf - y.sup, sup - y.inf}; }
  Range operator*(const Range& y) const {
    // Given a list, std::minmax returns its pair by value, so the bounds outlive the four
    // temporary products. For [-1, 2] times [3, 4] these are -3, -4, 6 and 8, which gives [-4, 8].
    const auto [least, greatest] =
        std::minmax({inf * y.inf, inf * y.sup, sup * y.inf, sup * y.sup});
    return {least, greatest};
  }
};

// Every kind of operand is a rectangle in the complex plane.
struct Box {
  Range re, im;

  bool operator==(const Box&) const = default;
  Box operator+(const Box& y) const { return {re + y.re, im + y.im}; }
  Box operator-(const Box& y) const { return {re - y.re, im - y.im}; }
  Box operator*(const Box& y) const { return {re * y.re - im * y.im, re * y.im + im * y.re}; }

  // Down for lower and up for upper keeps the exact box enclosed; a point stays a point only if
  // both modes are the same.
  Box rounded(mpfr_rnd_t lower, mpfr_rnd_t upper) const {
    return {{re.inf.rounded(lower), re.sup.rounded(upper)},
            {im.inf.rounded(lower), im.sup.rounded(upper)}};
  }
  friend std::ostream& operator<<(std::ostream& stream, const Box& x) {
    return stream << x.re.inf << " to " << x.re.sup << ", " << x.im.inf << " to " << x.im.sup;
  }
};

Box box(a_cinv x) { return {{x.RE.INF, x.RE.SUP}, {x.IM.INF, x.IM.SUP}}; }
Box box(a_intv x) { return box(a_cinv{x, {}}); }
// A point has each part as both of its bounds, so the interval operators above reduce to exact
// complex arithmetic.
Box box(a_cmpx x) { return box(a_cinv{{x.RE, x.RE}, {x.IM, x.IM}}); }
Box box(a_real x) { return box(a_intv{x, x}); }

class Enclosure : public testing::Test {
 protected:
  Enclosure() { x_setmask(0); }

  // Zeros are frequent, and magnitudes so close that rival products differ in their last bits only.
  void draw(a_real& x) {
    const int kind = operands_.between(0, 7);
    // Multiplying by 0 keeps the sign of a finite operand, so a negative one gives -0.0. Kinds 2
    // to 7 spread evenly over the fields 1022, 1023 and 1024.
    x = kind == 0   ? operands_.any() * 0
        : kind == 1 ? operands_.any()
                    : operands_.with_field(1022 + kind % 3);
  }
  void draw(a_intv& x) {
    draw(x.INF);
    draw(x.SUP);
    // Range's operators rely on INF <= SUP, which two independent draws do not give.
    if (x.INF > x.SUP) std::swap(x.INF, x.SUP);
  }
  // Recurses by overload: the parts of a complex number are reals, those of a complex interval are
  // intervals.
  void draw(auto& x) {
    draw(x.RE);
    draw(x.IM);
  }

  void call(auto routine, auto... factors) {
    d_otpr *re_inf = &re_inf_.block, *im_inf = &im_inf_.block;
    d_otpr *re_sup = &re_sup_.block, *im_sup = &im_sup_.block;
    // The number of accumulators is tested before the factor types, because z_ciad and z_czad also
    // take an a_cmpx but need all four.
    if constexpr (!requires { routine(re_inf, re_sup, factors...); }) {
      routine(re_inf, im_inf, re_sup, im_sup, factors...);
    } else if constexpr ((std::same_as<decltype(factors), a_cmpx> || ...)) {
      // A complex routine fills one pair of accumulators, so it runs once for each pair; the lower
      // and upper bounds then agree, as they do in the Box of a point.
      routine(re_inf, im_inf, factors...);
      routine(re_sup, im_sup, factors...);
    } else {
      routine(re_inf, re_sup, factors...);
    }
  }

  // Adds and subtracts random terms, each the product of factors of the given types.
  template <class... Factors>
  void check(const char* name, auto add, auto subtract, Factors... factors) {
    for (int trial = 0; trial < 600; ++trial) {
      // The accumulators serve every trial and must start empty. The factors passed in count for
      // their types only, since draw overwrites them before each use.
      for (Sum* sum : {&re_inf_, &im_inf_, &re_sup_, &im_sup_}) d_clr(&sum->block);
      (draw(factors), ...);
      call(add, factors...);
      Box exact = (box(factors) * ...);
      (draw(factors), ...);
      call(subtract, factors...);
      exact = exact - (box(factors) * ...);
      const Box held{{value_of(*re_inf_.block), value_of(*re_sup_.block)},
                     {value_of(*im_inf_.block), value_of(*im_sup_.block)}};
      ASSERT_EQ(held, exact) << name << ", trial " << trial;
      // z_zsta takes both lower accumulators before both upper ones, whereas a Box pairs the two
      // bounds of each part.
      ASSERT_EQ(box(z_zsta(re_inf_.block, im_inf_.block, re_sup_.block, im_sup_.block)),
                exact.rounded(MPFR_RNDD, MPFR_RNDU));
    }
  }

  // Compares a SCALP routine with the exact dot product, in all three directions.
  template <class Number>
  void check_scalar_product(Number (*routine)(const Number*, const Number*, a_intg, a_intg),
                            bool outward) {
    for (int trial = 0; trial < 100; ++trial) {
      Number x[3], y[3];
      Box exact;
      for (int i = 0; i < 3; ++i) {
        draw(x[i]);
        draw(y[i]);
        exact = exact + box(x[i]) * box(y[i]);
      }
      // The expected mode follows the sign of the direction, hence -5 rather than -1. Interval
      // results ignore it and are rounded outward each time.
      for (const auto& [direction, mode] :
           {std::pair{-5, MPFR_RNDD}, {0, MPFR_RNDN}, {1, MPFR_RNDU}})
        ASSERT_EQ(box(routine(x, y, 3, direction)),
                  outward ? exact.rounded(MPFR_RNDD, MPFR_RNDU) : exact.rounded(mode, mode));
    }
  }

 private:
  Operands operands_;
  Sum re_inf_, im_inf_, re_sup_, im_sup_;
};

TEST_F(Enclosure, IntervalSumsHoldTheExactBounds) {
  check("i_iadd", i_iadd, i_isub, a_intv{});
  check("i_riad", i_riad, i_risb, a_real{}, a_intv{});
  check("i_padd", i_padd, i_psub, a_intv{}, a_intv{});
}

TEST_F(Enclosure, ComplexSumsAreExact) {
  check("c_cadd", c_cadd, c_csub, a_cmpx{});
  check("c_rcad", c_rcad, c_rcsb, a_real{}, a_cmpx{});
  check("c_padd", c_padd, c_psub, a_cmpx{}, a_cmpx{});
}

TEST_F(Enclosure, ComplexIntervalSumsHoldTheExactBounds) {
  check("z_zadd", z_zadd, z_zsub, a_cinv{});
  check("z_rzad", z_rzad, z_rzsb, a_real{}, a_cinv{});
  check("z_ciad", z_ciad, z_cisb, a_cmpx{}, a_intv{});
  check("z_czad", z_czad, z_czsb, a_cmpx{}, a_cinv{});
  check("z_izad", z_izad, z_izsb, a_intv{}, a_cinv{});
  check("z_padd", z_padd, z_psub, a_cinv{}, a_cinv{});
}

TEST_F(Enclosure, ScalarProductsAreRoundedOnce) {
  check_scalar_product(r_scps, false);
  check_scalar_product(c_scps, false);
  check_scalar_product(i_scps, true);
  check_scalar_product(z_scps, true);
}

TEST_F(Enclosure, AnInfiniteBoundTrapsAndOutweighsEveryFiniteProduct) {
  Sum inf, sup;
  EXPECT_EQ(traps_of([&] {
              i_padd(&inf.block, &sup.block, {-largest, infinity}, {-0x1p-9, 4});
            }),
            Traps(2, {rts::Trap::Invalid | rts::Trap::Maskable, rts::Message::InfiniteOperand}));
  // Infinity times -0x1p-9 gives the lower bound and infinity times 4 the upper. The rival
  // -largest * 4 lies beyond the range of a double, but is still finite.
  EXPECT_EQ(box(i_ista(inf.block, sup.block)), box(a_intv{-infinity, infinity}));
}

// r_sign takes a NaN for a zero, and the products that the signs choose then leave the NaN out of
// one bound or of both.
TEST_F(Enclosure, ANanBoundMakesBothBoundsNans) {
  constexpr a_intv across{-3, 4}, above{2, 5};
  const struct {
    a_intv x, y;
  } cases[] = {
      {{quiet_nan, 2}, across},
      {{-1, quiet_nan}, above},
      {above, {-3, quiet_nan}},
      {across, {quiet_nan, 1}},
  };
  using rts::Message, rts::Trap;
  // The order counts, and the list is the same wherever the NaN stands.
  const Traps expected = {{Trap::Generic, Message::OutOfRange},
                          {Trap::Invalid | Trap::Maskable, Message::QuietNan},
                          {Trap::Invalid | Trap::Maskable, Message::QuietNan}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Sum inf, sup;
    EXPECT_EQ(traps_of([&] { i_padd(&inf.block, &sup.block, c.x, c.y); }), expected);
    const a_intv sum = i_ista(inf.block, sup.block);
    // An ordinary comparison would fail here, as a NaN is unequal even to itself.
    EXPECT_SAME(sum.INF, quiet_nan);
    EXPECT_SAME(sum.SUP, quiet_nan);
  }
}

}  // namespace
}  // namespace test
