// What the module tests share: the oracle programs beside them, and the REALs in the form in which
// those programs read and write them, that of realtext.p.
#pragma once

#include <iosfwd>
#include <string>

#include "tests/support/sandbox.h"

namespace test {

// Builds tests/modules/<name>.p in the box, after the module realtext that it uses, and returns
// the command that runs it.
std::string build_oracle(const Sandbox& box, const std::string& name);

// The REAL as the oracle programs read it: four integers, each after a blank.
std::string real_text(double x);

// The next REAL that an oracle program wrote.
double read_real(std::istream& text);

}  // namespace test
