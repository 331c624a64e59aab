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

void write_words(std::FILE* stream, const a_btyp* words, a_btyp count) {
  for (a_btyp word = 0; word < count; ++word) {
    if (word % words_per_line == 0) std::fprintf(stream, "\n%s   ", report_prefix);
    std::fprintf(stream, "%08x ", words[word]);
  }
}

void write_digits(std::FILE* stream, const d_accu& sum) {
  std::fprintf(stream, "sign='%c' begin=%-2u end=%-2u ", sum.sign ? '-' : '+', sum.begin, sum.end);
  write_words(stream, sum.digit + (sum.begin - accumulator::first_digit_word),
              sum.end - sum.begin + 1);
}

void write_multiword(std::FILE* stream, const Multiword& number) {
  if (number.flags & multiword_zero) return std::fputs("0", stream), void();
  std::fprintf(stream, "sign='%c' exp=%-10d len=%-10d ",
               number.flags & multiword_negative ? '-' : '+', number.exponent, number.length);
  write_words(stream, number.words, number.length > 0 ? number.length : 0);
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

// Writes the value of an operand, after its type unless it is labelled.
void write_operand(std::FILE* stream, const Item& item, bool labelled) {
  constexpr int type_width = 7;  // the field of a type's name, "char   " to "string "
  const auto type = [&](const char* name) {
    if (!labelled) std::fprintf(stream, "%-*s: ", type_width, name);
  };
  if (const auto* c = std::get_if<a_char>(&item)) {
    type("char");
    std::fprintf(stream, "0x%02x   '%c'", *c, *c);
  } else if (const auto* x = std::get_if<a_real>(&item)) {
    type("real");
    std::fprintf(stream, "0x%016" PRIx64, std::bit_cast<std::uint64_t>(*x));
  } else if (const auto* sum = std::get_if<const d_otpr*>(&item)) {
    type("dot");
    write_accumulator(stream, **sum ? ***sum : d_accu{});
  } else if (const auto* i = std::get_if<a_intg>(&item)) {
    type("int");
    std::fprintf(stream, "0x%08x   %10d", a_btyp(*i), *i);
  } else if (const auto* number = std::get_if<const Multiword*>(&item)) {
    type("multi");
    write_multiword(stream, **number);
  } else {
    type("string");
    std::fprintf(stream, "'%s'", std::get<const char*>(item));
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
  const Label* label = nullptr;  // of the operand that comes next
  for (const Item& item : items) {
    if (std::holds_alternative<Result>(item)) return;
    if (const auto* message = std::get_if<Message>(&item)) {
      e_tmsg(*message);
      continue;
    }
    if (const auto* next_label = std::get_if<Label>(&item)) {
      label = next_label;
      continue;
    }
    ++position;
    std::fputs(report_prefix, stream);
    if (label)
      e_tmsg(label->message);
    else
      std::fprintf(stream, "%d.        ", position);
    write_operand(stream, item, label != nullptr);
    std::fputc('\n', stream);
    label = nullptr;
  }
}

}  // namespace rts
