// Shows the items of a trap. Values appear bit for bit, so that a report converts nothing.
#include "runtime/core/dump.h"

#include <bit>
#include <cinttypes>
#include <cstdint>

#include "runtime/core/accumulator_layout.h"
#include "runtime/core/console.h"

namespace rts {
namespace {

constexpr a_btyp words_per_line = 8;

void write_digits(std::FILE* stream, const d_accu& sum) {
  std::fprintf(stream, "sign='%c' begin=%-2u end=%-2u ", sum.sign ? '-' : '+', sum.begin, sum.end);
  for (a_btyp word = sum.begin; word <= sum.end; ++word) {
    if ((word - sum.begin) % words_per_line == 0) std::fprintf(stream, "\n%s   ", report_prefix);
    std::fprintf(stream, "%08x ", sum.digit[word - accumulator::first_digit_word]);
  }
}

void write_accumulator(std::FILE* stream, const d_accu& sum) {
  if (sum.flags & accumulator::not_a_number)
    std::fprintf(stream, "qNaN = %08x", sum.payload);
  else if (sum.flags & accumulator::plus_infinity)
    std::fputs("+infinity", stream);
  else if (sum.flags & accumulator::minus_infinity)
    std::fputs("-infinity", stream);
  else if (sum.begin == 0)
    std::fputs("0", stream);
  else
    write_digits(stream, sum);
}

void write_operand(std::FILE* stream, const Item& item) {
  if (const auto* c = std::get_if<a_char>(&item)) {
    std::fprintf(stream, "char   : 0x%02x   '%c'", *c, *c);
  } else if (const auto* x = std::get_if<a_real>(&item)) {
    std::fprintf(stream, "real   : 0x%016" PRIx64, std::bit_cast<std::uint64_t>(*x));
  } else if (const auto* sum = std::get_if<const d_otpr*>(&item)) {
    std::fputs("dot    : ", stream);
    write_accumulator(stream, **sum ? ***sum : d_accu{});
  } else if (const auto* i = std::get_if<a_intg>(&item)) {
    std::fprintf(stream, "int    : 0x%08x   %10d", a_btyp(*i), *i);
  } else {
    std::fprintf(stream, "string : '%s'", std::get<const char*>(item));
  }
}

}  // namespace

void e_items(Items items) {
  for (const Item& item : items) {
    if (!std::holds_alternative<Message>(item)) return;
    e_tmsg(std::get<Message>(item));
  }
}

void e_dump(Items items) {
  std::FILE* stream = error_output();
  int position = 0;
  for (const Item& item : items) {
    if (std::holds_alternative<Result>(item)) return;
    if (const auto* message = std::get_if<Message>(&item)) {
      e_tmsg(*message);
    } else {
      std::fprintf(stream, "%s%d.        ", report_prefix, ++position);
      write_operand(stream, item);
      std::fputc('\n', stream);
    }
  }
}

}  // namespace rts
