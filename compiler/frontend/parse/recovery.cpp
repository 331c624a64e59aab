// Syntax-error recovery.
#include "compiler/frontend/parse/recovery.h"

#include <optional>
#include <utility>

#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"

namespace korc {
namespace {

Level current_level = Level::Declarations;
// Empty while errors are reported. A level further out than the current one silences everything
// inside it until that level is cleared.
std::optional<Level> settled_level;  // never one inside the current level

bool at_declaration() {
  return at(Sym::Priority, Sym::RealConstantConversion, Sym::Label, Sym::Const, Sym::Type, Sym::Var,
            Sym::Procedure, Sym::Function, Sym::Operator);
}

// Whether the current level can resume at the symbol.
bool at_stop() {
  // Every level stops here, or the loop in skipsyms would not end.
  if (at(Sym::EndOfSource)) return true;
  if (current_level == Level::Declarations) return at_declaration() || at(Sym::Begin);
  if (current_level == Level::Statements) return symhas(lookahead.code, attribute::resumes);
  return symclass(lookahead.code) < Class::Paren;
}

void skipsyms() {
  const bool skips = !at_stop();
  while (!at_stop()) nextsym();
  if (at(Sym::EndOfSource) && current_level == Level::Declarations) compquit(Exit::CannotGoOn);
  if (skips) report(Diag::SymbolsSkipped);
  // At the end of the source no inner level can resume, so the outermost one settles and the open
  // constructs unwind silently.
  settled_level = at(Sym::EndOfSource) ? Level::Declarations : current_level;
}

// Takes the symbol for a misspelling of the expected one.
void substitute(Sym expected) { lookahead.code = expected; }

void recover_semicolon() {
  if (current_level == Level::Declarations) {
    // An identifier may well begin the next declaration, so only the semicolon is assumed and
    // nothing is skipped.
    if (!idsym()) skipsyms();
  } else if (!at_statement() && !at_declaration() && !at(Sym::EndOfSource)) {
    substitute(Sym::Semicolon);
  }
}

binnode* placeholder(IdKind kind) {
  idrec* entry = idnew(namelookup("bad_id"), kind);
  entry->type = standard.fallback;
  entry->bin = binnewid(Sym::cIdent, entry);
  return entry->bin;
}

}  // namespace

RecoveryLevel::RecoveryLevel(Level level) : outer_(std::exchange(current_level, level)) {}

RecoveryLevel::~RecoveryLevel() {
  // Must precede the restoring of the level, because stopclear compares with the current one. A
  // settlement further out survives.
  stopclear();
  current_level = outer_;
}

bool teststop() { return settled_level.has_value(); }

void stopclear() {
  if (settled_level == current_level) settled_level.reset();
}

void skiptostop(Sym expected) {
  if (expected == Sym::Semicolon) {
    recover_semicolon();
  } else if (expected == Sym::End && at_declaration()) {
    // The END is assumed and the symbol kept. Settling this far out closes the open statements
    // without complaints, up to the declaration.
    settled_level = Level::Declarations;
  } else if ((expected == Sym::Do || expected == Sym::Then) && at_standard_procedure()) {
    // In IF a WRITELN(b) the THEN is assumed: WRITELN can only begin a statement, so it is left
    // for the statement level.
    settled_level = Level::Statements;
  } else if (current_level == Level::Expression && !at_stop()) {
    // The wrong symbol now passes for the expected one, and the caller reads over it as usual.
    substitute(expected);
  } else {
    skipsyms();
  }
}

void syntax_error(Diag number) {
  if (teststop()) return;
  report(number);
  // The expressions of a statement mend themselves, losing as little as they can.
  if (current_level != Level::Expression) skipsyms();
}

bool expectsym(Sym code) {
  if (!at(code) && !teststop()) {
    report(Diag::SymbolExpected, symname(code));
    skiptostop(code);
  }
  // Tested again, since recovery may have substituted the symbol or skipped to it. Once a level
  // has settled, a mismatch gives false without a report, and nothing is read.
  return at(code);
}

bool expectid() {
  if (!idsym()) syntax_error(Diag::IdentifierExpected);
  return idsym();
}

bool require(Sym code) { return expectsym(code) && accept(code); }

bool at_statement() {
  return idsym() || at(Sym::cIcon) || symhas(lookahead.code, attribute::statement);
}

bool at_standard_procedure() {
  return at(Sym::Reset, Sym::Rewrite, Sym::Get, Sym::Put, Sym::Read, Sym::Readln, Sym::Write,
            Sym::Writeln, Sym::Pack, Sym::Unpack, Sym::New, Sym::Dispose);
}

binnode* bad_operand() { return placeholder(IdKind::Unknown); }
binnode* bad_type() { return placeholder(IdKind::Type); }

}  // namespace korc
