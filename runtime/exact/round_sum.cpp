// The one rounding at the end of an exact sum: to a REAL, a complex number or an enclosure.
//
// The same accumulator may be given for several bounds, so none is released before all are rounded.
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/exact/blocks.h"
#include "runtime/exact/digits.h"

namespace rts::accumulator {
namespace {

// The signs of IEEE 754: zeros of one sign keep it, and all else is -0 only when rounding down.
Bits signed_zero(a_btyp flags, Round direction) {
  return Bits::zero(direction == Round::Down ? (flags & not_only_plus_zeros) != 0
                                             : (flags & not_only_minus_zeros) == 0);
}

[[gnu::noinline]] a_real round_general(d_otpr sum, Round direction) {
  constexpr const char* routines[] = {"d_stad", "d_stan", "d_stau"};
  const Frame frame(routines[static_cast<int>(direction)]);
  if (sum->flags & not_a_number) return Bits{Bits::infinity_word | sum->payload}.real();
  if (sum->flags & special) return Bits::infinity(sum->flags & minus_infinity).real();
  if (sum->begin == 0) return signed_zero(sum->flags, direction).real();
  const Rounded rounded = round_and_pack(d_lead(*sum), direction);
  if (rounded.trap) raise(Trap(rounded.trap) | Trap::Maskable, {&sum});
  return rounded.value;
}

// Whether the sum rounds well within the normal range, with no trap, trace line or release.
inline bool is_routine(const d_accu& sum) {
  const bool in_range =
      sum.begin > word_of(Bits::max_exponent) && sum.begin < word_of(Bits::min_exponent);
  return (in_range || sum.begin == 0) && !(sum.flags & (special | temporary)) && unobserved();
}

[[gnu::always_inline]] inline a_real round_routine(const d_accu& sum, Round direction) {
  if (sum.begin == 0) return signed_zero(sum.flags, direction).real();
  return round_unobserved(d_lead(sum), direction);
}

template <Round direction>
a_real to_real(d_otpr sum) {
  if (is_routine(*sum)) return round_routine(*sum, direction);
  const a_real value = round_general(sum, direction);
  release_temporaries({sum});
  return value;
}

a_cmpx to_complex(const char* routine, d_otpr re, d_otpr im, Round direction) {
  const Frame frame(routine);
  const a_cmpx value{round_general(re, direction), round_general(im, direction)};
  release_temporaries({re, im});
  return value;
}

a_intv enclose(d_otpr inf, d_otpr sup) {
  return {round_general(inf, Round::Down), round_general(sup, Round::Up)};
}

}  // namespace

extern "C" {

a_real d_stad(d_otpr sum) { return to_real<Round::Down>(sum); }
a_real d_stan(d_otpr sum) { return to_real<Round::Nearest>(sum); }
a_real d_stau(d_otpr sum) { return to_real<Round::Up>(sum); }

a_cmpx c_stad(d_otpr re, d_otpr im) { return to_complex("c_stad", re, im, Round::Down); }
a_cmpx c_stan(d_otpr re, d_otpr im) { return to_complex("c_stan", re, im, Round::Nearest); }
a_cmpx c_stau(d_otpr re, d_otpr im) { return to_complex("c_stau", re, im, Round::Up); }

a_intv i_ista(d_otpr inf, d_otpr sup) {
  if (is_routine(*inf) && is_routine(*sup))
    return {round_routine(*inf, Round::Down), round_routine(*sup, Round::Up)};
  const Frame frame("i_ista");
  const a_intv value = enclose(inf, sup);
  release_temporaries({inf, sup});
  return value;
}

a_cinv z_zsta(d_otpr re_inf, d_otpr im_inf, d_otpr re_sup, d_otpr im_sup) {
  const Frame frame("z_zsta");
  const a_cinv value{enclose(re_inf, re_sup), enclose(im_inf, im_sup)};
  release_temporaries({re_inf, im_inf, re_sup, im_sup});
  return value;
}

}  // extern "C"
}  // namespace rts::accumulator
