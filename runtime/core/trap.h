// Traps: how the library reports an error or an IEEE exception.
//
//   raise(Trap::Invalid | Trap::Maskable, {Message::OppositeInfinities, a, b, result(&sum)});
#pragma once

#include <initializer_list>
#include <span>
#include <variant>

#include "runtime/core/messages.h"
#include "runtime/k24rts.i"

namespace rts {

// A trap code: one class and any of the flags. A class alone asks for the full report, after
// which the program stops unless the class is Generic.
enum class Trap : a_btyp {
  Generic = 0x0000,
  Invalid = 0x0100,
  DivisionByZero = 0x0a00,
  Overflow = 0x0b00,
  Underflow = 0x0c00,
  Inexact = 0x0d00,
  Allocation = 0x0e00,
  File = 0x1000,
  TooLong = 0x1100,
  Argument = 0x1200,
  Index = 0x1300,

  Maskable = 0x01,  // an IEEE exception: it sets the sticky flag of its class
  Silent = 0x04,
  Dump = 0x08,  // show the operands
  Stop = 0x10,
  TraceBack = 0x20,
  Explain = 0x40,  // write the messages; of the report, add only what the other flags ask for
  Continue = 0x80,
};

constexpr Trap operator|(Trap a, Trap b) { return Trap(a_btyp(a) | a_btyp(b)); }
constexpr bool has(Trap code, Trap flag) { return (a_btyp(code) & a_btyp(flag)) != 0; }
constexpr Trap class_of(Trap code) { return Trap(a_btyp(code) & ~a_btyp{0xff}); }

// The raiser's result variable. A trap of an IEEE class stores its default result there.
struct Result {
  a_real* variable;
};
inline Result result(a_real* variable) { return {variable}; }

// A number of any length that e_trap may be given: (-1)^negative * words * 2^exponent, the most
// significant word first.
struct Multiword {
  a_byte flags;  // zero, negative
  a_intg exponent;
  a_intg length;
  const a_btyp* words;
};
inline constexpr a_byte multiword_zero = 0x01, multiword_negative = 0x02;

// Names the operand that follows it by a message in place of its type.
struct Label {
  Message message;
};

// What a report shows. Messages come first, then operands, and the result last.
using Item = std::variant<Message, a_char, a_real, const d_otpr*, a_intg, const char*, Result,
                          const Multiword*, Label>;
using Items = std::span<const Item>;

// Sets the sticky flag, stores the default result and calls the trap handler.
[[gnu::cold, gnu::noinline]] void raise(Trap code, std::initializer_list<Item> items = {});

// The standard handler: writes the report and ends the program if the trap calls for that.
void report_trap(Trap code, Items items);

// The handler in force. When it returns, the routine that raised the trap goes on.
extern void (*trap_handler)(Trap code, Items items);

}  // namespace rts
