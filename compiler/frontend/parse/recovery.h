// Demanding a symbol, and finding back into the source when it is not there.
//
// After a syntax error the parser either assumes what was missing or skips to a symbol at which the
// current level can resume. That level has then *settled*: the constructs still open on it end
// without further complaints, until the next declaration or statement begins.
#pragma once

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/parse/scanner.h"

namespace korc {

enum class Level { Declarations, Statements, Expression };

// Enters an inner level for as long as it lives. The parser starts among declarations.
class RecoveryLevel {
 public:
  explicit RecoveryLevel(Level level);
  ~RecoveryLevel();
  RecoveryLevel(const RecoveryLevel&) = delete;
  RecoveryLevel& operator=(const RecoveryLevel&) = delete;

 private:
  Level outer_;
};

// Whether the current level or one around it has settled.
bool teststop();

// Makes the current level take errors seriously again.
void stopclear();

// Goes on after a report that `expected` is missing. Ends the compilation when the source runs out
// in the search for a declaration.
void skiptostop(Sym expected);

// Reports a symbol that is out of place, and recovers.
void syntax_error(Diag number);

// Whether the symbol is this one, or an identifier. If not, they report that and recover.
bool expectsym(Sym code);
bool expectid();

// expectsym, then reading over the symbol.
bool require(Sym code);

// Whether the symbol begins a statement; and whether it names a standard procedure, which can only
// begin one.
bool at_statement();
bool at_standard_procedure();

// Nodes that stand for a missing or wrong operand and type. They pass every further check.
binnode* bad_operand();
binnode* bad_type();

}  // namespace korc
