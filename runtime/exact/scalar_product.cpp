// SCALP: the dot product of two static arrays, accumulated exactly and rounded once.
#include "runtime/core/trace.h"
#include "runtime/k24rts.i"

namespace rts {
namespace {

// An accumulator that lives as long as the routine.
struct LocalSum {
  d_accu block{};
  // Points into the object itself, so a copied LocalSum would still add to the original's block.
  d_otpr sum = &block;
};

}  // namespace

extern "C" a_real r_scps(const a_real* x, const a_real* y, a_intg count, a_intg direction) {
  const Frame frame("r_scps");
  LocalSum total;
  // With x = {1e300, 1, -1e300} and y all ones this gives 1, where rounding after each step would
  // give 0. A count of zero or less adds nothing.
  for (a_intg i = 0; i < count; ++i) d_padd(&total.sum, x[i], y[i]);
  // Only the sign of direction matters: -1 rounds down, 0 to nearest, 1 up.
  return (direction < 0 ? d_stad : direction > 0 ? d_stau : d_stan)(total.sum);
}

extern "C" a_cmpx c_scps(const a_cmpx* x, const a_cmpx* y, a_intg count, a_intg direction) {
  const Frame frame("c_scps");
  LocalSum re, im;
  for (a_intg i = 0; i < count; ++i) c_padd(&re.sum, &im.sum, x[i], y[i]);
  // The real and the imaginary part are each rounded once, in the same direction.
  return (direction < 0 ? c_stad : direction > 0 ? c_stau : c_stan)(re.sum, im.sum);
}

// The direction is ignored because an enclosure fixes it: i_ista rounds the lower sum down and the
// upper one up.
extern "C" a_intv i_scps(const a_intv* x, const a_intv* y, a_intg count, a_intg /*direction*/) {
  const Frame frame("i_scps");
  LocalSum inf, sup;
  for (a_intg i = 0; i < count; ++i) i_padd(&inf.sum, &sup.sum, x[i], y[i]);
  return i_ista(inf.sum, sup.sum);
}

extern "C" a_cinv z_scps(const a_cinv* x, const a_cinv* y, a_intg count, a_intg /*direction*/) {
  const Frame frame("z_scps");
  LocalSum re_inf, im_inf, re_sup, im_sup;
  for (a_intg i = 0; i < count; ++i)
    z_padd(&re_inf.sum, &im_inf.sum, &re_sup.sum, &im_sup.sum, x[i], y[i]);
  // Both lower sums come before both upper ones; z_zsta pairs the first with the third and the
  // second with the fourth.
  return z_zsta(re_inf.sum, im_inf.sum, re_sup.sum, im_sup.sum);
}

}  // namespace rts
