// The lexer: turns the source, with its include files, into symbols.
#pragma once

#include <string>
#include <string_view>

#include "compiler/frontend/base/symbols.h"

namespace korc {

struct Token {
  Sym code;               // cIdent for every word; the name table knows the reserved ones
  std::string_view text;  // of a word or a literal; valid until the next symbol is read
};

// Reads the source, or ends the process when it is missing.
void srcopen(const std::string& path);

// Lets go of the source and of the include file.
void srcclose();

// The next symbol. It sets the current position.
Token scansym();

// While on, words keep the case of their letters. Otherwise they are read in capitals.
void keepcase(bool on);

}  // namespace korc
