// Constants, as they stand in declarations and as the labels of CASE.
#pragma once

#include "compiler/frontend/tree/node.h"

namespace korc {

// Parses a constant, within the declaration of `being_declared` if there is one. The result is a
// literal, or a named constant that may be negated; constant_type tells its type.
binnode* constant(Name being_declared = Name::None);

// Whether two ordinal types have the same base type. The fallback type has every one.
bool same_base_type(binnode* a, binnode* b);

}  // namespace korc
