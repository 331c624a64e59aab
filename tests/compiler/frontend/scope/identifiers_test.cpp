// The identifier table: redeclarations, overloads, FORWARD routines, lookups and hidden entries.
#include "tests/compiler/frontend/scope/scope_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Identifiers = ScopeTest;

TEST_F(Identifiers, ASecondDeclarationIsReportedAndLeavesTheFirst) {
  idrec* first = variable("X", named(Sym::Integer));
  // For a variable the insertion reports the clash and hands back the earlier entry, so the caller
  // never gets null and goes on with the first declaration.
  idrec* second = korc::idinsertcur(name("X"), IdKind::Var);
  EXPECT_EQ(second, first);
  EXPECT_EQ(korc::idlookup(name("X")), first);
  EXPECT_THAT(reported(), ElementsAre(5209));
  // A routine takes another path: it is reported under a different code but gets an entry of its
  // own, so its body can still be analysed. Lookups by name go on finding the variable.
  idrec* procedure = korc::idinsertcur(name("X"), IdKind::Procedure);
  EXPECT_THAT(reported(), ElementsAre(5204));
  EXPECT_NE(procedure, first) << "a routine is still declared beside the variable";
  EXPECT_EQ(korc::idfind(name("X")), first);
}

TEST_F(Identifiers, RoutinesOverloadByTheirParameterTypes) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  idrec* by_integer = routine("P", IdKind::Procedure, value(integer));
  idrec* by_real = routine("P", IdKind::Procedure, value(real));
  EXPECT_NE(by_integer, by_real);
  EXPECT_THAT(reported(), IsEmpty());
  // A search by name gives the head of the overload chain, which is the first one declared; later
  // ones hang on it through overload, in order.
  EXPECT_EQ(korc::idsearch(unit, name("P")), by_integer);
  EXPECT_EQ(by_integer->overload, by_real);

  // VAR or not, the same types are the same signature.
  routine("P", IdKind::Procedure, by_reference(integer));
  EXPECT_THAT(reported(), ElementsAre(5207));
  // The rejected third P was not linked, so the chain still ends at the REAL version.
  EXPECT_EQ(by_real->overload, nullptr);
  routine("P", IdKind::Function, value(std_entry(Sym::Char)), named(Sym::Real));
  // A function among procedures is reported once for each P already in the chain, and there are
  // two.
  EXPECT_THAT(reported(), ElementsAre(5205, 5205));
  routine("F", IdKind::Function, nullptr, named(Sym::Real));
  routine("F", IdKind::Procedure, value(integer));
  EXPECT_THAT(reported(), ElementsAre(5206));
}

TEST_F(Identifiers, AForwardRoutineIsMergedWithItsBody) {
  idrec* forward = routine("F", IdKind::Function, value(std_entry(Sym::Real)), named(Sym::Real));
  forward->flags.set(IdFlag::Undefined);
  forward->flags.set(IdFlag::Global);
  // Counted before the body arrives; the same number afterwards shows that the merge added no
  // second entry.
  const size_t declared = unit->entries.size();

  // The body is built as a heading would be, by idnew without inserting it, so that iddeclout is
  // what discovers the earlier declaration.
  idrec* body = korc::idnew(name("F"), IdKind::Function);
  body->parlist = value(std_entry(Sym::Real));
  body->type = named(Sym::Real);
  body->bin = korc::binnewid(Sym::cIdent, body);
  // The block is opened before the routine is declared. iddeclout must therefore declare into the
  // block outside and also turn the open block's function from body to forward.
  blkrec* own = korc::blkenter(body);
  korc::iddeclout(body->bin);
  EXPECT_EQ(korc::binid(body->bin), forward) << "the heading carries the earlier entry";
  EXPECT_EQ(own->function, forward);
  // From here on forward stands for both: it takes over the body's node, loses Undefined and keeps
  // its own Global flag, while the entry in body is left out of the table.
  EXPECT_EQ(forward->bin, body->bin);
  EXPECT_FALSE(forward->flags.has(IdFlag::Undefined));
  EXPECT_TRUE(forward->flags.has(IdFlag::Global)) << "GLOBAL on either declaration stays";
  korc::blkleave();
  EXPECT_EQ(unit->entries.size(), declared);
  EXPECT_THAT(reported(), IsEmpty());

  idrec* other = routine("G", IdKind::Function, nullptr, named(Sym::Real));
  other->flags.set(IdFlag::Undefined);
  // A body with another result type is reported but still merged, so the forward entry does not
  // stay without one.
  EXPECT_EQ(routine("G", IdKind::Function, nullptr, named(Sym::Integer)), other);
  EXPECT_THAT(reported(), ElementsAre(5208));

  idrec* procedure = routine("Q", IdKind::Procedure, nullptr);
  procedure->flags.set(IdFlag::Undefined);
  EXPECT_EQ(routine("Q", IdKind::Procedure, nullptr), procedure);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Identifiers, AConflictingBodyKeepsAnEntryOfItsOwn) {
  // Not marked Undefined, unlike the routines above, so a second R with the same parameters is a
  // redeclaration and not the awaited body.
  idrec* first = routine("R", IdKind::Procedure, nullptr);
  idrec* body = open_routine("R", IdKind::Procedure, nullptr);
  EXPECT_NE(body, first) << "the body must not be analysed as the earlier routine's";
  // The open block must not point to first either, or the statements of the second body would be
  // taken as belonging to the first routine.
  EXPECT_EQ(korc::current_block()->function, nullptr);
  korc::blkleave();
  EXPECT_EQ(korc::idfind(name("R")), first);
  EXPECT_THAT(reported(), ElementsAre(5207));
}

TEST_F(Identifiers, AFunctionWithParametersMayConvertToTheTypeItIsNamedAfter) {
  // Qualified because the variable being declared already hides the fixture's function of the same
  // name inside its own initialiser.
  idrec* type = ScopeTest::type("T", record("A"));
  idrec* conversion = routine("T", IdKind::Function, value(std_entry(Sym::Integer)), named(type));
  EXPECT_NE(conversion, type);
  EXPECT_THAT(reported(), IsEmpty());
  // Without parameters there is nothing to convert, so this T is an ordinary clash with the type.
  routine("T", IdKind::Function, nullptr, named(type));
  EXPECT_THAT(reported(), ElementsAre(5207));
  EXPECT_EQ(korc::typelookup(name("T")), type);
}

TEST_F(Identifiers, TypeLookupPassesOverOtherKinds) {
  idrec* type = ScopeTest::type("U", subrange(1, 5));
  korc::blkenter();
  variable("U", named(type));
  // The plain search stops at the nearest U, the inner variable, while typelookup goes on outwards
  // until it meets a type, and marks that type as Used.
  EXPECT_EQ(korc::idfind(name("U"))->kind, IdKind::Var);
  EXPECT_EQ(korc::typelookup(name("U")), type);
  EXPECT_TRUE(type->flags.has(IdFlag::Used));
  EXPECT_EQ(korc::typelookup(name("NOSUCHTYPE")), nullptr);
}

TEST_F(Identifiers, OnlyALocalUsedFromAnInnerRoutineIsShared) {
  idrec* global = variable("G", named(Sym::Integer));
  open_routine("OUTER", IdKind::Procedure, nullptr);
  blkrec* outer = korc::current_block();
  idrec* local = variable("L", named(Sym::Integer));
  idrec* constant = korc::idinsertcur(name("C"), IdKind::Const);
  idrec* near = variable("M", named(Sym::Integer));
  idrec* found = variable("N", named(Sym::Integer));
  // The WITH scope is entered while OUTER is still the current routine. It makes RE visible as a
  // variable and lies between the lookup of M and its declaration.
  korc::withenter(std_entry(Sym::Complex)->type, named(local));
  EXPECT_EQ(korc::idlookup(name("M")), near);  // a WITH scope is still the same routine
  EXPECT_EQ(korc::idlookup(name("RE"))->kind, IdKind::Var);
  korc::blkleave();
  open_routine("INNER", IdKind::Procedure, nullptr);
  // INNER is a routine of its own, so finding L from here crosses a routine boundary, and that is
  // what sets Shared on the entry and has_shared_locals on the block that owns it.
  EXPECT_EQ(korc::idlookup(name("L")), local);
  EXPECT_EQ(korc::idlookup(name("C")), constant);
  EXPECT_EQ(korc::idlookup(name("G")), global);
  // N is found across the same boundary as L, but through idfind, which must leave the flags
  // alone; callers that only want to look rely on this.
  EXPECT_EQ(korc::idfind(name("N")), found);

  EXPECT_TRUE(local->flags.has(IdFlag::Shared));
  EXPECT_TRUE(constant->flags.has(IdFlag::Shared));
  EXPECT_TRUE(outer->has_shared_locals);
  EXPECT_TRUE(near->flags.has(IdFlag::Used));
  EXPECT_FALSE(near->flags.has(IdFlag::Shared));
  EXPECT_FALSE(global->flags.has(IdFlag::Shared)) << "the unit's own variables are C globals";
  EXPECT_FALSE(unit->has_shared_locals);
  EXPECT_FALSE(found->flags.has(IdFlag::Shared) || found->flags.has(IdFlag::Used))
      << "idfind notes nothing";
}

// Interfaces enter a module's exports visibly and its private types hidden, and a module used only
// through others is hidden altogether.
TEST_F(Identifiers, HiddenEntriesAreFoundOnlyWhileInterfacesAreRead) {
  korc::blkleave();  // the import block is current, as while interfaces are read
  idrec* first = imported("HIDDEN", IdKind::Type, false);
  // Neither this nor the hidden SHOWN below is an error: only visible entries compete for a name.
  // Entries of one name are still chained through overload, in the order they came.
  idrec* second = imported("HIDDEN", IdKind::Type, false);  // another module's
  idrec* visible = imported("SHOWN", IdKind::Type, true);
  idrec* shadowed = imported("SHOWN", IdKind::Type, false);
  EXPECT_THAT(reported(), IsEmpty()) << "hidden entries clash with none";
  EXPECT_NE(first, second);
  // Inserting the same entry again must return it unchanged; linking it a second time would make
  // the chain run back into itself.
  EXPECT_EQ(korc::idinsert(imports, first), first) << "entered once, however often inserted";
  EXPECT_EQ(korc::idlookup(name("HIDDEN")), first);
  EXPECT_EQ(korc::typelookup(name("HIDDEN")), first);
  EXPECT_EQ(first->overload, second);
  // A visible entry wins over a hidden one of the same name.
  EXPECT_EQ(korc::idfind(name("SHOWN")), visible);

  // Opening the unit's block ends the reading of interfaces. The entries themselves are not
  // touched, yet the same lookups now pass over the hidden ones, even when the import block is
  // searched directly.
  unit = korc::blkenter();
  EXPECT_TRUE(korc::idhidden(first));
  EXPECT_FALSE(korc::idhidden(visible));
  EXPECT_EQ(korc::idlookup(name("HIDDEN")), nullptr);
  EXPECT_EQ(korc::typelookup(name("HIDDEN")), nullptr);
  EXPECT_EQ(korc::idsearch(imports, name("HIDDEN")), nullptr);
  EXPECT_EQ(korc::idfind(name("SHOWN")), visible);
  EXPECT_NE(shadowed, visible);

  // The unit may declare the name itself.
  idrec* own = variable("HIDDEN", named(Sym::Integer));
  EXPECT_EQ(korc::idfind(name("HIDDEN")), own);
  EXPECT_THAT(reported(), IsEmpty());

  // Back in the import block, where a second visible SHOWN does clash, although a hidden one did
  // not.
  korc::blkleave();
  imported("SHOWN", IdKind::Type, true);
  EXPECT_THAT(reported(), ElementsAre(5209)) << "two modules may not export one name";
  // The test started with a unit block open above the imports, and it ends with one open again.
  unit = korc::blkenter();
}

// The interface reader declares routines as headings do, from the import block.
TEST_F(Identifiers, AnImportedRoutineTakesRoutineArgumentsLikeADeclaredOne) {
  korc::blkleave();
  idrec* routine = korc::idnew(name("APPLY"), IdKind::Procedure);
  routine->flags.set(IdFlag::Imported);
  routine->flags.set(IdFlag::Global);
  // The second parameter is itself a procedure that takes a REAL, which is what makes this a
  // routine with routine parameters.
  routine->parlist =
      then(value(std_entry(Sym::Integer)), procedure_parameter(value(std_entry(Sym::Real))));
  routine->bin = korc::binnewid(Sym::cIdent, routine);
  korc::iddeclout(routine->bin);
  // No block was entered for the routine, so iddeclout has to place it in the current block, which
  // is the import block.
  EXPECT_EQ(routine->block, imports);
  // The test sets only Imported and Global by hand; this flag must come out of declaring the
  // routine, or an imported routine would be treated differently from one declared in the unit.
  EXPECT_TRUE(routine->flags.has(IdFlag::HasRoutineParameters));
  unit = korc::blkenter();
  EXPECT_EQ(korc::idlookup(name("APPLY")), routine);
  EXPECT_THAT(reported(), IsEmpty());
}

}  // namespace
}  // namespace test
