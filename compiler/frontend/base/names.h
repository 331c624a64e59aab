// The name table. Every identifier, reserved word and generated name is spelled once, here, and
// is known everywhere else by its index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/frontend/base/symbols.h"

namespace korc {

enum class Name : std::int32_t { None = -1 };

// Enters the reserved words and the predeclared names.
void nameinit();

// The name of a reserved word or of a predeclared identifier.
constexpr Name nameof(Sym code) { return static_cast<Name>(code); }

// The name with this text. A new one is entered as an ordinary identifier.
Name namelookup(std::string_view text);

// The symbol code that the name is read as. PRIORITY changes it to that of an operator.
Sym namecode(Name name);
void namesetcode(Name name, Sym code);

// The spelling, which stays where it is; empty for Name::None.
const std::string& nametext(Name name);

// The text with its letters in lower case.
std::string lower_case(std::string_view text);

}  // namespace korc
