// The standard environment: the predeclared types, constants, files and functions.
#pragma once

#include "compiler/frontend/tree/entries.h"

namespace korc {

struct StandardEnvironment {
  binnode* fallback = nullptr;  // the type of whatever is wrong; it passes every further check
  binnode* no_type = nullptr;   // the type of a procedure call
  binnode* nil_type = nullptr;
  idrec* real_conversion = nullptr;  // the function that real literals go through, if any
};

inline StandardEnvironment standard;

// Opens the outermost block and fills it.
void stdenvinit();

// The entry of a predeclared name, whatever hides it; null for the routines that have none.
idrec* stdentry(Sym code);

// The node that names a predeclared type. It is shared: link to it, do not adopt it.
binnode* stdtype(Sym code);

}  // namespace korc
