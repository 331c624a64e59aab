// What a trap does: it sets flags and default results, reports, and as a rule stops the program.
#include "runtime/core/trap.h"

#include <bit>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/core/console.h"
#include "runtime/core/dump.h"
#include "runtime/core/flags.h"
#include "runtime/core/trace.h"

namespace rts {
namespace {

constexpr std::uint64_t sign_bit = 0x8000'0000'0000'0000;
constexpr std::uint64_t infinity_bits = 0x7ff0'0000'0000'0000;
constexpr std::uint64_t default_nan_bits = 0x7ff0'0000'0000'0100;

// A default result: the bits of the old result that are kept, and those that are then set.
struct DefaultResult {
  std::uint64_t kept = ~std::uint64_t{0}, set = 0;
};

struct TrapClass {
  Trap key;
  std::optional<Message> message = {};
  std::optional<Exception> exception = {};
  DefaultResult result = {};
};

constexpr DefaultResult signed_infinity{sign_bit, infinity_bits};
constexpr TrapClass trap_classes[] = {
    {Trap::Generic},
    {Trap::Invalid, Message::InvalidOperation, Exception::Invalid, {0, default_nan_bits}},
    {Trap::DivisionByZero, Message::DivisionByZero, Exception::DivisionByZero, signed_infinity},
    {Trap::Overflow, Message::Overflow, Exception::Overflow, signed_infinity},
    {Trap::Underflow, Message::Underflow, Exception::Underflow, {sign_bit, 0}},
    {Trap::Inexact, Message::Inexact, Exception::Inexact},
    {Trap::Allocation, Message::AllocationFailed},
    {Trap::File, Message::FileError},
    {Trap::TooLong, Message::TooLong},
    {Trap::Argument, Message::BadArgument},
    {Trap::Index, Message::OutOfRange},
};

const TrapClass* find_class(Trap code) {
  for (const TrapClass& kind : trap_classes)
    if (kind.key == class_of(code)) return &kind;
  return nullptr;
}

void store_default(DefaultResult rule, a_real* variable) {
  *variable =
      std::bit_cast<a_real>((std::bit_cast<std::uint64_t>(*variable) & rule.kept) | rule.set);
}

void handle(Trap code, Items items) {
  if (const TrapClass* kind = find_class(code)) {
    if (kind->exception && has(code, Trap::Maskable)) set_raised(*kind->exception);
    for (const Item& item : items)
      if (const auto* target = std::get_if<Result>(&item))
        store_default(kind->result, target->variable);
  }
  trap_handler(code, items);
}

// Adds the flags for what the raiser has left open.
Trap with_defaults(Trap code) {
  if (!has(code, Trap::Explain)) code = code | Trap::Explain | Trap::TraceBack | Trap::Dump;
  if (has(code, Trap::Stop | Trap::Continue)) return code;
  return code | (class_of(code) == Trap::Generic ? Trap::Continue : Trap::Stop);
}

// An IEEE exception that is disabled and lets the program go on is not put into words.
bool is_masked(const TrapClass& kind, Trap code) {
  return kind.exception && has(code, Trap::Maskable) && !enabled(*kind.exception) &&
         !has(code, Trap::Stop);
}

void write_report(const TrapClass& kind, Trap code, Items items) {
  (has(code, Trap::TraceBack) ? e_back : e_bmsg)(error_output());
  const bool masked = is_masked(kind, code);
  if (kind.message && !masked) e_tmsg(*kind.message);
  if (has(code, Trap::Dump) || kind.key == Trap::Generic)
    e_dump(items);
  else if (!masked)
    e_items(items);
}

// The first slot of an item of e_trap. The second is a message number or points to the value.
enum class ItemType {
  Char = 1,
  Real = 2,
  Accumulator = 3,
  Integer = 4,
  Multiword = 5,
  Text = 6,
  Result = 0x100,
  Message = 0x7e00,
};
constexpr a_intg slots_per_item = 2;
constexpr a_intg value_type_bits = 0xff;

// Adds the item that the next two slots hold, preceded by its label if it has one.
void take_item(std::va_list& slots, std::vector<Item>& items) {
  const auto type = va_arg(slots, a_intg);
  if (type == a_intg(ItemType::Message)) return items.push_back(Message(va_arg(slots, a_intg)));
  void* value = va_arg(slots, void*);
  const a_intg label = type & a_intg(ItemType::Message);
  if (type & a_intg(ItemType::Result)) {
    if ((type & value_type_bits) == a_intg(ItemType::Real))
      items.push_back(result(static_cast<a_real*>(value)));
    return;
  }
  if (label != 0) items.push_back(Label{Message(label)});
  switch (ItemType(type & value_type_bits)) {
    case ItemType::Char: return items.push_back(*static_cast<a_char*>(value));
    case ItemType::Real: return items.push_back(*static_cast<a_real*>(value));
    case ItemType::Accumulator: return items.push_back(static_cast<d_otpr*>(value));
    case ItemType::Integer: return items.push_back(*static_cast<a_intg*>(value));
    case ItemType::Multiword: return items.push_back(static_cast<Multiword*>(value));
    case ItemType::Text: return items.push_back(static_cast<char*>(value));
    default:
      if (label != 0) items.pop_back();  // an operand of no known type is not shown
  }
}

}  // namespace

void (*trap_handler)(Trap code, Items items) = report_trap;

void raise(Trap code, std::initializer_list<Item> items) { handle(code, items); }

void report_trap(Trap code, Items items) {
  const TrapClass* kind = find_class(code);
  if (!kind) {
    e_back(error_output());
    std::fprintf(error_output(),
                 "%se_trap : No active exception handler found for error code %08x\n",
                 report_prefix, a_btyp(code));
    return;
  }
  code = with_defaults(code);
  if (!has(code, Trap::Silent)) write_report(*kind, code, items);
  if (!has(code, Trap::Stop)) return;
  e_tmsg(Message::ProgramStopped);
  std::exit(EXIT_FAILURE);
}

extern "C" a_intg e_trap(a_btyp code, a_intg count, ...) {
  std::vector<Item> items;
  std::va_list slots;
  va_start(slots, count);
  for (; count >= slots_per_item; count -= slots_per_item) take_item(slots, items);
  va_end(slots);
  handle(Trap(code), items);
  return 0;
}

}  // namespace rts
