/*
 * Opens one compilation for the whole test process and builds declarations and type trees in it by
 * hand. The global environment runs before the first test and prepares the names, the diagnostics,
 * the predeclared types and the current block, on which the builders rely. Declared entries go
 * into that block and stay there, so names pile up from test to test. Diagnostics travel through
 * the errmess file, of which each call of reported returns only the part not yet read.
 */
#include "tests/compiler/frontend/tree/trees.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <sstream>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

using korc::binnode;
using korc::IdKind;
using korc::Sym;

// Nodes and blocks keep pointers to these entries. Adding at the end of a deque leaves existing
// elements where they are, while a vector could move them and leave those pointers dangling.
std::deque<korc::idrec> entries;

// Every test runs in the same compilation, in a directory of its own. Only the tests' own
// process removes the directory: a child that ends with exit leaves it alone.
Sandbox* scratch = nullptr;

class Compilation : public testing::Environment {
 public:
  void SetUp() override {
    scratch = new Sandbox;
    // reported looks for errmess by a relative name, so the process has to stand in the scratch
    // directory before diagnostics begin.
    std::filesystem::current_path(scratch->path());
    korc::nameinit();
    korc::srcnames("prog");
    korc::start_diagnostics();
    korc::stdenvinit();
    korc::blkenter();  // the unit heading's
    korc::blkenter();  // the unit's own
  }
  void TearDown() override {
    // Leaves the scratch directory first, so that the process does not stand in a directory that
    // is being removed.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    delete std::exchange(scratch, nullptr);
  }
};

// Initializing this variable is what registers the environment, before main starts the tests.
// googletest owns the object and deletes it.
[[maybe_unused]] testing::Environment* const compilation =
    testing::AddGlobalTestEnvironment(new Compilation);

size_t errmess_lines_seen = 1;  // the first line names the source

}  // namespace

std::vector<int> reported() {
  // errmess is written by this same process, so its latest lines may still lie in a stream's
  // buffer. A null argument flushes all output streams.
  std::fflush(nullptr);
  std::vector<int> numbers;
  if (!std::filesystem::exists("errmess")) return numbers;
  const Words lines = lines_of(read_file("errmess"));
  for (; errmess_lines_seen < lines.size(); ++errmess_lines_seen)
    numbers.push_back(std::stoi(lines[errmess_lines_seen]));
  return numbers;
}

korc::idrec* declare(const std::string& name, IdKind kind, binnode* type) {
  korc::idrec& entry = entries.emplace_back();
  entry.name = entry.csym = korc::namelookup(name);
  entry.kind = kind;
  entry.type = type;
  entry.block = korc::current_block();
  entry.bin = korc::binnewid(Sym::cIdent, &entry);
  entry.block->entries.push_back(&entry);
  // A second declaration of a name replaces the first one here, while the block's list of entries
  // keeps both.
  entry.block->by_name[entry.name] = &entry;
  return &entry;
}

binnode* named(korc::idrec* entry) { return korc::binnewid(Sym::cIdent, entry); }

binnode* predeclared(Sym code) { return korc::binnewid(code, korc::stdentry(code)); }

binnode* type_named(const std::string& name, binnode* denoter) {
  return named(declare(name, IdKind::Type, denoter));
}

binnode* subrange(binnode* first, binnode* last) { return korc::binjoin(Sym::Range, first, last); }

binnode* subrange(int first, int last) {
  return subrange(korc::binnewvalue(first), korc::binnewvalue(last));
}

binnode* char_subrange(char first, char last) {
  // Going through unsigned char keeps characters above 127 positive, where char is signed too.
  return subrange(korc::binnewvalue(static_cast<unsigned char>(first), Sym::cCcon),
                  korc::binnewvalue(static_cast<unsigned char>(last), Sym::cCcon));
}

binnode* array_of(binnode* index, binnode* element) {
  return korc::binjoin(Sym::Array, index, element);
}

binnode* dynamic_of(binnode* element) { return korc::binjoin(Sym::Dynamic, nullptr, element); }

binnode* sized_string(int length) {
  binnode* string = predeclared(Sym::String);
  // predeclared makes a new node on every call, so the length belongs to this string type alone.
  korc::binappend(string, korc::binnewvalue(length));
  return string;
}

binnode* enumeration(const std::vector<std::string>& names) {
  binnode* node = korc::binnew(Sym::LeftParen);
  binnode* last = node;
  int ordinal = 0;
  for (const std::string& name : names) {
    korc::idrec* constant = declare(name, IdKind::Const, node);
    constant->value = korc::binnewvalue(ordinal++);
    // The constants form a chain to the right: for RED, GREEN, BLUE the node leads to RED, RED to
    // GREEN, GREEN to BLUE, with the values 0, 1, 2. Each of them has the enumeration node as its
    // type.
    last = korc::binappend(last, korc::binnewid(Sym::cIdlist, constant));
  }
  return node;
}

binnode* section(const std::vector<std::string>& names, binnode* type) {
  binnode* first = nullptr;
  binnode* last = nullptr;
  for (const std::string& name : names) {
    binnode* field = korc::binnewsym(korc::namelookup(name));
    last = last ? korc::binappend(last, field) : (first = field);
  }
  // The type follows the last name, so a, b: INTEGER becomes a, then b, then INTEGER. At least one
  // name is needed, since otherwise there is no node to append to.
  korc::binappend(last, type);
  return first;
}

binnode* record_of(const std::vector<binnode*>& sections, binnode* variants) {
  return korc::binjoin(Sym::Record, korc::binlist(Sym::Semicolon, sections), variants);
}

binnode* variant_part(const std::string& union_name, const std::vector<Variant>& variants) {
  std::vector<binnode*> nodes;
  for (const Variant& variant : variants)
    nodes.push_back(korc::binjoin(
        Sym::Colon, korc::binnewsym(korc::namelookup(variant.struct_name)), variant.fields));
  // With a single variant the right son is its Colon node itself, with no Semicolon above it.
  return korc::binjoin(Sym::Case, korc::binnewsym(korc::namelookup(union_name)),
                       korc::binlist(Sym::Semicolon, nodes));
}

}  // namespace test
