// What the tests of trees and scopes stand on: a compilation of prog.p in a scratch directory,
// the predeclared types built as the standard environment builds them, and small builders of
// declarations.
#pragma once

#include <string>
#include <vector>

#include "compiler/frontend/tree/entries.h"

namespace test {

// The numbers of the diagnostics reported since the last call.
std::vector<int> reported();

// A new entry of the current block.
korc::idrec* declare(const std::string& name, korc::IdKind kind, korc::binnode* type = nullptr);

// A node that names the entry, as a declaration or an expression holds it.
korc::binnode* named(korc::idrec* entry);

// The node that names a predeclared type.
korc::binnode* predeclared(korc::Sym code);

// A TYPE of that name for the denoter, and a node naming it.
korc::binnode* type_named(const std::string& name, korc::binnode* denoter);

// Denoters.
korc::binnode* subrange(korc::binnode* first, korc::binnode* last);
korc::binnode* subrange(int first, int last);
korc::binnode* char_subrange(char first, char last);
korc::binnode* array_of(korc::binnode* index, korc::binnode* element);
korc::binnode* dynamic_of(korc::binnode* element);
korc::binnode* sized_string(int length);
korc::binnode* enumeration(const std::vector<std::string>& names);

// A section of a record, `names: type`, and a record of sections and perhaps a variant part.
korc::binnode* section(const std::vector<std::string>& names, korc::binnode* type);
korc::binnode* record_of(const std::vector<korc::binnode*>& sections,
                         korc::binnode* variants = nullptr);

// A variant part: CASE with a union name, its variants each a struct name and their fields.
struct Variant {
  std::string struct_name;
  korc::binnode* fields;
};
korc::binnode* variant_part(const std::string& union_name, const std::vector<Variant>& variants);

}  // namespace test
