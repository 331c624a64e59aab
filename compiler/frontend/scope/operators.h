// The operator table: the meanings of operator symbols, of ":=" and of named operators.
#pragma once

#include "compiler/frontend/scope/overloads.h"
#include "compiler/frontend/tree/entries.h"

namespace korc {

// Declares the operators that C itself has, on INTEGER, REAL and BOOLEAN.
void opinit();

// Enters a copy of `meaning` in the block and returns it. If the block has the operator for these
// types already, that entry is returned: defined if it was FORWARD, and otherwise with a report.
oprec* opdeclare(blkrec* block, const oprec& meaning);

// The visible meaning that fits the operand types best, or null. `left` has no type for a monadic
// operator. A tie is reported at the position.
oprec* opfind(Sym code, Name name, const Operand& left, const Operand& right, Matching matching,
              Position position);

// The operator's name or symbol.
std::string_view optext(const oprec* op);

}  // namespace korc
