// Sets of 0..255. A result may be one of the operands.
#include <algorithm>
#include <cstdarg>
#include <functional>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

namespace rts {
namespace {

// A value outside 0..255 changes when narrowed to a byte: 256 becomes 0 and -1 becomes 255.
bool is_element(a_intg value) { return value == a_byte(value); }
// Does no check of its own; callers must have passed the element through is_element, or the write
// may land outside the set.
void insert(s_etof set, a_intg element) { set[element / 8] |= s_bit(element); }

// Each result byte depends only on the operand bytes at the same position, which is why target may
// be a or b.
a_byte* combine(const char* routine, s_etof target, const s_etof a, const s_etof b,
                auto operation) {
  const Frame frame(routine);
  std::transform(a, a + s_SIZE, b, target, operation);
  return target;
}

// The complement is computed as an int; returning a_byte drops the extra high bits.
a_byte without(a_byte a, a_byte b) { return a & ~b; }

}  // namespace

extern "C" {

a_byte* s_zero(s_etof result) {
  const Frame frame("s_zero");
  std::fill_n(result, s_SIZE, 0);
  return result;
}

// Each '1' in the pattern takes one argument, an element, and each '2' takes two, the ends of a
// range. Pattern "12" with 3, 5, 7 gives 3, 5, 6, 7. The arguments must match the pattern, as
// nothing else tells their number.
a_byte* s_cons(s_etof result, const char* pattern, ...) {
  const Frame frame("s_cons");
  std::fill_n(result, s_SIZE, 0);
  std::va_list elements;
  va_start(elements, pattern);
  for (; *pattern; ++pattern) {
    if (*pattern == '1') {
      s_ins1(result, va_arg(elements, a_intg));
    } else if (*pattern == '2') {
      // Read in a statement of its own, because the order in which call arguments are evaluated is
      // not fixed.
      const a_intg first = va_arg(elements, a_intg);
      s_ins2(result, first, va_arg(elements, a_intg));
    }
  }
  va_end(elements);
  return result;
}

void s_ins1(s_etof set, a_intg element) {
  const Frame frame("s_ins1");
  if (!is_element(element)) return raise(Trap::Index, {element});
  insert(set, element);
}

// A range from above its end has no elements, as in Pascal, whatever its bounds are.
void s_ins2(s_etof set, a_intg first, a_intg last) {
  const Frame frame("s_ins2");
  // Has to precede the bounds check, so that 300..200 is empty and raises no trap.
  if (last < first) return;
  if (!is_element(first) || !is_element(last)) return raise(Trap::Index, {first, last});
  // The counter is an a_intg so that it can pass 255 and end the loop.
  for (a_intg element = first; element <= last; ++element) insert(set, element);
}

a_byte* s_add(s_etof result, const s_etof a, const s_etof b) {
  return combine("s_add", result, a, b, std::bit_or<a_byte>());
}
a_byte* s_sub(s_etof result, const s_etof a, const s_etof b) {
  return combine("s_sub", result, a, b, without);
}
a_byte* s_mul(s_etof result, const s_etof a, const s_etof b) {
  return combine("s_mul", result, a, b, std::bit_and<a_byte>());
}

a_bool s_etin_general(a_intg element, const s_etof set) {
  const Frame frame("s_etin");
  if (is_element(element)) return (set[element / 8] & s_bit(element)) != 0;
  raise(Trap::Index, {element});
  return false;
}

a_bool s_eteq(const s_etof a, const s_etof b) { return std::equal(a, a + s_SIZE, b); }
a_bool s_etne(const s_etof a, const s_etof b) { return !s_eteq(a, b); }

// Tests for a subset: no byte of a may have a bit that b lacks. Of two sets that each have an
// element of their own, neither is s_etle the other.
a_bool s_etle(const s_etof a, const s_etof b) {
  return std::equal(a, a + s_SIZE, b, [](a_byte x, a_byte y) { return without(x, y) == 0; });
}
a_bool s_etlt(const s_etof a, const s_etof b) { return s_etle(a, b) && s_etne(a, b); }
a_bool s_etge(const s_etof a, const s_etof b) { return s_etle(b, a); }
a_bool s_etgt(const s_etof a, const s_etof b) { return s_etlt(b, a); }

}  // extern "C"
}  // namespace rts
