// The parser's view of the source: one symbol at a time, with its name or its value.
#pragma once

#include <cstdint>
#include <string_view>

#include "compiler/frontend/tree/node.h"

namespace korc {

// The symbol that has been read but not yet parsed. It begins at the current position.
struct Lookahead {
  Sym code = Sym::Unknown;
  Name name = Name::None;      // of a word
  std::int32_t value = 0;      // of an integer or a character
  std::string_view text = {};  // of a word or a literal, until the next symbol is read
};

inline Lookahead lookahead;

// Reads the next symbol. No unit reads its own end, so reaching that is reported, once.
void nextsym();

// The same, where the name of a file or of a C routine is due.
void nextsym_keeping_case();

template <typename... Codes>
bool at(Codes... codes) {
  return ((lookahead.code == codes) || ...);
}

// Whether the symbol is an identifier, predeclared or not.
inline bool idsym() { return symslot(lookahead.code) == Slot::Entry; }

// Reads over the symbol if it is this one.
inline bool accept(Sym code) {
  if (!at(code)) return false;
  nextsym();
  return true;
}

// Reads over the symbol and returns a node for it, which holds a literal's value or a word's name.
binnode* take();

// Reads over an identifier and returns a node for it that holds the entry.
binnode* take(idrec* entry);

}  // namespace korc
