// Type denoters. After an error each of these still returns a type, perhaps one that passes all
// further checks.
#pragma once

#include "compiler/frontend/parse/declarations.h"

namespace korc {

// What follows "=" in the declaration of the type with this name node, and ":" in that of a
// variable. Only these two can be dynamic arrays.
binnode* type_definition(DeclarationPart& part, binnode* name);
binnode* variable_type(DeclarationPart& part);

// Any other type. A record or an enumeration comes back under a generated name.
binnode* typedenoter(DeclarationPart& part);

// A record, from RECORD to END.
binnode* recordtype(DeclarationPart& part);

// The type identifier of a parameter; and that of a result, with its length or its bounds. The
// result of a routine parameter can do without bounds.
binnode* paramtype();
binnode* resulttype(bool needs_bounds);

// Reports a type that cannot be part of another, and returns it.
binnode* compcheck(binnode* type);

}  // namespace korc
