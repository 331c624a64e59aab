// The one call from the front end upward: typing hands every #-expression to dotexpr/.
#pragma once

#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Compiles the #-expression, whose operand is not typed yet, into pending statements. The result
// is the variable that then holds its value, which the caller puts in its place; after an error,
// it is the node itself with the fallback type.
Typed dotseman(binnode* node);

}  // namespace korc
