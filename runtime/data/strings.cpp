// Dynamic strings. One that is declared with a maximum length keeps its storage and cuts longer
// values; any other gets more storage when it needs it.
#include "runtime/data/strings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

namespace rts {
namespace {

// The length, or 0 after a trap if no string can have it.
unsigned short checked_length(long length) {
  if (length >= 0 && std::size_t(length) <= max_string_length) return length;
  raise(Trap::TooLong, {Message::StringTooLong, a_intg(length)});
  return 0;
}

// An empty string with that much room, or with none after a trap.
s_trng with_capacity(unsigned short capacity) {
  s_trng s{};
  s.chars = static_cast<a_char*>(std::calloc(capacity + 1, 1));
  if (s.chars)
    s.capacity = capacity;
  else
    raise(Trap::Allocation, {Message::NoRoomForString});
  return s;
}

// Stores as much of the text as there is room for.
void store(s_trng& s, std::string_view text) {
  s.length = std::min<std::size_t>(text.size(), s.capacity);
  if (s.length > 0) std::memmove(s.chars, text.data(), s.length);
}

bool needs_storage(const s_trng& s, std::size_t length) {
  return s.borrowed || (!s.bounded && s.capacity < length);
}

// Whether a receiver may take the storage over.
bool is_spare(const s_trng& s) { return s.temporary && !s.borrowed; }

// Gives the target the storage and the value of s in place of its own.
void replace(s_trng* target, s_trng s) {
  s_free(target);
  s.bounded = s.temporary = false;
  *target = s;
}

}  // namespace

void assign_text(s_trng* target, std::string_view text) {
  if (!needs_storage(*target, text.size())) return store(*target, text);
  replace(target, temporary_string(text));
}

s_trng temporary_string(std::string_view text) {
  s_trng s = with_capacity(checked_length(text.size()));
  store(s, text);
  s.temporary = true;
  return s;
}

extern "C" {

void s_init(s_trng* s, a_intg maximum) {
  const Frame frame("s_init");
  const unsigned short capacity = checked_length(maximum);
  *s = capacity > 0 ? with_capacity(capacity) : s_trng{};
  s->bounded = s->capacity > 0;
}

void s_free(s_trng* s) {
  if (s->borrowed) return;
  std::free(s->chars);
  s->chars = nullptr;
  s->capacity = s->length = 0;
  s->temporary = false;
}

void s_temp(s_trng* s) { s->temporary = true; }
void s_utmp(s_trng* s) { s->temporary = false; }

void s_vlcp(s_trng* s) {
  const Frame frame("s_vlcp");
  if (!is_spare(*s)) {
    const std::string_view text = text_of(s->chars, s->length);
    *s = with_capacity(s->capacity);
    store(*s, text);
  }
  s->bounded = s->temporary = false;
}

void s_asgn(s_trng* target, s_trng source) {
  const Frame frame("s_asgn");
  if (source.chars == target->chars) source.temporary = false;  // it is the target's own storage
  if (is_spare(source) && needs_storage(*target, source.length)) return replace(target, source);
  assign_text(target, StringArgument(source).text());
}

void s_asta(s_trng* target, const a_char* chars, a_intg count) {
  const Frame frame("s_asta");
  assign_text(target, text_of(chars, count));
}

s_trng s_stat_general(const a_char* chars, a_intg count) {
  const Frame frame("s_stat");
  s_trng s{};
  s.chars = const_cast<a_char*>(chars);
  s.capacity = s.length = checked_length(count);
  s.borrowed = true;
  return s;
}

void s_apad(a_char* target, a_intg size, const a_char* chars, a_intg count) {
  std::fill(std::copy_n(chars, std::min(count, size), target), target + size, ' ');
}

a_char* s_ixcn_general(s_trng s, a_intg index) {
  const Frame frame("s_ixcn");
  if (index >= 1 && index <= s.length) return &s_inxn(s, index);
  raise(Trap::Index, {index, 1, a_intg{s.length}});
  static a_char nowhere;
  return &nowhere;
}

a_intg s_lnth(s_trng s) { return StringArgument(s).text().size(); }

a_intg s_mxln(s_trng s) {
  const StringArgument argument(s);
  return s.bounded ? s.capacity : max_string_length;
}

a_intg s_pos(s_trng part, s_trng s) {
  const StringArgument wanted(part), whole(s);
  const std::size_t offset = whole.text().find(wanted.text());
  return wanted.text().empty() || offset == std::string_view::npos ? 0 : offset + 1;
}

s_trng s_subs(s_trng s, a_intg start, a_intg count) {
  const Frame frame("s_subs");
  const StringArgument whole(s);
  if (start >= 1 && count >= 0)
    return temporary_string(whole.text().substr(std::min<a_intg>(start - 1, s.length), count));
  raise(Trap::Argument, {Message::BadSubstring, start, count});
  return {};
}

a_intg s_ordr(s_trng left, s_trng right) {
  return StringArgument(left).text().compare(StringArgument(right).text());
}

}  // extern "C"
}  // namespace rts
