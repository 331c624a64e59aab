// Labels and the jumps to them. A label can be reached only from the block that declares it.
#pragma once

#include <cstddef>

#include "compiler/frontend/tree/node.h"

namespace korc {

// Each of these parses a label: in a LABEL section, before a statement, and after GOTO. The last
// two return its name in C, or null after an error.
void declare_label();
binnode* place_label();
binnode* jump_target();

// Lives while the body of a FOR or a WITH is parsed. Such a body relies on what its heading sets
// up, so no jump may enter it from outside.
class ClosedBody {
 public:
  ClosedBody();
  ~ClosedBody();
  ClosedBody(const ClosedBody&) = delete;
  ClosedBody& operator=(const ClosedBody&) = delete;

 private:
  size_t first_jump_;
  size_t first_label_;
};

// Reports the jumps that do, at the end of a statement part.
void check_jumps();

}  // namespace korc
