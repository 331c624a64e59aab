// The expression parser.
#include "compiler/frontend/parse/syntax.h"

#include <vector>

#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

binnode* factor();
binnode* expression(Sequel sequel = Sequel::Anything);

bool at_dyadic_operator() {
  return symhas(lookahead.code, attribute::is_operator) &&
         symclass(lookahead.code) != Class::Monadic;
}

// Whether the symbol can begin an operand, and cannot follow one.
bool at_operand() {
  return symhas(lookahead.code, attribute::literal) || idsym() || is_rounding(lookahead.code) ||
         at(Sym::Nil, Sym::Not, Sym::cMonop, Sym::LeftParen, Sym::LeftBracket);
}

// Ends a list with ")" or "]". The wrong one of the two ends it as well.
void closebracket(Sym closer) {
  if (accept(closer)) return;
  const bool paren = closer == Sym::RightParen;
  if (at(Sym::RightParen, Sym::RightBracket)) {
    syntax_error(paren ? Diag::BracketClosesParen : Diag::ParenClosesBracket);
    if (!teststop()) nextsym();
  } else {
    syntax_error(paren ? Diag::ParenNotClosed : Diag::BracketNotClosed);
  }
}

// list = item { "," item }
binnode* list(binnode* (*item)()) {
  binnode* first = item();
  if (!at(Sym::Comma)) return first;
  binnode* head = take();
  binlside(head, first);
  for (binnode* comma = head;;) {
    binnode* next = item();
    if (!at(Sym::Comma)) {
      binappend(comma, next);
      return head;
    }
    comma = binappend(comma, take());
    binlside(comma, next);
  }
}

// range = bound [ ".." bound ]
binnode* range(binnode* (*bound)()) {
  binnode* first = bound();
  if (!at(Sym::Range)) return first;
  binnode* node = take();
  binlside(node, first);
  binappend(node, bound());
  return node;
}

// argument = expression
binnode* argument() {
  binnode* node = expression();
  if (!at(Sym::Range)) return node;
  syntax_error(Diag::RangeOutsideBrackets);
  while (accept(Sym::Range)) expression();
  return bad_operand();
}

// arguments = "(" argument { "," argument } ")"
binnode* arguments() {
  nextsym();
  binnode* node = list(argument);
  closebracket(Sym::RightParen);
  return node;
}

// parenthesised = "(" expression ")"
binnode* parenthesised() {
  binnode* node = arguments();
  if (binkind(node) != Sym::Comma) return node;
  report(Diag::ListInParens, binpos(node));
  return bad_operand();
}

// index_bound = "*" | expression
binnode* index_bound() {
  if (!at(Sym::Times)) return expression();
  binnode* star = binnew(Sym::WholeDimension);
  nextsym();
  return star;
}

// index = index_bound [ ".." index_bound ]
binnode* index() {
  if (!at(Sym::RightBracket)) return range(index_bound);
  syntax_error(Diag::EmptyIndexList);
  return bad_operand();
}

// indices = "[" index { "," index } "]" { "[" index { "," index } "]" }
binnode* indices() {
  std::vector<binnode*> all;
  while (accept(Sym::LeftBracket)) {
    do all.push_back(index());
    while (accept(Sym::Comma));
    closebracket(Sym::RightBracket);
  }
  return binlist(Sym::Comma, all);
}

// set_constructor = "[" [ range { "," range } ] "]"
binnode* set_constructor() {
  binnode* node = binnew(Sym::RightBracket);
  nextsym();
  if (!at(Sym::RightBracket))
    binappend(node, list([] { return range([] { return expression(); }); }));
  closebracket(Sym::RightBracket);
  return node;
}

// Declares the identifier that has been reported as undeclared, so that this happens only once.
idrec* assume_declared(IdKind kind, binnode* type) {
  idrec* entry = idinsertcur(lookahead.name, kind);
  entry->type = type;
  entry->bin = binnewid(Sym::cIdent, entry);
  return entry;
}

// name = identifier [ arguments ]
binnode* name() {
  idrec* entry = idlookup(lookahead.name);
  if (!entry && at(Sym::cIdent)) {
    report(Diag::Undeclared);
    entry = assume_declared(IdKind::Unknown, standard.fallback);
  }
  binnode* node = take(entry);
  if (at(Sym::LeftParen)) {
    if (binkind(node) == Sym::cIdent) binchange(node, Sym::cRout);
    binappend(node, arguments());
  }
  return node;
}

// summand = "(" expression ")"
binnode* summand() {
  if (!accept(Sym::LeftParen)) {
    syntax_error(Diag::ParenMissing);
    return at_operand() ? factor() : bad_operand();
  }
  binnode* node = syntax();
  require(Sym::RightParen);
  return node;
}

// dot_expression = ( "#" | "#*" | "#<" | "#>" | "##" ) ( number | summand )
binnode* dot_expression() {
  binnode* node = take();
  binappend(node, at(Sym::cIcon, Sym::cRcon) ? take() : summand());
  return node;
}

binnode* sum_variable() {
  if (!expectid()) return bad_operand();
  idrec* entry = idlookup(lookahead.name);
  if (!entry) {
    report(Diag::SumVariableUndeclared);
    entry = assume_declared(IdKind::Var, stdtype(Sym::Integer));
  }
  ordinalcheck(entry->type, current_position);
  return take(entry);
}

// sumloop = FOR identifier ":=" expression ( TO | DOWNTO ) expression SUM summand
binnode* sumloop() {
  binnode* loop = take();
  binnode* variable = sum_variable();
  binnode* start = binlside(loop, binnew(Sym::Assign));
  binlside(start, variable);
  require(Sym::Assign);
  binappend(start, syntax());
  binnode* direction = binappend(loop, binnew(at(Sym::Downto) ? Sym::Downto : Sym::To));
  require(binkind(direction));
  binlside(direction, syntax());
  require(Sym::Sum);
  binappend(direction, summand());
  return loop;
}

// primary = literal | NIL | name | parenthesised | set_constructor | dot_expression | sumloop
binnode* primary() {
  if (idsym()) return name();
  if (symhas(lookahead.code, attribute::literal) || at(Sym::Nil)) return take();
  if (at(Sym::LeftParen)) return parenthesised();
  if (at(Sym::LeftBracket)) return set_constructor();
  if (is_rounding(lookahead.code)) return dot_expression();
  if (at(Sym::For)) return sumloop();
  if (at(Sym::Dot, Sym::Caret)) {
    syntax_error(at(Sym::Dot) ? Diag::MisplacedDot : Diag::NotAVariable);
    if (!teststop()) nextsym();
    return at_operand() ? factor() : bad_operand();
  }
  syntax_error(at(Sym::RightParen) ? Diag::IncompleteParens : Diag::OperandMissing);
  return bad_operand();
}

// selection = "." identifier
binnode* selection(binnode* record) {
  binnode* node = take();
  if (!idsym()) {
    syntax_error(Diag::FieldNameMissing);
    return bad_operand();
  }
  binlside(node, record);
  binappend(node, binnewsym(lookahead.name));
  nextsym();
  return node;
}

binnode* indexing(binnode* array) {
  if (binholds(array, Slot::Entry) && !binright(array)) {
    binchange(array, Sym::cArry);
  } else {
    binnode* node = binnew(Sym::Index);
    binlside(node, array);
    array = node;
  }
  binappend(array, indices());
  return array;
}

binnode* dereference(binnode* pointer) {
  binnode* node = take();
  binlside(node, pointer);
  return node;
}

// designator = primary { selection | indices | "^" }
binnode* designator() {
  binnode* node = primary();
  while (at(Sym::Dot, Sym::Caret, Sym::LeftBracket)) {
    if (!symhas(binkind(node), attribute::variable)) {
      if (at(Sym::LeftBracket)) break;
      syntax_error(at(Sym::Dot) ? Diag::MisplacedDot : Diag::NotAVariable);
      node = bad_operand();
    } else if (at(Sym::Dot)) {
      node = selection(node);
    } else {
      node = at(Sym::Caret) ? dereference(node) : indexing(node);
    }
  }
  return node;
}

// factor = { "+" | "-" | NOT | monadic_name } designator
binnode* factor() {
  check_stack();
  if (at(Sym::Plus, Sym::Minus)) lookahead.code = at(Sym::Plus) ? Sym::UnaryPlus : Sym::UnaryMinus;
  if (symclass(lookahead.code) != Class::Monadic) return designator();
  binnode* node = take();
  binappend(node, factor());
  return node;
}

// Whether a second operand follows the first without an operator. A standard procedure is rather
// the statement after a forgotten THEN or DO, and SUM ends the limit of its loop.
bool at_stray_operand(Sequel sequel) {
  if (sequel == Sequel::ThenOrDo && at_standard_procedure()) return false;
  return at_operand() && !at(Sym::Sum) && !teststop();
}

binnode* operand(Sequel sequel) {
  binnode* node = factor();
  while (at_stray_operand(sequel)) {
    syntax_error(Diag::OperatorMissing);
    if (at_operand()) factor();
  }
  return node;
}

// The node that holds the two operands of an operator.
binnode* operands_of(binnode* operation) {
  switch (binkind(operation)) {
    case Sym::cRelop: return binappend(operation, binnew(Sym::cReldmy));
    case Sym::cAddop: return binappend(operation, binnew(Sym::cAdddmy));
    case Sym::cMulop: return binappend(operation, binnew(Sym::cMuldmy));
    default: return operation;
  }
}

// An operand with all following operators that bind more tightly than `context`. Those of one class
// associate to the left.
binnode* operations(Class context, Sequel sequel) {
  binnode* node = operand(sequel);
  while (at_dyadic_operator() && symclass(lookahead.code) > context) {
    binnode* operation = take();
    binnode* operands = operands_of(operation);
    binlside(operands, node);
    binappend(operands, operations(symclass(binkind(operation)), sequel));
    node = operation;
  }
  return node;
}

// expression = sum { relational_operator sum }
// sum        = term { additive_operator term }
// term       = factor { multiplicative_operator factor }
binnode* expression(Sequel sequel) { return operations(Class::Range, sequel); }

}  // namespace

binnode* syntax(Sequel sequel) {
  const bool at_keyword = symclass(lookahead.code) < Class::Paren;
  if (!at_keyword && !at(Sym::Colon, Sym::RightBracket, Sym::EndOfSource))
    return expression(sequel);
  syntax_error(Diag::EmptyExpression);
  return bad_operand();
}

}  // namespace korc
