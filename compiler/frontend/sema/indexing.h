// Typing of indexed variables and subarrays. expressions.cpp hands every cArry and Index node here.
#pragma once

#include "compiler/frontend/sema/expressions.h"

namespace korc {

// Types an indexed variable: the element of an ARRAY or DYNAMIC array, a character of a STRING,
// or a subarray when an index is `*` or a range.
Typed indextype(binnode* designator, Context context);

// The predeclared vector or matrix type that a DYNAMIC type is built like, or the type itself.
binnode* dynstdtype(binnode* type);

// Replaces the static array by a descriptor of it, of the dynamic type, and returns what stands
// in its place: the descriptor itself, an lvalue.
binnode* ystatcall(binnode* array, binnode* dynamic, binnode* array_type);

// A bound of an index type, as a new expression: the lower or the upper one, or the lower only
// when it is not 0 (null for 0), which is what indices are reduced by.
enum class Bound { Lower, Upper, NonZeroLower };
binnode* boundexpr(binnode* index_type, Bound which);

// The index of a static array as C counts it, from 0, and checked under option x.
binnode* adjusted_index(binnode* index, binnode* index_type);

}  // namespace korc
