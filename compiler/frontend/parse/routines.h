// Procedures, functions and operators.
#pragma once

#include <string_view>
#include <vector>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// Parses a declaration from its keyword to its last ";". One that could not be declared gives null.
binnode* routine_declaration(bool global);

// Parses the declaration that names the function for real literals.
void real_conversion_declaration();

// The rest is what operator declarations share with the other two.

binnode* operator_declaration(bool global);

struct Formals {
  binnode* groups = nullptr;             // as the heading holds them
  std::vector<binnode*> signature = {};  // a node for each parameter, chained to the next
};

// Parses a parameter list and declares the parameters in the current block.
Formals formallist();

// What FORWARD and EXTERNAL change in the entry of a routine or of an operator.
struct Linkage {
  Flags<IdFlag>& flags;
  Name& csym;
  Name& module;
  Name own_name;  // for an EXTERNAL that gives no other
};

// Parses what follows a heading and closes the routine's block.
binnode* routinebody(const Linkage& linkage);

// Under "+v", says which routine is being compiled.
void announce(std::string_view name);

}  // namespace korc
