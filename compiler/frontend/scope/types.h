// Questions about types. A type is given by any node that names or builds one; null counts as the
// fallback type.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// What the node denotes: the structure behind a type name, the node of a predeclared scalar type,
// or a STRING node with its length. A named constant gives its value. Never null.
binnode* bintype(binnode* node);

// The same, but a subrange gives the type that its bounds are of.
binnode* binbasetype(binnode* node);

// Whether two nodes name or build one type, under any names: an alias is the type it names, so
// with TYPE count = INTEGER and TYPE tally = count all three are one, and so are a record and
// every alias of it. Two types built alike are still two. The fallback type is no type here.
bool is_same_type(binnode* a, binnode* b);
// The same for two TYPE entries.
bool is_same_type(const idrec* a, const idrec* b);

// The kind of what the node denotes: Integer, Real, Boolean, Char, String, Dotprecision, Range,
// LeftParen (an enumeration), Array, Dynamic, Record, Set, File, Caret or cScon (a string literal).
// The fallback type is of the kind Type.
Sym typekind(binnode* type);

// The type of a literal or of a named constant, with or without a sign.
binnode* constant_type(binnode* constant);

bool is_fallback(binnode* type);

// BOOLEAN, CHAR, INTEGER, an enumeration, or a subrange of one of them. The fallback is none.
bool is_ordinal(binnode* type);

// Whether it is an ARRAY whose elements are of the type CHAR itself, not a subrange of it.
bool is_char_array(binnode* type);

// Whether the type is that predeclared one, under any name, or a subrange of it.
bool is_standard(binnode* type, Sym code);

// Whether it is an ARRAY, a SET or a string literal, which C passes by address.
bool is_c_array(binnode* type);

// Whether a variable of the type holds storage that the run-time library manages: it is a STRING,
// a DOTPRECISION or a DYNAMIC array, or (has_managed_parts) one is among its components.
bool is_managed(binnode* type);
bool has_managed_parts(binnode* type);

// Whether two types are one, or are built alike from the same types and bounds. Every RECORD and
// every enumeration is a type of its own. In detail, after resolving names: ARRAYs are equal when
// their index types and their element types are; subranges when their base types and both bounds
// are; STRINGs when both have no length or the same one; string literals when their lengths are;
// DYNAMIC, SET, FILE and pointer types when their element, component or target types are. A
// DYNAMIC type's bounds belong to its variables, so they do not count.
bool bintypeeq(binnode* a, binnode* b);

// The first and the last value of an ordinal type, and their number; INTEGER counts as empty,
// and so does every type that is not ordinal. CHAR has the values 0 to 255.
struct OrdinalRange {
  std::int64_t first = 0, last = -1;
};
OrdinalRange ordrange(binnode* type);
std::int64_t ordcount(binnode* type);

// The number of dimensions of an ARRAY or DYNAMIC type, through all directly nested types of the
// same kind, and the type that is left after them. Any other type has none and is left itself.
int dimcount(binnode* type);
binnode* element_type(binnode* type);

// The name of a field: a cCsymbol node, or a cIdlist node whose entry has another C name.
Name field_name(const binnode* field);
Name field_csym(const binnode* field);

// The type that ends a chain of field names or parameter names.
binnode* type_after_names(binnode* names);

struct Field {
  binnode* name;
  binnode* type;
  std::span<const Name> path;  // the C unions and structs of the variants that it lies in
};

// Visits the fields of a RECORD node, those of its variants included.
void for_each_field(binnode* record, const std::function<void(const Field&)>& visit);

}  // namespace korc
