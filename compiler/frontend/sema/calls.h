// Typing of calls: of declared routines, of routine parameters and of the standard routines.
// expressions.cpp hands every call here; what it returns stands in the call's place.
#pragma once

#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Types a cRout node, a cIdent node of a routine without arguments, or the node of a predeclared
// routine's code, with its arguments as sons. In Context::Statement the call is a procedure call.
Typed calltype(binnode* call, Context context);

// The auxiliary variable that holds the array or set result of the call or operator typed last,
// until the call or operator around it, or the statement, takes it over. Name::None for none.
void set_pending_result(Name variable);
Name take_pending_result();

}  // namespace korc
