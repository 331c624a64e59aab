// Trees as text, for option d and for the notes that follow an error in a #-expression.
#pragma once

#include "compiler/frontend/tree/node.h"

namespace korc {

// Writes the tree through the line buffer, a node to a line.
void bindump(const binnode* node);

}  // namespace korc
