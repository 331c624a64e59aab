// The parser of statement sequences, and of the smaller kinds of statement.
#include "compiler/frontend/parse/statements.h"

#include <vector>

#include "compiler/frontend/parse/labels.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

void boolcheck(binnode* type) {
  if (!is_standard(type, Sym::Boolean) && !is_fallback(type)) report(Diag::ConditionNotBoolean);
}

// The value of a condition is used up before any statement that it controls, and so those may use
// its auxiliary variables again.
binnode* condition(Sequel sequel) {
  const AuxiliaryScope auxiliaries;
  const Typed value = typed_expression(sequel);
  boolcheck(value.type);
  return value.node;
}

// Reports and parses an ELSE or an UNTIL that belongs to nothing.
void unmatched_clause() {
  const bool is_else = at(Sym::Else);
  report(Diag::UnmatchedKeyword, symname(is_else ? Sym::If : Sym::Repeat));
  nextsym();
  if (is_else) {
    statement();
  } else {
    condition(Sequel::Anything);
    pendingtake();
  }
}

void separator() {
  if (at(Sym::Semicolon, Sym::End, Sym::Else, Sym::Until, Sym::EndOfSource) || teststop()) return;
  report(Diag::MissingSemicolon);
  skiptostop(Sym::Semicolon);
}

// statseq = statement { ";" statement }
// It stops before its closer, END or UNTIL, and has reported it if that is missing.
binnode* statseq(Sym closer) {
  std::vector<binnode*> statements;
  for (stopclear(); !at(closer) && !teststop(); stopclear()) {
    if (accept(Sym::Semicolon)) continue;
    if (at_statement()) {
      if (binnode* next = statement()) statements.push_back(next);
      separator();
    } else if (at(Sym::Else, Sym::Until)) {
      unmatched_clause();
      separator();
    } else if (ends_with(closer)) {
      break;
    }
  }
  return binlist(Sym::Semicolon, statements);
}

// compound_statement = BEGIN statseq END
binnode* compound_statement() {
  nextsym();
  binnode* statements = statseq(Sym::End);
  accept(Sym::End);
  return statements;
}

// if_statement = IF condition THEN statement [ ELSE statement ]
binnode* if_statement() {
  binnode* node = take();
  binlside(node, condition(Sequel::ThenOrDo));
  binnode* pending = pendingtake();
  require(Sym::Then);
  binnode* branches = statement();
  if (at(Sym::Else)) {
    binnode* both = take();
    binlside(both, branches);
    binappend(both, statement());
    branches = both;
  }
  binappend(node, branches);
  return splicebefore(pending, node);
}

// while_statement = WHILE condition DO statement
binnode* while_statement() {
  binnode* node = take();
  binnode* test = condition(Sequel::ThenOrDo);
  binlside(node, splicebefore(pendingtake(), test));
  require(Sym::Do);
  binappend(node, statement());
  return node;
}

// repeat_statement = REPEAT statseq UNTIL condition
binnode* repeat_statement() {
  binnode* node = take();
  binnode* body = statseq(Sym::Until);
  binappend(node, accept(Sym::Until) ? condition(Sequel::Anything) : bad_operand());
  binnode* pending = pendingtake();
  binlside(node, pending ? splicebefore(body, pending) : body);
  return node;
}

// goto_statement = GOTO label
binnode* goto_statement() {
  binnode* node = take();
  return binappend(node, jump_target()) ? node : nullptr;
}

// labelled_statement = label ":" statement
binnode* labelled_statement() {
  binnode* label = place_label();
  require(Sym::Colon);
  binnode* labelled = statement();
  if (!label) return labelled;
  const AtPosition there(binpos(label));
  return binjoin(Sym::Colon, label, labelled);
}

// simple_statement = designator ":=" expression | call
binnode* simple_statement() {
  binnode* first = untyped_expression();
  if (!at(Sym::Assign)) return call_statement(first);
  binnode* assignment = take();
  binlside(assignment, first);
  binappend(assignment, untyped_expression());
  assignment = exprtype(assignment, Context::Target).node;
  return splicebefore(pendingtake(), assignment);
}

// Whether the symbol is READ, READLN, WRITE or WRITELN, and no variable has taken that name.
bool at_read_or_write() {
  return at(Sym::Read, Sym::Readln, Sym::Write, Sym::Writeln) &&
         !is_variable(idfind(lookahead.name));
}

binnode* statement_by_first_symbol() {
  switch (lookahead.code) {
    case Sym::cIcon: return labelled_statement();
    case Sym::Begin: return compound_statement();
    case Sym::If: return if_statement();
    case Sym::Case: return case_statement();
    case Sym::While: return while_statement();
    case Sym::Repeat: return repeat_statement();
    case Sym::For: return for_statement();
    case Sym::With: return with_statement();
    case Sym::Goto: return goto_statement();
    default:
      if (at_read_or_write()) return rwstatement();
      return idsym() ? simple_statement() : nullptr;
  }
}

}  // namespace

binnode* statement_part() {
  const RecoveryLevel level(Level::Statements);
  binnode* statements = statseq(Sym::End);
  check_jumps();
  return statements;
}

// statement = [ labelled_statement | simple_statement | rwstatement | goto_statement
//             | compound_statement | if_statement | case_statement | while_statement
//             | repeat_statement | for_statement | with_statement ]
binnode* statement() {
  check_stack();
  const AuxiliaryScope auxiliaries;
  stopclear();
  return statement_by_first_symbol();
}

binnode* untyped_expression(Sequel sequel) {
  if (teststop()) return bad_operand();
  const RecoveryLevel level(Level::Expression);
  return syntax(sequel);
}

Typed typed_expression(Sequel sequel) {
  return exprtype(untyped_expression(sequel), Context::Value);
}

binnode* splicebefore(binnode* pending, binnode* statement) {
  if (!pending) return statement;
  const AtPosition there(binpos(statement));
  return binjoin(Sym::Semicolon, pending, statement);
}

binnode* call_statement(binnode* call) {
  const Position position = binpos(call);
  const Typed typed = exprtype(call, Context::Statement);
  binnode* pending = pendingtake();
  if (typed.type == standard.no_type) return splicebefore(pending, typed.node);
  if (!is_fallback(typed.type)) report(Diag::ValueAsStatement, position);
  return nullptr;
}

bool ends_with(Sym closer) {
  if (expectsym(closer)) return true;
  stopclear();
  return teststop() || at(Sym::End);
}

}  // namespace korc
