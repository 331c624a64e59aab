// The meanings that no declaration gives: assignment, IN, the relations, and +, - and * on sets.
// Also the type rules that expressions and calls share besides `compatible`.
#pragma once

#include "compiler/frontend/scope/overloads.h"
#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Analyses a ":=", IN, relation or set operation whose operands are typed, neither with a type
// that failed, and rewrites it into C or a run-time call. The result's type is the fallback type
// when the operand types fit none; that is reported only when conversions are allowed, the second
// and last try.
Typed assignment(binnode* operation, const Typed& left, const Typed& right, Matching matching);

// An operation other than ":=" with an operand whose type failed, which has been reported: it is
// left as it is, a BOOLEAN for a relation or IN and of the fallback type otherwise.
Typed failed_operation(binnode* operation);

// Reports operand types that fit no operator (1607), unless one of them is wrong already.
void optypeerror(const binnode* operation, binnode* left, binnode* right);

// The size that a run-time routine or memcpy is given with a value of the type: the length of a
// string literal; the element count of a character array, or its size in bytes for any other
// ARRAY; s_SIZE for a SET.
binnode* sizearg(binnode* type);

// Whether a static ARRAY can be converted to the DYNAMIC type: dimension by dimension, with the
// same element type.
bool fitsdynamic(binnode* dynamic, binnode* array);

}  // namespace korc
