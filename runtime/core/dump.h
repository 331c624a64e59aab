// The part of a trap report that shows the items.
#pragma once

#include "runtime/core/trap.h"

namespace rts {

// Writes the messages that precede the operands.
void e_items(Items items);

// Writes the messages and, numbered, the operands.
void e_dump(Items items);

}  // namespace rts
