// The identifier and operator tables as the parser leaves them: the standard environment, with the
// import block and the unit's block open within it, and small declarations made by hand.
#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/support/sandbox.h"

namespace test {

using korc::binnode;
using korc::blkrec;
using korc::Diag;
using korc::IdFlag;
using korc::IdKind;
using korc::idrec;
using korc::Sym;

class ScopeTest : public testing::Test {
 protected:
  // The tables are korc's globals, built once for all tests; errmess goes to a sandbox.
  static void SetUpTestSuite() {
    static const bool built = [] {
      static const Sandbox box;
      std::filesystem::current_path(box.path());
      korc::nameinit();
      korc::stdenvinit();
      korc::opinit();
      return true;
    }();
    (void)built;
  }

  void SetUp() override {
    reported();
    imports = korc::blkenter();
    unit = korc::blkenter();
  }

  void TearDown() override {
    while (korc::current_block()->level > korc::standard_level) korc::blkleave();
  }

  // The numbers of the diagnostics since the last call, in order, as errmess records them.
  static std::vector<int> reported() {
    static size_t lines_read = 1;  // the first names the source
    std::fflush(nullptr);
    const Words lines =
        std::filesystem::exists("errmess") ? lines_of(read_file("errmess")) : Words{};
    std::vector<int> numbers;
    for (; lines_read < lines.size(); ++lines_read) numbers.push_back(std::stoi(lines[lines_read]));
    return numbers;
  }

  static korc::Name name(std::string_view text) { return korc::namelookup(text); }

  static idrec* std_entry(Sym code) { return korc::stdentry(code); }

  // A fresh node that names the type, as the source would.
  static binnode* named(idrec* type) { return korc::binnewid(Sym::cIdent, type); }
  static binnode* named(Sym code) { return korc::binnewid(code, korc::stdentry(code)); }

  static binnode* subrange(int first, int last) {
    return korc::binjoin(Sym::Range, korc::binnewvalue(first), korc::binnewvalue(last));
  }

  // RECORD <field>: INTEGER END
  static binnode* record(std::string_view field) {
    binnode* node = korc::binnew(Sym::Record);
    binnode* section = korc::binnewsym(name(field));
    korc::binappend(section, named(Sym::Integer));
    korc::binlside(node, section);
    return node;
  }

  // ARRAY [1..length] OF element
  static binnode* array(int length, Sym element) {
    return korc::binjoin(Sym::Array, subrange(1, length), named(element));
  }

  static binnode* pointer_to(idrec* type) {
    binnode* node = korc::binnew(Sym::Caret);
    korc::binappend(node, named(type));
    return node;
  }

  // TYPE <text> = denoter, in the current block.
  static idrec* type(std::string_view text, binnode* denoter) {
    idrec* entry = korc::idnew(name(text), IdKind::Type);
    entry->type = korc::bintype(denoter);
    entry->bin = named(entry);
    return korc::idinsert(korc::current_block(), entry);
  }

  static idrec* variable(std::string_view text, binnode* type_node) {
    idrec* entry = korc::idinsertcur(name(text), IdKind::Var);
    entry->type = type_node;
    entry->bin = korc::binnewid(Sym::cIdlist, entry);
    return entry;
  }

  // Signatures: a value or a VAR parameter of the type, chained with `then`.
  static binnode* value(idrec* type) { return korc::binnewid(Sym::cIdlist, type); }
  static binnode* by_reference(idrec* type) { return korc::binnewid(Sym::cVarparam, type); }
  static binnode* then(binnode* first, binnode* second) {
    binnode* last = first;
    while (korc::binright(last)) last = korc::binright(last);
    korc::binappend(last, second);
    return first;
  }

  // A routine parameter of that signature, shaped as headings leave it.
  static binnode* procedure_parameter(binnode* signature) {
    binnode* node = korc::binnew(Sym::Procedure);
    korc::binllink(node, signature);
    return node;
  }
  static binnode* function_parameter(binnode* signature, binnode* result) {
    binnode* node = korc::binnew(Sym::Function);
    binnode* colon = korc::binlside(node, korc::binnew(Sym::Colon));
    korc::binllink(colon, signature);
    korc::binrlink(colon, result);
    return node;
  }

  // A routine heading as the parser declares it: made in the current block, its own block opened
  // and the heading declared from within it. The routine's block stays open.
  static idrec* open_routine(std::string_view text, IdKind kind, binnode* signature,
                             binnode* result = nullptr) {
    idrec* routine = korc::idnew(name(text), kind);
    routine->parlist = signature;
    routine->type = result;
    routine->bin = korc::binnewid(Sym::cIdent, routine);
    korc::blkenter(routine);
    korc::iddeclout(routine->bin);
    return korc::binid(routine->bin);
  }

  // The same heading, with its block closed again.
  static idrec* routine(std::string_view text, IdKind kind, binnode* signature,
                        binnode* result = nullptr) {
    idrec* entry = open_routine(text, kind, signature, result);
    korc::blkleave();
    return entry;
  }

  // An entry that an interface file gives, visible or hidden.
  static idrec* imported(std::string_view text, IdKind kind, bool visible) {
    idrec* entry = korc::idnew(name(text), kind);
    entry->flags.set(IdFlag::Imported);
    entry->flags.set(IdFlag::Global, visible);
    entry->type = named(Sym::Integer);
    return korc::idinsert(korc::current_block(), entry);
  }

  blkrec* imports = nullptr;
  blkrec* unit = nullptr;
};

}  // namespace test
