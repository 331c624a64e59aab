// The scanner step: from the lexer's tokens to symbols and to the leaves of the tree.
#include "compiler/frontend/parse/scanner.h"

#include <charconv>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/lex/lexer.h"

namespace korc {
namespace {

std::int32_t integer_value(std::string_view digits) {
  std::int32_t value = 0;
  // Digits beyond 2147483647 leave the value at 0, so parsing goes on with 0 after the report.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
    report(Diag::IntegerTooLarge);
  return value;
}

// An identifier falls to the default and loses its name, so it needs the take() that is given an
// entry.
binnode* leaf() {
  switch (symslot(lookahead.code)) {
    case Slot::Value: return binnewvalue(lookahead.value, lookahead.code);
    case Slot::Text: return binnewtext(lookahead.text, lookahead.code);
    case Slot::Name: return binnewsym(lookahead.name, lookahead.code);
    default: return binnew(lookahead.code);
  }
}

}  // namespace

void nextsym() {
  if (at(Sym::EndOfSource)) return;
  const Token token = scansym();
  lookahead = {.code = token.code, .text = token.text};
  if (at(Sym::cIdent)) {
    lookahead.name = namelookup(token.text);
    // Words arrive as cIdent; the name's own code tells keywords and predeclared identifiers
    // apart.
    lookahead.code = namecode(lookahead.name);
  } else if (at(Sym::cIcon)) {
    lookahead.value = integer_value(token.text);
  } else if (at(Sym::cCcon)) {
    // Without the cast, byte 233 could become -23 where char is signed.
    lookahead.value = static_cast<unsigned char>(token.text[0]);
  } else if (at(Sym::EndOfSource)) {
    report(Diag::UnexpectedEndOfSource);
  }
}

void nextsym_keeping_case() {
  // Must be called while the preceding symbol is still the lookahead, since case matters during
  // scanning.
  keepcase(true);
  nextsym();
  keepcase(false);
}

binnode* take() {
  // The node is built first because nextsym() overwrites the lookahead.
  binnode* node = leaf();
  nextsym();
  return node;
}

binnode* take(idrec* entry) {
  binnode* node = binnewid(lookahead.code, entry);
  nextsym();
  return node;
}

}  // namespace korc
