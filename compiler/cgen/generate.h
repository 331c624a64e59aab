// The C generator, as the driver sees it.
#pragma once

#include "compiler/frontend/tree/node.h"

namespace korc {

// Writes the C file of an analysed unit, and the header of a module.
void generate(binnode* unit);

}  // namespace korc
