// Statements. Each is typed as soon as it has been parsed, and comes with the pending statements
// that its expressions need.
#pragma once

#include "compiler/frontend/parse/syntax.h"
#include "compiler/frontend/sema/expressions.h"

namespace korc {

// The statements of a block, after its BEGIN and up to its END.
binnode* statement_part();

// One statement; null for an empty one.
binnode* statement();

// The larger kinds of statement, each from its first word on.
binnode* case_statement();
binnode* for_statement();
binnode* with_statement();
binnode* rwstatement();

// An expression within a statement, as parsed and as typed.
binnode* untyped_expression(Sequel sequel = Sequel::Anything);
Typed typed_expression(Sequel sequel = Sequel::Anything);

// The statement preceded by `pending`, if there is anything in that.
binnode* splicebefore(binnode* pending, binnode* statement);

// Types the call of a procedure, and puts its pending statements before it.
binnode* call_statement(binnode* call);

// After an item of a list that `closer` ends: whether the list ends here, with its closer or for
// want of one. If it does not, a syntax error has been reported and the next item may follow.
bool ends_with(Sym closer);

}  // namespace korc
