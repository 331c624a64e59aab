// The nest of open scopes.
#pragma once

#include "compiler/frontend/tree/entries.h"

namespace korc {

// The innermost open block, and the innermost that is not a WITH scope.
blkrec* current_block();
blkrec* routine_block();

// Opens a block. That of a function is given its result variable, whose type the heading sets.
blkrec* blkenter(idrec* routine = nullptr);

// Reports what the current block left undefined, and closes it.
void blkleave();

// Opens the scope in which the fields of `designator`, a record of that type, stand alone.
void withenter(binnode* type, binnode* designator);

}  // namespace korc
