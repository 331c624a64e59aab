// Typing of calls: of declared routines, of routine parameters and of the standard routines.
// expressions.cpp hands every call here; what it returns stands in the call's place.
#pragma once

#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Types a cRout node, a cIdent node of a routine without arguments, or the node of a predeclared
// routine's code, with its arguments as sons. In Context::Statement the call is a procedure call.
Typed calltype(binnode* call, Context context);

}  // namespace korc
