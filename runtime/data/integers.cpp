// The checked operations on integers and pointers. Their common cases are inline in k24rts.i.
#include <cstdlib>
#include <limits>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

namespace rts {

extern "C" a_intg a_abs_general(a_intg a) {
  const Frame frame("a_abs_");
  // The least integer has no positive counterpart in a_intg, so it must not reach std::abs.
  if (a != std::numeric_limits<a_intg>::min()) return std::abs(a);
  raise(Trap::Overflow, {Message::IntegerOverflow, a});
  return 0;
}

// The least integer divided by -1 wraps around, as its negation does.
extern "C" a_intg a_div_general(a_intg a, a_intg b) {
  const Frame frame("a_div_");
  // Dividing as long keeps the quotient of the least integer and -1 representable; the conversion
  // back then wraps it.
  if (b != 0) return a_intg(long{a} / b);
  raise(Trap::DivisionByZero, {a, b});
  return 0;
}

extern "C" a_intg a_mod_general(a_intg a, a_intg b) {
  const Frame frame("a_mod_");
  // Gives a result from 0 to b - 1 for negative a too: for -7 and 3, the remainder -1 plus 3 is 2.
  // The sum is a long because it could overflow a_intg.
  if (b > 0) return a_intg((long{a % b} + b) % b);
  raise(Trap::Argument, {Message::ModulusNotPositive, a, b});
  return 0;
}

extern "C" a_char a_chr_general(a_intg code) {
  const Frame frame("a_chr_");
  // A code that a_char cannot hold is changed by the conversion and so compares unequal.
  if (code == a_char(code)) return a_char(code);
  raise(Trap::Index, {Message::NoSuchCharacter, code});
  return 0;
}

extern "C" a_intg a_ixch_general(a_intg index, a_intg lower, a_intg upper) {
  const Frame frame("a_ixch");
  if (lower <= index && index <= upper) return a_intg(long{index} - lower);
  raise(Trap::Index, {index, lower, upper});
  // No valid index gives -1, since offsets start at 0.
  return -1;
}

extern "C" void a_nilc_general(a_VOID pointer) {
  const Frame frame("a_nilc");
  if (!pointer) raise(Trap::Argument, {Message::NilPointer});
}

extern "C" a_VOID a_new_(size_t size) {
  const Frame frame("a_new_");
  // A size of 0 still asks for one byte, so that null means failure only.
  a_VOID block = std::calloc(1, size > 0 ? size : 1);
  if (!block) raise(Trap::Allocation, {Message::NoRoomForVariable});
  return block;
}

}  // namespace rts
