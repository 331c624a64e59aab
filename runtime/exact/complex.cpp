// Exact sums of complex numbers, complex intervals and their products.
//
// The real and the imaginary part are sums of their own. No interval occurs twice in either part of
// a product, so the bounds of a complex interval sum are attained.
#include "runtime/core/trace.h"
#include "runtime/exact/accumulate.h"

namespace rts::accumulator {
namespace {

constexpr Sign Plus = Sign::Plus, Minus = Sign::Minus;

constexpr Sign operator-(Sign sign) { return sign == Plus ? Minus : Plus; }

// One part of a complex sum.
struct RealSum {
  d_otpr* sum;

  void add(Sign sign, a_real x) const { (sign == Plus ? d_radd : d_rsub)(sum, x); }
  void add(Sign sign, a_real x, a_real y) const { (sign == Plus ? d_padd : d_psub)(sum, x, y); }
};

// One part of a complex interval sum.
struct IntervalSum {
  d_otpr *inf, *sup;

  void add(Sign sign, a_intv x) const { (sign == Plus ? i_iadd : i_isub)(inf, sup, x); }
  void add(Sign sign, a_real x, a_intv y) const {
    (sign == Plus ? i_riad : i_risb)(inf, sup, x, y);
  }
  void add(Sign sign, a_intv x, a_intv y) const {
    (sign == Plus ? i_padd : i_psub)(inf, sup, x, y);
  }
};

template <class Number>
concept Complex = requires(Number x) {
  x.IM;
};

template <class Part>
struct ComplexSum {
  Part re, im;

  void add(const char* routine, Sign sign, Complex auto x) const {
    const Frame frame(routine);
    re.add(sign, x.RE);
    im.add(sign, x.IM);
  }

  template <class X, class Y>
  void add(const char* routine, Sign sign, X x, Y y) const {
    const Frame frame(routine);
    if constexpr (!Complex<X>) {
      re.add(sign, x, y.RE);
      im.add(sign, x, y.IM);
    } else if constexpr (!Complex<Y>) {
      re.add(sign, x.RE, y);
      im.add(sign, x.IM, y);
    } else {
      re.add(sign, x.RE, y.RE);
      re.add(-sign, x.IM, y.IM);
      im.add(sign, x.RE, y.IM);
      im.add(sign, x.IM, y.RE);
    }
  }
};

}  // namespace

// The accumulators as the routines receive them, and as one sum.
#define C_PARTS d_otpr *re, d_otpr *im
#define C_SUM (ComplexSum<RealSum>{{re}, {im}})
#define Z_PARTS d_otpr *re_inf, d_otpr *im_inf, d_otpr *re_sup, d_otpr *im_sup
#define Z_SUM (ComplexSum<IntervalSum>{{re_inf, re_sup}, {im_inf, im_sup}})

extern "C" {

void c_cadd(C_PARTS, a_cmpx x) { C_SUM.add("c_cadd", Plus, x); }
void c_csub(C_PARTS, a_cmpx x) { C_SUM.add("c_csub", Minus, x); }
void c_rcad(C_PARTS, a_real x, a_cmpx y) { C_SUM.add("c_rcad", Plus, x, y); }
void c_rcsb(C_PARTS, a_real x, a_cmpx y) { C_SUM.add("c_rcsb", Minus, x, y); }
void c_padd(C_PARTS, a_cmpx x, a_cmpx y) { C_SUM.add("c_padd", Plus, x, y); }
void c_psub(C_PARTS, a_cmpx x, a_cmpx y) { C_SUM.add("c_psub", Minus, x, y); }

void z_zadd(Z_PARTS, a_cinv x) { Z_SUM.add("z_zadd", Plus, x); }
void z_zsub(Z_PARTS, a_cinv x) { Z_SUM.add("z_zsub", Minus, x); }
void z_rzad(Z_PARTS, a_real x, a_cinv y) { Z_SUM.add("z_rzad", Plus, x, y); }
void z_rzsb(Z_PARTS, a_real x, a_cinv y) { Z_SUM.add("z_rzsb", Minus, x, y); }
void z_ciad(Z_PARTS, a_cmpx x, a_intv y) { Z_SUM.add("z_ciad", Plus, x, y); }
void z_cisb(Z_PARTS, a_cmpx x, a_intv y) { Z_SUM.add("z_cisb", Minus, x, y); }
void z_czad(Z_PARTS, a_cmpx x, a_cinv y) { Z_SUM.add("z_czad", Plus, x, y); }
void z_czsb(Z_PARTS, a_cmpx x, a_cinv y) { Z_SUM.add("z_czsb", Minus, x, y); }
void z_izad(Z_PARTS, a_intv x, a_cinv y) { Z_SUM.add("z_izad", Plus, x, y); }
void z_izsb(Z_PARTS, a_intv x, a_cinv y) { Z_SUM.add("z_izsb", Minus, x, y); }
void z_padd(Z_PARTS, a_cinv x, a_cinv y) { Z_SUM.add("z_padd", Plus, x, y); }
void z_psub(Z_PARTS, a_cinv x, a_cinv y) { Z_SUM.add("z_psub", Minus, x, y); }

}  // extern "C"
}  // namespace rts::accumulator
