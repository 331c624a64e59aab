// Pointer types, whose target may be declared after them.
#pragma once

#include "compiler/frontend/parse/declarations.h"

namespace korc {

// Parses the identifier after "^". Unless this part has declared the type already, the node holds
// an outer type of that name or a stand-in, and waits for a declaration to claim it.
binnode* pointer_target(DeclarationPart& part);

// Gives the type that has just been declared to the nodes that wait for its name.
void ptrbind(DeclarationPart& part, idrec* type, const binnode* denoter);

// Leaves the nodes that hold an outer type with that for good: a routine is about to rely on it.
void ptrsettle(DeclarationPart& part);

// Reports the targets that the part has left undeclared.
void ptrresolve(DeclarationPart& part);

}  // namespace korc
