// What calls.cpp and standard_routines.cpp share: the typed arguments of a call, and the
// routines that the compiler implements itself.
#pragma once

#include <string_view>
#include <vector>

#include "compiler/frontend/scope/overloads.h"
#include "compiler/frontend/sema/expressions.h"

namespace korc {

// One actual argument, typed. A routine passed for a routine parameter has as its type the
// formal's PROCEDURE or FUNCTION node.
struct Argument {
  binnode* node;
  binnode* type;
  ValueClass value_class;
};

// Whether the arguments being typed are those of a type conversion T(x), in which a subarray
// takes the type T without a warning.
bool typing_conversion_argument();

// Types and rewrites a call of a standard routine or a type conversion. With Matching::Exact
// nothing is reported or changed when the call does not fit: `unresolved` is set instead.
Typed stdroutine(binnode* call, const std::vector<Argument>& arguments, Matching matching,
                 bool& unresolved);

// Reports a call whose arguments fit no routine, unless an argument is wrong already or this is
// the exact try. Answers with the fallback type, or the no-type node for a procedure.
Typed argerror(binnode* call, const std::vector<Argument>& arguments, Matching matching);

// The C routine that the code generator writes into a unit whose RESET or REWRITE names the file
// by a character array: k_fnam(characters, length, buffer) copies the name into the buffer, which
// has room for one character more, without the blanks at its end, and ends it with a 0.
inline constexpr std::string_view file_name_routine = "k_fnam";

// Whether the unit calls it.
bool calls_file_name_routine();

}  // namespace korc
