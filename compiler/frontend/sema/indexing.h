// Typing of indexed variables and subarrays. expressions.cpp hands every cArry and Index node here.
#pragma once

#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Types an indexed variable: the element of an ARRAY or DYNAMIC array, a character of a STRING,
// or a subarray when an index is `*` or a range.
Typed indextype(binnode* designator, Context context);

}  // namespace korc
