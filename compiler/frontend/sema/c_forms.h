// The C forms that the typing of calls and indexed variables builds again and again.
#pragma once

#include "compiler/frontend/tree/edit.h"

namespace korc {

// A pointer type to the type, for casts.
inline binnode* pointer_to(binnode* type) {
  binnode* pointer = binnew(Sym::Caret);
  binrlink(pointer, type);
  return pointer;
}

// (type) operand
inline binnode* cast(binnode* type, binnode* operand) {
  const AtPosition there(binpos(operand));
  binnode* node = binnew(Sym::RightParen);
  binllink(node, type);
  binappend(node, operand);
  return node;
}

// *(type *) address: the object at the address, as one of the type.
inline binnode* reinterpret(binnode* type, binnode* address) {
  const AtPosition there(binpos(address));
  return binjoin(Sym::Caret, cast(pointer_to(type), address), nullptr);
}

}  // namespace korc
