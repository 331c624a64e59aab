// A variable inside a #-expression, described so that its elements can be reached one by one.
#pragma once

#include "compiler/frontend/tree/entries.h"

namespace korc {

struct VarInfo {
  // It is a whole predeclared vector or matrix, once its plain indices are applied.
  bool original = false;

  // INTEGER, REAL, INTERVAL, COMPLEX, CINTERVAL or DOTPRECISION; null for any other element type.
  idrec* basetype = nullptr;

  // The dimensions left open: 0 for a scalar, 1 for a vector, 2 for a matrix.
  int numdim = 0;

  // One element, typed and ready for the C generator. Within it, rowptr and colptr are cCsymbol
  // nodes that stand for offsets from the lower bounds: name them, then copy the element.
  binnode* variable = nullptr;
  binnode* rowptr = nullptr;
  binnode* colptr = nullptr;

  // The bounds of the open dimensions, as expressions to be copied.
  binnode* rowlb = nullptr;
  binnode* rowub = nullptr;
  binnode* collb = nullptr;
  binnode* colub = nullptr;
};

// Types a designator that has not been typed yet, and describes it.
VarInfo newvarinfo(binnode* designator);

}  // namespace korc
