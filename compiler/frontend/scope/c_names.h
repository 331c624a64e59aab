// The names that things have in C.
//
// Dialect identifiers are in capitals and generated names have a small letter, so the two never
// meet. All of a module's outermost names carry the module's name in C, so those of different
// modules never meet either.
#pragma once

#include <string>
#include <string_view>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// Says that the unit is a module. own_module is its name in small letters; None for a program.
void begin_module();
Name own_module();

// The next of the names xx_000, xx_001 and so on for two letters.
Name unique_name(std::string_view prefix);

// The next of the names that only this module generates: t01imer, t02imer and so on for timer.
Name genname();

// Whether the C that generated code is compiled as has the name already: NULL of the run time's
// header, EOF and BUFSIZ of C's input and output, and the names that begin with "_" and a capital
// or a second "_", which C keeps for its compilers (__LINE__, _LP64). Dialect identifiers have no
// small letter, so C's keywords and library names never meet them.
bool c_knows(Name name);

// The C name that a dialect identifier starts with: its own, unless C knows it or, with option r
// off, a routine or an operator of the C file has claimed it already. With option r off, an entry
// that claims (one of the unit level that is no routine) keeps a later routine from the name.
Name c_own_name(Name name, bool claims);

// Reserves a name at the level of the C file: the wanted one if it is still free, and otherwise
// one made from it. Constants, types and variables of the unit level are reserved when declared.
Name claim_name(Name wanted);
bool is_claimed(Name name);

// How C spells a name from the outermost level of a module, or any other (Name::None).
Name c_spelling(Name csym, Name module);
Name idcname(const idrec* entry);
Name opcname(const oprec* op);

// The C name of a module's initialisation routine: t00imer for timer.
std::string initialisation_name(std::string_view module);

}  // namespace korc
