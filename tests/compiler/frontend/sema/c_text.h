// Typed trees as the C that they stand for, so that tests can compare them at a glance.
#pragma once

#include <string>

#include "compiler/frontend/tree/node.h"

namespace test {

// Every operation is in parentheses; a cast is "(T)x", and a pointer type "T*".
std::string c_text(const korc::binnode* node);

}  // namespace test
