// The analysis of a whole compilation unit.
#pragma once

#include "compiler/frontend/tree/node.h"

namespace korc {

// Parses and types a program or a module, writes its linkinfo or its interface file, and returns
// its tree.
binnode* parse_unit();

}  // namespace korc
