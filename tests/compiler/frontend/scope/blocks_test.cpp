// Blocks: what they report when they end, the scopes of WITH, and auxiliary variables.
#include "compiler/frontend/scope/blocks.h"

#include <gmock/gmock.h>

#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::binnode;
using korc::IdFlag;
using korc::IdKind;
using korc::Sym;
using testing::ElementsAre;
using testing::IsEmpty;

// Whatever is declared while the AtPosition guard lives takes the given position, so each test
// entry gets its own line and column; the guard ends with the call.
korc::idrec* routine(const std::string& name, IdKind kind, korc::Position position) {
  const korc::AtPosition there(position);
  return declare(name, kind);
}

TEST(Blocks, ReportWhatTheyLeftUndefinedWhenTheyEnd) {
  // Drains the diagnostics that earlier tests left, because reported() hands back what has
  // gathered since its last call and the check at the end wants an exact list.
  reported();
  korc::blkrec* outside = korc::current_block();
  korc::blkrec* inner = korc::blkenter();
  EXPECT_EQ(inner->outer, outside);
  EXPECT_EQ(inner->level, outside->level + 1);

  korc::idrec* defined = routine("DEFINED", IdKind::Procedure, {5, 3});
  korc::idrec* forward = routine("FORWARD1", IdKind::Function, {7, 3});
  forward->flags.set(IdFlag::Undefined);
  defined->flags.set(IdFlag::Undefined);
  // Set and then cleared, DEFINED ends in the state of a routine whose body followed its heading,
  // so it must add nothing to the report.
  defined->flags.clear(IdFlag::Undefined);  // its body came
  // A label counts as missing only when it is both Undefined and Used; _l20 below has just the
  // first flag and stays silent.
  korc::idrec* jumped_to = routine("_l10", IdKind::Label, {8, 1});
  jumped_to->flags.set(IdFlag::Undefined);
  jumped_to->flags.set(IdFlag::Used);
  routine("_l20", IdKind::Label, {9, 1})->flags.set(IdFlag::Undefined);  // never used
  // The block keeps a bare pointer to this local, so it has to be declared outside the braces
  // below and live until blkleave has walked the operators.
  korc::oprec op{.code = Sym::Plus, .flags = {}, .bin = nullptr};
  op.flags.set(IdFlag::Undefined);
  {
    const korc::AtPosition there({6, 10});
    op.bin = korc::binnew(Sym::cOpptr);
  }
  inner->operators[Sym::Plus].push_back(&op);

  korc::blkleave();
  EXPECT_EQ(korc::current_block(), outside);
  EXPECT_THAT(reported(), ElementsAre(5303, 5211, 5212));
}

TEST(Blocks, OfFunctionsHaveTheirResultVariable) {
  korc::idrec* function = declare("HALF", IdKind::Function);
  korc::blkrec* block = korc::blkenter(function);
  EXPECT_EQ(block->function, function);
  // An assertion rather than an expectation, since the next lines read through the pointer.
  ASSERT_NE(block->result, nullptr);
  EXPECT_EQ(block->result->kind, IdKind::Res1Var);
  EXPECT_EQ(block->result->name, function->name);
  EXPECT_EQ(korc::routine_block(), block);
  korc::blkleave();
  // The same call with a procedure gives a block without a result variable, so code that uses
  // result must allow for null.
  EXPECT_EQ(korc::blkenter(declare("STEP", IdKind::Procedure))->result, nullptr);
  korc::blkleave();
}

TEST(With, DeclaresTheFieldsWithTheirDesignators) {
  // RECORD A: INTEGER; CASE BOOLEAN OF FALSE: (B: REAL); TRUE: (C: CHAR) END
  binnode* variants = variant_part("un_000", {{"st_000", section({"B"}, predeclared(Sym::Real))},
                                              {"st_001", section({"C"}, predeclared(Sym::Char))}});
  binnode* type =
      type_named("REC", record_of({section({"A"}, predeclared(Sym::Integer))}, variants));
  binnode* designator = named(declare("R", IdKind::Var, type));

  korc::blkrec* routine_scope = korc::current_block();
  korc::withenter(type, designator);
  korc::blkrec* scope = korc::current_block();
  EXPECT_TRUE(scope->is_with_scope);
  // A WITH scope becomes the current block but not the routine block, so whatever belongs to the
  // routine, such as auxiliaries, still goes to the enclosing one.
  EXPECT_EQ(korc::routine_block(), routine_scope);
  // A, B and C, whichever variant they sit in; un_000 and st_001 get no entry of their own and
  // show up only inside designators.
  ASSERT_EQ(scope->entries.size(), 3U);

  const korc::idrec* a = scope->by_name.at(korc::namelookup("A"));
  EXPECT_EQ(a->kind, IdKind::Var);
  // A lies in the fixed part, so its designator is the very node passed to withenter, with no Dot
  // around it.
  EXPECT_EQ(a->with, designator);
  EXPECT_EQ(korc::typekind(a->type), Sym::Integer);

  // C is reached as R.un_000.st_001.
  const korc::idrec* c = scope->by_name.at(korc::namelookup("C"));
  EXPECT_EQ(korc::typekind(c->type), Sym::Char);
  // The path is read from the outside in: the last selector is the right child of the top Dot, and
  // R is reached after two steps to the left.
  binnode* path = c->with;
  ASSERT_EQ(korc::binkind(path), Sym::Dot);
  EXPECT_EQ(korc::nametext(korc::binsym(path->right)), "st_001");
  ASSERT_EQ(korc::binkind(path->left), Sym::Dot);
  EXPECT_EQ(korc::nametext(korc::binsym(path->left->right)), "un_000");
  EXPECT_EQ(path->left->left, designator);
  // The entries for A and C both lead to this one node, so it cannot be the child of either path;
  // a father set here would tie it to one of them.
  EXPECT_EQ(designator->father, nullptr);  // linked, not taken

  korc::blkleave();
  EXPECT_EQ(korc::current_block(), routine_scope);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST(Auxiliaries, AreReusedOnlyOnceFreeAndOnlyForTheSamePurposeAndType) {
  binnode* vector = predeclared(Sym::Rvector);
  korc::Name first, second;
  {
    // Names handed out while this guard lives count as in use, and its end frees them for the next
    // statement without removing them from the routine.
    const korc::AuxiliaryScope statement;
    first = korc::binlocalvar("dy", vector);
    // A dynamic array of REAL matches the predeclared vector type, as the second block shows by
    // getting this name back for vector. The names differ here only because the first is still in
    // use.
    second = korc::binlocalvar("dy", dynamic_of(predeclared(Sym::Real)));
    EXPECT_NE(first, second);
    EXPECT_TRUE(korc::nametext(first).starts_with("dy_"));
  }
  {
    const korc::AuxiliaryScope statement;
    EXPECT_EQ(korc::binlocalvar("dy", vector), first);
    EXPECT_EQ(korc::binlocalvar("dy", vector), second);
    // Both dy names are taken by now, but the purpose alone would rule them out: sa never shares
    // with dy.
    const korc::Name other_purpose = korc::binlocalvar("sa", vector);
    EXPECT_NE(other_purpose, first);
    EXPECT_NE(other_purpose, second);
    {
      const korc::AuxiliaryScope inner;
      // Strings of 10 and 20 characters are different types, so this makes two variables, and both
      // are free again when the inner scope ends.
      EXPECT_NE(korc::binlocalvar("ve", sized_string(10)),
                korc::binlocalvar("ve", sized_string(20)));
    }
    // Takes back the string of 10 from the inner scope. The next request finds it in use and the
    // free one of length 20 unsuitable, so a new variable is made.
    const korc::Name ten = korc::binlocalvar("ve", sized_string(10));
    EXPECT_NE(korc::binlocalvar("ve", sized_string(10)), ten);
  }
  // Two dy, one sa and three ve: lengths 10 and 20 from the inner scope, and the second 10 made
  // just above.
  EXPECT_EQ(korc::routine_block()->auxiliaries.size(), 6U);
  for (const korc::Auxiliary& auxiliary : korc::routine_block()->auxiliaries)
    EXPECT_FALSE(auxiliary.in_use);
}

}  // namespace
}  // namespace test
