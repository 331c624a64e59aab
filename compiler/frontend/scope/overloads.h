// Choosing among the routines of one name, and what it costs to convert an argument.
//
// A signature is a chain of right sons with a node for each parameter: cIdlist (value) or
// cVarparam (VAR) carrying the entry of its type, PROCEDURE(signature), or
// FUNCTION(":"(signature, result type)).
#pragma once

#include <span>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// Resolution is tried twice: for an exact match first, and then with conversions.
enum class Matching { Exact, Converting };

inline constexpr int impossible = 0x7fff;

// The type of a value being matched, with whether it failed: a type that failed has been reported
// already, and fits anything. A search over many candidates asks that once.
struct Operand {
  binnode* type = nullptr;
  bool failed = false;
};
Operand operand_of(binnode* type);

// The cost of passing a value of that type where the named type is wanted: 0 for that very type,
// 1 for a conversion, 2 from a subrange to REAL, and otherwise `impossible`.
int value_cost(binnode* type, const idrec* wanted);
int value_cost(const Operand& operand, const idrec* wanted);

// Whether value_cost is 0, without weighing the conversions.
bool fits_exactly(const Operand& operand, const idrec* wanted);

// The same for a VAR parameter, which can only take another name or a subrange of its own type.
int variable_cost(binnode* type, const idrec* wanted);

// The function that is named like the type `wanted` and makes one from the type `given`, if any.
idrec* convroutine(const idrec* given, const idrec* wanted);

// Whether two signatures have the same types; and whether, further, they agree on which
// parameters are VAR, so that either routine can be called as the other.
bool parlisteq(const binnode* a, const binnode* b);
bool parlistsame(const binnode* a, const binnode* b);

// The cost of passing arguments of these types to a signature. In place of a type, a routine
// passed as an argument gives the formal's own node.
int convcount(std::span<binnode* const> argument_types, const binnode* signature);

// The visible routine of that kind and name that the arguments fit best, or null. A tie between
// different signatures is reported.
idrec* routineresolve(IdKind kind, Name name, std::span<binnode* const> argument_types,
                      Matching matching);

// The visible routine of that name that can be passed for a formal PROCEDURE or FUNCTION node.
idrec* routineargument(Name name, const binnode* formal);

}  // namespace korc
