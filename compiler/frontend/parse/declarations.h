// The declaration part of a unit or a routine.
#pragma once

#include <map>
#include <vector>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// A declaration part while it is parsed.
struct DeclarationPart {
  bool in_module = false;            // it is a module's outermost one
  bool global = false;               // the current section is GLOBAL
  Name being_declared = Name::None;  // the type whose denoter is being parsed
  std::vector<binnode*> declarations = {};

  // The targets of pointer types, by name, that a later type of this part may still claim.
  std::map<Name, std::vector<binnode*>> pointer_targets = {};
};

// Parses the declarations of the current block, up to its BEGIN or to the END of a module, and
// returns its cBlkptr node.
binnode* declpart(bool in_module);

// Parses the statement part that follows, up to its END, and returns the body that the two make.
binnode* block_body(binnode* declarations);

// Parses a list of identifiers and declares them; returns the chain of their nodes.
binnode* idlistdecl(IdKind kind, bool global = false);

// Gives the entries of such a chain their type, and returns the last node.
binnode* typassg(binnode* names, binnode* type);

}  // namespace korc
