// What a statement needs besides itself: auxiliary variables, and statements that must run first.
#pragma once

#include <cstddef>
#include <string_view>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// Takes a variable of that type in the current routine, declaring one unless an earlier one is
// free. The two letters that begin its name tell its purpose; it is reused only for the same.
Name binlocalvar(std::string_view prefix, binnode* type);

// Frees, when it ends, the auxiliary variables that were taken while it lived.
class AuxiliaryScope {
 public:
  AuxiliaryScope();
  ~AuxiliaryScope();
  AuxiliaryScope(const AuxiliaryScope&) = delete;
  AuxiliaryScope& operator=(const AuxiliaryScope&) = delete;

 private:
  size_t taken_before_;
};

// Adds a statement to those that must run before the one being analysed.
void pendingadd(binnode* statement);

// Hands those over as a statement list, which is null when there are none.
binnode* pendingtake();

// Moves an expression into a pending C assignment to the variable, and returns the node that
// names the variable in its place.
binnode* bintemp(binnode* expression, Name variable);

}  // namespace korc
