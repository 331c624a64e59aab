// Operands and arguments on their way to a routine: converted to the type that it takes, or
// passed by address to a VAR parameter. Operators (expressions.cpp) and calls (calls.cpp) share it.
#pragma once

#include "compiler/frontend/tree/entries.h"

namespace korc {

// Converts the operand, of type `given`, in its place to the `wanted` type of a value parameter:
// through the conversion function named like that type, by s_stat into a STRING, or by a C cast.
// Arrays, sets, routines, NIL and the wanted type itself stay as they are. Returns what stands in
// the operand's place.
binnode* convertarg(binnode* operand, binnode* given, idrec* wanted);

// Passes the operand to a VAR parameter, and returns what stands in its place: the address of a
// variable; a value is first assigned to a "ve" auxiliary variable of the type, whose address is
// taken. A variable holding managed storage keeps the temporary just assigned to it.
binnode* addrof(binnode* variable);
binnode* vartemp(binnode* value, binnode* type);

}  // namespace korc
