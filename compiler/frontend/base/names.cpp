#include "compiler/frontend/base/names.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace korc {
namespace {

struct Entry {
  std::string text;
  Sym code;
};

std::deque<Entry> storage;    // a deque, so that a text stays where it is
std::vector<Entry*> entries;  // by index, which a vector finds faster than a deque does

Entry& nameentry(Name name) { return *entries[static_cast<size_t>(name)]; }

void nameappend(Entry entry) { entries.push_back(&storage.emplace_back(std::move(entry))); }

// The text of Name::None. Outside nametext, which is asked for nearly every name written, so that
// it is not checked for being made at each call.
const std::string no_text;

// The names by text: open addressing with linear probing in a table whose size is a power of two,
// kept at most half full. A slot holds a name, or None when it is free.
std::vector<Name> slots(std::size_t{1} << 12, Name::None);
std::size_t slots_used = 0;

std::size_t text_hash(std::string_view text) {
  constexpr std::uint64_t offset_basis = 14695981039346656037U;  // 64-bit FNV-1a
  constexpr std::uint64_t prime = 1099511628211U;
  std::uint64_t hash = offset_basis;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * prime;
  return static_cast<std::size_t>(hash);
}

// Whether the name is spelled so. Names are short, and a loop compares them faster than a call.
bool spelled(const std::string& name, std::string_view text) {
  if (name.size() != text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (name[i] != text[i]) return false;
  return true;
}

// The slot that holds the text, or the free slot where it belongs.
Name& slot_for(std::string_view text) {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t index = text_hash(text) & mask;; index = (index + 1) & mask) {
    Name& slot = slots[index];
    if (slot == Name::None || spelled(nameentry(slot).text, text)) return slot;
  }
}

void grow_slots() {
  std::vector<Name> old(slots.size() * 2, Name::None);
  old.swap(slots);
  for (const Name name : old)
    if (name != Name::None) slot_for(nameentry(name).text) = name;
}

// Enters a new name; a text that is there already keeps its first name.
Name nameinsert(std::string_view text, Sym code) {
  const auto name = static_cast<Name>(entries.size());
  nameappend({std::string(text), code});
  Name& slot = slot_for(text);
  if (slot == Name::None) {
    slot = name;
    if (2 * ++slots_used > slots.size()) grow_slots();
  }
  return name;
}

// Whether the symbol is written as a word that the table must recognise.
bool is_word(const Symbol& row) {
  const bool in_capitals =
      row.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == row.name.npos;
  return in_capitals && row.code != Sym::SizedString;
}

}  // namespace

void nameinit() {
  // Each symbol takes the index of its code, which is what nameof relies on.
  for (const Symbol& row : attribute::symbols) {
    if (is_word(row)) {
      nameinsert(row.name, row.code);
    } else {
      nameappend({std::string(row.name), row.code});
    }
  }
  // USE clauses are read with their case kept.
  nameinsert("Global", Sym::Global);
  nameinsert("global", Sym::Global);
}

Name namelookup(std::string_view text) {
  const Name known = slot_for(text);
  return known != Name::None ? known : nameinsert(text, Sym::cIdent);
}

Sym namecode(Name name) { return name == Name::None ? Sym::Unknown : nameentry(name).code; }

void namesetcode(Name name, Sym code) {
  if (name != Name::None) nameentry(name).code = code;
}

const std::string& nametext(Name name) {
  return name == Name::None ? no_text : nameentry(name).text;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace korc
