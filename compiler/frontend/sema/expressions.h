// Typing: checks an expression and rewrites it into what the C generator writes out.
#pragma once

#include <string>

#include "compiler/frontend/tree/entries.h"
#include "compiler/frontend/tree/node.h"

namespace korc {

enum class Context {
  Value,      // an operand, an argument, a condition
  Statement,  // a procedure call
  Target,     // an assignment as a whole, its left side, or the record of a WITH
};

enum class ValueClass { Nothing, Constant, Variable, Computed };

struct Typed {
  binnode* node;  // what now stands in the expression's place
  binnode* type;  // never null; the fallback type after an error
  ValueClass value_class;
};

// Types an expression, a call or an assignment. The node need not have a father; if it has one,
// whatever replaces it is hung there. Statements that must run first become pending.
Typed exprtype(binnode* node, Context context);

// Whether every use of the named constant is written as its literal, as under option r. The
// constants of an enumeration keep their names, and so does a constant that names another.
bool stands_as_literal(const idrec* constant);

// Whether a value of type b can be assigned to a variable of type a without any conversion.
bool compatible(binnode* a, binnode* b);

// Reports a type that is not ordinal.
void ordinalcheck(binnode* type, Position position);

// What messages call a type or an operator.
std::string type_name(const binnode* node);

}  // namespace korc
