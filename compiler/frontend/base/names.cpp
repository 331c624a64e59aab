#include "compiler/frontend/base/names.h"

#include <deque>
#include <unordered_map>

namespace korc {
namespace {

struct Entry {
  std::string text;
  Sym code;
};

std::deque<Entry> entries;  // by index; a deque, because the map below refers to the texts
std::unordered_map<std::string_view, Name> by_text;

Entry& nameentry(Name name) { return entries[static_cast<size_t>(name)]; }

Name nameinsert(std::string_view text, Sym code) {
  const auto name = static_cast<Name>(entries.size());
  by_text.emplace(entries.emplace_back(Entry{std::string(text), code}).text, name);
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
      entries.push_back({std::string(row.name), row.code});
    }
  }
  // USE clauses are read with their case kept.
  nameinsert("Global", Sym::Global);
  nameinsert("global", Sym::Global);
}

Name namelookup(std::string_view text) {
  const auto known = by_text.find(text);
  return known != by_text.end() ? known->second : nameinsert(text, Sym::cIdent);
}

Sym namecode(Name name) { return name == Name::None ? Sym::Unknown : nameentry(name).code; }

void namesetcode(Name name, Sym code) {
  if (name != Name::None) nameentry(name).code = code;
}

const std::string& nametext(Name name) {
  static const std::string none;
  return name == Name::None ? none : nameentry(name).text;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace korc
