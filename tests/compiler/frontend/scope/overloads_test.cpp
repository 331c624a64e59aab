// What an argument costs a parameter, and which routine of a name a call chooses.
#include <array>

#include "compiler/frontend/scope/overloads.h"
#include "tests/compiler/frontend/scope/scope_fixture.h"

namespace test {
namespace {

using korc::impossible;
using korc::Matching;
using testing::ElementsAre;
using testing::IsEmpty;

using Overloads = ScopeTest;

TEST_F(Overloads, AnArgumentCostsAConversionOnlyWhereItsTypeConverts) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  idrec* string = std_entry(Sym::String);
  // The qualification is needed: the variable's name is already in scope in its own initializer
  // and would hide the fixture's function.
  idrec* record = type("T", ScopeTest::record("A"));
  // The fixture stores the denoter behind a name, not the name itself, so MYINT and TALLY both
  // lead straight to INTEGER.
  idrec* alias = type("MYINT", named(Sym::Integer));
  idrec* alias_of_alias = type("TALLY", named(alias));
  idrec* record_alias = type("U", named(record));
  idrec* string_alias = type("TEXTS", korc::binnewid(Sym::String, string));
  idrec* small = type("S", subrange(1, 10));
  // V and W have the same structure but are two declared types, which the table below keeps apart.
  idrec* vector = type("V", array(3, Sym::Real));
  idrec* twin = type("W", array(3, Sym::Real));
  idrec* pointer = type("P", pointer_to(record));
  // A type whose declaration went wrong has the shared fallback as its type.
  idrec* failed = type("F", korc::standard.fallback);
  ASSERT_THAT(reported(), IsEmpty());

  struct Row {
    const char* what;
    binnode* argument;
    idrec* parameter;
    // The number of conversions when the parameter takes a value and when it is a VAR parameter,
    // or `impossible` where the argument does not fit.
    int by_value, by_reference;
  };
  // Costs add up: a subrange goes to its host for 1 and on to REAL for another, which makes 2.
  // Aliases cost nothing in either direction. A VAR parameter takes a subrange for its host at 1,
  // but refuses the host for a subrange, since a value outside the bounds could be stored. An
  // anonymous array built like the parameter's type costs 1 by value, whereas a differently named
  // type of equal structure never fits. The fallback costs 0 on either side, so one wrong type
  // does not lead to further misfits.
  const Row rows[] = {
      {"INTEGER for INTEGER", named(Sym::Integer), integer, 0, 0},
      {"INTEGER for REAL", named(Sym::Integer), real, 1, impossible},
      {"BOOLEAN for REAL", named(Sym::Boolean), real, impossible, impossible},
      {"CHAR for INTEGER", named(Sym::Char), integer, impossible, impossible},
      {"INTEGER for a record", named(Sym::Integer), record, impossible, impossible},
      {"a record for INTEGER", named(record), integer, impossible, impossible},
      {"the record itself", named(record), record, 0, 0},
      {"its structure", record->type, record, 0, 0},
      {"an alias", named(alias), integer, 0, 0},
      {"for an alias", named(Sym::Integer), alias, 0, 0},
      {"an alias of an alias", named(alias_of_alias), integer, 0, 0},
      {"an alias for another alias of it", named(alias), alias_of_alias, 0, 0},
      {"an alias of INTEGER for REAL", named(alias_of_alias), real, 1, impossible},
      {"an alias of INTEGER for a record", named(alias), record, impossible, impossible},
      {"an alias of a record", named(record_alias), record, 0, 0},
      {"a record for its alias", named(record), record_alias, 0, 0},
      {"an alias of STRING", named(string_alias), string, 0, 0},
      {"a string literal for an alias of STRING", korc::binnewtext("abc"), string_alias, 1,
       impossible},
      {"a subrange for its host", named(small), integer, 1, 1},
      {"the host for a subrange", named(Sym::Integer), small, 1, impossible},
      {"an anonymous subrange", subrange(3, 4), integer, 1, 1},
      {"subranges of one host", subrange(3, 4), small, 1, impossible},
      {"a subrange for REAL", named(small), real, 2, impossible},
      {"an enumeration-free BOOLEAN for a subrange", named(Sym::Boolean), small, impossible,
       impossible},
      {"another name for the same structure", named(vector), twin, impossible, impossible},
      {"an anonymous array built alike", array(3, Sym::Real), vector, 1, impossible},
      {"an anonymous array of another length", array(4, Sym::Real), vector, impossible, impossible},
      {"a string literal for STRING", korc::binnewtext("abc"), string, 1, impossible},
      {"an array of CHAR for STRING", array(5, Sym::Char), string, 1, impossible},
      {"a CHAR for STRING", named(Sym::Char), string, impossible, impossible},
      {"NIL for a pointer", korc::standard.nil_type, pointer, 1, impossible},
      {"NIL for INTEGER", korc::standard.nil_type, integer, impossible, impossible},
      {"what was wrong already", korc::standard.fallback, record, 0, 0},
      {"anything for a type that failed", named(Sym::Boolean), failed, 0, 0},
      {"a procedure call", korc::standard.no_type, integer, impossible, impossible},
  };
  for (const Row& row : rows) {
    // Names the row in the message of a failure, as all rows share the two checks below.
    SCOPED_TRACE(row.what);
    EXPECT_EQ(korc::value_cost(row.argument, row.parameter), row.by_value);
    EXPECT_EQ(korc::variable_cost(row.argument, row.parameter), row.by_reference);
  }
}

TEST_F(Overloads, AConversionFunctionNamedAfterTheTypeMakesAValueFit) {
  idrec* record = type("T", ScopeTest::record("A"));
  idrec* integer = std_entry(Sym::Integer);
  // Checked before the function exists, to show that the declaration below is what makes the
  // difference.
  EXPECT_EQ(korc::value_cost(named(Sym::Integer), record), impossible);
  // The function bears the name of its result type, T, and takes the type to be converted as its
  // one parameter.
  idrec* conversion = routine("T", IdKind::Function, value(integer), named(record));
  EXPECT_EQ(korc::convroutine(integer, record), conversion);
  // The function takes an INTEGER, and a REAL does not convert to that, so it is no way from REAL
  // to the record.
  EXPECT_EQ(korc::convroutine(std_entry(Sym::Real), record), nullptr);
  EXPECT_EQ(korc::value_cost(named(Sym::Integer), record), 1);
  // What the function returns is a value and no variable, so a VAR parameter of the record type
  // still refuses the INTEGER.
  EXPECT_EQ(korc::variable_cost(named(Sym::Integer), record), impossible);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Overloads, ACallTakesTheCheapestRoutineAndReportsATie) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  // The two signatures mirror each other, so a pair of INTEGER arguments costs one conversion with
  // either, while INTEGER and REAL fit the second exactly.
  idrec* first = routine("A", IdKind::Procedure, then(value(real), value(integer)));
  idrec* second = routine("A", IdKind::Procedure, then(value(integer), value(real)));
  ASSERT_THAT(reported(), IsEmpty());
  const std::array both_integer = {named(Sym::Integer), named(Sym::Integer)};
  const std::array exact = {named(Sym::Integer), named(Sym::Real)};
  const std::array one = {named(Sym::Integer)};
  const std::array wrong = {named(Sym::Boolean), named(Sym::Integer)};

  // The first argument is converted to REAL for 1 and the second fits for 0, in sum 1.
  EXPECT_EQ(korc::convcount(both_integer, first->parlist), 1);
  // One argument for two parameters is no match, however well that argument fits.
  EXPECT_EQ(korc::convcount(one, first->parlist), impossible);
  // A single argument that cannot be converted makes the whole call impossible; the INTEGER behind
  // it does not help.
  EXPECT_EQ(korc::convcount(wrong, first->parlist), impossible);

  EXPECT_EQ(korc::routineresolve(IdKind::Procedure, name("A"), exact, Matching::Exact), second);
  // Each routine would need a conversion here, which the exact pass does not allow.
  EXPECT_EQ(korc::routineresolve(IdKind::Procedure, name("A"), both_integer, Matching::Exact),
            nullptr);
  EXPECT_THAT(reported(), IsEmpty()) << "the exact pass reports nothing";
  // Both routines cost 1, so the tie is reported and the one declared first is used.
  EXPECT_EQ(korc::routineresolve(IdKind::Procedure, name("A"), both_integer, Matching::Converting),
            first);
  EXPECT_THAT(reported(), ElementsAre(5210));
  // When no routine fits, the result is null and nothing is reported, which leaves the message to
  // the caller.
  EXPECT_EQ(korc::routineresolve(IdKind::Procedure, name("A"), wrong, Matching::Converting),
            nullptr);
  // The arguments would fit the second A exactly, but both are procedures and a function is asked
  // for.
  EXPECT_EQ(korc::routineresolve(IdKind::Function, name("A"), exact, Matching::Converting),
            nullptr);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Overloads, AnInnerRoutineHidesAnOuterOneOfTheSameSignature) {
  idrec* real = std_entry(Sym::Real);
  routine("B", IdKind::Procedure, value(real));
  // The block of HOST stays open, so the next B is declared inside it and not beside the first
  // one. TearDown closes the block.
  open_routine("HOST", IdKind::Procedure, nullptr);
  idrec* inner = routine("B", IdKind::Procedure, value(real));
  // An INTEGER costs one conversion with either B. Without hiding this would be the tie of the
  // test above.
  const std::array arguments = {named(Sym::Integer)};
  EXPECT_EQ(korc::routineresolve(IdKind::Procedure, name("B"), arguments, Matching::Converting),
            inner);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Overloads, ARoutineArgumentMustBeCallableAsTheFormalIs) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  // Q takes its INTEGER by VAR, and FN takes a REAL by value and returns a REAL. Each formal below
  // agrees with one of them or departs from it in some respect.
  idrec* takes_variable = routine("Q", IdKind::Procedure, by_reference(integer));
  idrec* function = routine("FN", IdKind::Function, value(real), named(Sym::Real));
  binnode* formal_variable = procedure_parameter(by_reference(integer));
  binnode* formal_value = procedure_parameter(value(integer));
  binnode* formal_function = function_parameter(value(real), named(Sym::Real));
  binnode* integer_function = function_parameter(value(real), named(Sym::Integer));

  EXPECT_EQ(korc::routineargument(name("Q"), formal_variable), takes_variable);
  // The types agree and only the mode differs. That is enough to refuse Q, because a caller would
  // pass a value where Q expects a variable.
  EXPECT_EQ(korc::routineargument(name("Q"), formal_value), nullptr);
  EXPECT_EQ(korc::routineargument(name("FN"), formal_function), function);
  // The parameters agree but the results do not. INTEGER and REAL results are not exchanged here,
  // although an INTEGER value converts to REAL elsewhere.
  EXPECT_EQ(korc::routineargument(name("FN"), integer_function), nullptr);
  // FN is a function where a procedure is wanted, and its parameter differs in type and mode as
  // well.
  EXPECT_EQ(korc::routineargument(name("FN"), formal_variable), nullptr);

  // A routine that takes one: the argument is a node shaped like the formal.
  idrec* caller = routine("H", IdKind::Procedure, then(formal_variable, value(integer)));
  // The arguments need nodes of their own, since `then` has linked the INTEGER parameter behind
  // formal_variable.
  const std::array fitting = {procedure_parameter(by_reference(integer)), named(Sym::Integer)};
  const std::array unfitting = {procedure_parameter(value(integer)), named(Sym::Integer)};
  const std::array no_routine = {named(Sym::Integer), named(Sym::Integer)};
  // A routine argument that is callable as the formal costs nothing; there is no conversion
  // between routines, so the alternative is `impossible`.
  EXPECT_EQ(korc::convcount(fitting, caller->parlist), 0);
  EXPECT_EQ(korc::convcount(unfitting, caller->parlist), impossible);
  // An INTEGER cannot stand for a procedure, even though the second argument fits.
  EXPECT_EQ(korc::convcount(no_routine, caller->parlist), impossible);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Overloads, SignaturesCompareTypesAndOnlyParlistsameTheirModes) {
  idrec* integer = std_entry(Sym::Integer);
  idrec* real = std_entry(Sym::Real);
  struct Row {
    binnode *a, *b;
    // `equal` is what parlisteq must answer, `same` what parlistsame must answer.
    bool equal, same;
  };
  // A null list is a signature without parameters. A value and a VAR parameter of one type are
  // equal but not the same, and this holds inside a routine parameter too. The number of
  // parameters, their types, the result of a function parameter, and procedure against function
  // count for both questions, so no row is the same without being equal.
  const Row rows[] = {
      {nullptr, nullptr, true, true},
      {value(integer), by_reference(integer), true, false},
      {value(integer), value(real), false, false},
      {value(integer), then(value(integer), value(integer)), false, false},
      {procedure_parameter(value(real)), procedure_parameter(value(real)), true, true},
      {procedure_parameter(value(real)), procedure_parameter(by_reference(real)), true, false},
      {procedure_parameter(nullptr), function_parameter(nullptr, named(Sym::Real)), false, false},
      {function_parameter(nullptr, named(Sym::Real)), function_parameter(nullptr, named(Sym::Char)),
       false, false},
      {procedure_parameter(nullptr), value(integer), false, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(korc::parlisteq(row.a, row.b), row.equal);
    // The lists are compared in both orders, so that a longer list is caught on either side.
    EXPECT_EQ(korc::parlisteq(row.b, row.a), row.equal);
    EXPECT_EQ(korc::parlistsame(row.a, row.b), row.same);
  }
}

}  // namespace
}  // namespace test
