// The syntax of expressions.
#pragma once

#include "compiler/frontend/tree/node.h"

namespace korc {

// What the expression is followed by in its statement.
enum class Sequel { Anything, ThenOrDo };

// Parses an expression and looks its identifiers up, but does not type it. The tree is complete
// even after an error.
binnode* syntax(Sequel sequel = Sequel::Anything);

}  // namespace korc
