// Calls: the standard routines that typing writes out itself, and arguments on their way to the
// parameters of declared routines. The trees are compared as the C that they stand for.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/calls.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/compiler/frontend/sema/c_text.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::binnode;
using korc::IdKind;
using korc::idrec;
using korc::Sym;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Fixture that builds calls by hand, types them and hands back their C. Errors and statements to
// be run first are kept outside the fixture and are emptied by reading them, so a test must read
// them right after the call that it means to check.
class CallsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both are called for what they clear: error numbers and waiting statements left by an earlier
    // test would otherwise turn up in the expectations of this one.
    reported();
    korc::pendingtake();
  }

  static idrec* variable(const std::string& name, binnode* type) {
    return declare(name, IdKind::Var, type);
  }
  static binnode* value(int number) { return korc::binnewvalue(number); }

  static binnode* with_arguments(binnode* call, const std::vector<binnode*>& arguments) {
    // An empty list is not appended at all, so a call without arguments has no operand, rather
    // than an empty list. The defaults of Eof and Eoln are tested with such a node.
    if (!arguments.empty()) korc::binappend(call, korc::binlist(Sym::Comma, arguments));
    return call;
  }
  // A call of a predeclared routine, which has no entry, and of a declared one.
  static binnode* standard(Sym code, const std::vector<binnode*>& arguments = {}) {
    return with_arguments(korc::binnew(code), arguments);
  }
  static binnode* call(idrec* routine, const std::vector<binnode*>& arguments = {}) {
    return with_arguments(korc::binnewid(Sym::cRout, routine), arguments);
  }

  // The C text of the call after typing, with the type that it was given.
  struct Result {
    std::string c;
    binnode* type;
  };
  // The call typed in a statement of its own.
  static Result typed(binnode* node, korc::Context context = korc::Context::Value) {
    // Typing may put another tree in the place of the call, and for that the node needs a father.
    // The text is therefore taken from result.node and not from the node passed in.
    binnode* statement = korc::binnew(Sym::Semicolon);
    korc::binappend(statement, node);
    const korc::Typed result = korc::calltype(node, context);
    // A replacement must be linked into the statement as the call was; a tree that is right in
    // itself but hangs elsewhere fails here.
    EXPECT_EQ(korc::binfather(result.node), statement);
    return {c_text(result.node), result.type};
  }

  // What must run before the statement, as C.
  static std::string pending() {
    std::string text;
    // Taking the statements also removes them, so a second call returns an empty text unless more
    // typing was done in between. Each statement ends in a semicolon without a space after it.
    for (const binnode* statement : korc::binelements(Sym::Semicolon, korc::pendingtake()))
      text += c_text(statement) + ";";
    return text;
  }

  // The kind of the node tells the two sorts of parameter apart: cIdlist for one passed by value,
  // cVarparam for one passed by address. Both carry the entry of a standard type.
  static binnode* value_parameter(Sym type) {
    return korc::binnewid(Sym::cIdlist, korc::stdentry(type));
  }
  static binnode* var_parameter(Sym type) {
    return korc::binnewid(Sym::cVarparam, korc::stdentry(type));
  }
  // Chains the parameters in order by appending each one to the one before: for {a, b}, b is
  // appended to a, and a is returned as the head. The loop starts at 1, so an empty list skips it
  // and gives null.
  static binnode* signature(const std::vector<binnode*>& parameters) {
    for (size_t index = 1; index < parameters.size(); ++index)
      korc::binappend(parameters[index - 1], parameters[index]);
    return parameters.empty() ? nullptr : parameters.front();
  }
  static idrec* routine(const std::string& name, IdKind kind, binnode* parameters,
                        binnode* result = nullptr) {
    // The type of the entry is the result type of the routine, which stays null for a procedure.
    idrec* entry = declare(name, kind, result);
    entry->parlist = parameters;
    // Looks at the head of the list alone: a routine parameter further down does not set the flag
    // here, so a test that needs the flag must put it first.
    if (korc::binkind(parameters) == Sym::Procedure || korc::binkind(parameters) == Sym::Function)
      entry->flags.set(korc::IdFlag::HasRoutineParameters);
    return entry;
  }
};

TEST_F(CallsTest, FileStateIsAFieldOfTheFileVariable) {
  idrec* f = variable("F", predeclared(Sym::Text));
  // Without an argument the state is read from f_inpu, with one from the file named.
  EXPECT_EQ(typed(standard(Sym::Eof)).c, "f_inpu.eof");
  EXPECT_EQ(typed(standard(Sym::Eoln)).c, "f_inpu.eoln");
  const Result eoln = typed(standard(Sym::Eoln, {named(f)}));
  EXPECT_EQ(eoln.c, "F.eoln");
  EXPECT_TRUE(korc::is_standard(eoln.type, Sym::Boolean));
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(CallsTest, FilesAreOpenedWithTheirNameAndAFileName) {
  idrec* f = variable("F", predeclared(Sym::Text));
  // A file of integers is not a Text, so its address needs the cast to f_text* that the address of
  // F does without.
  idrec* g = variable("G", korc::binjoin(Sym::File, nullptr, predeclared(Sym::Integer)));
  idrec* name = variable("NAME", array_of(subrange(1, 8), predeclared(Sym::Char)));
  const Result reset = typed(standard(Sym::Reset, {named(f)}), korc::Context::Statement);
  // The second argument is the name of the variable as a text, and the third the file name, NULL
  // when the call gives none.
  EXPECT_EQ(reset.c, R"(f_rset(&F, "F", NULL))");
  EXPECT_EQ(reset.type, korc::standard.no_type);
  // A single character has to arrive as the string "x" and not as 'x', since the routine is given
  // a text for its file name.
  binnode* x = korc::binnewvalue('x', Sym::cCcon);
  EXPECT_EQ(typed(standard(Sym::Rewrite, {named(f), x}), korc::Context::Statement).c,
            R"(f_rwri(&F, "F", "x"))");
  EXPECT_EQ(typed(standard(Sym::Reset, {named(g), korc::binnewtext("in.dat")})).c,
            R"(f_rset((f_text*)&G, "G", "in.dat"))");
  EXPECT_EQ(typed(standard(Sym::Get, {named(f)})).c, "f_get_(&F)");
  EXPECT_EQ(typed(standard(Sym::Put, {named(g)})).c, "f_put_((f_text*)&G)");
  // A character array goes through the routine that gives its text an end, in a buffer of one
  // character more.
  EXPECT_EQ(typed(standard(Sym::Rewrite, {named(g), named(name)})).c,
            R"(f_rwri((f_text*)&G, "G", k_fnam(NAME, 8, (char [9]) {0})))");
  EXPECT_THAT(reported(), IsEmpty());
  // Same bounds as NAME, so the element type is what makes this array unfit as a file name.
  idrec* numbers = variable("NUMBERS", array_of(subrange(1, 8), predeclared(Sym::Integer)));
  typed(standard(Sym::Reset, {named(f), named(numbers)}));
  EXPECT_THAT(reported(), ElementsAre(1613));
}

TEST_F(CallsTest, BoundsOfStaticArraysAreConstantsAndThoseOfDynamicOnesAreAskedFor) {
  // Dimension 1 is the outer range 1..3 and dimension 2 the inner one 0..9, so the upper bound of
  // dimension 2 is 9 and its lower bound 0. Without a dimension, the first is meant.
  idrec* a =
      variable("A", array_of(subrange(1, 3), array_of(subrange(0, 9), predeclared(Sym::Real))));
  idrec* d = variable("D", predeclared(Sym::Rmatrix));
  const Result upper = typed(standard(Sym::Ubound, {named(a), value(2)}));
  EXPECT_EQ(upper.c, "9");
  EXPECT_TRUE(korc::is_standard(upper.type, Sym::Integer));
  EXPECT_EQ(typed(standard(Sym::Lbound, {named(a)})).c, "1");
  EXPECT_EQ(typed(standard(Sym::Lb, {named(a), value(2)})).c, "0");
  // The run time counts the dimensions from 1 too.
  EXPECT_EQ(typed(standard(Sym::Ubound, {named(d), value(2)})).c, "y_ubnd(&D, 2)");
  EXPECT_EQ(typed(standard(Sym::Ub, {named(d)})).c, "y_ubnd(&D, 1)");
  EXPECT_EQ(typed(standard(Sym::Lbound, {named(d)})).c, "y_lbnd(&D, 1)");
  EXPECT_THAT(reported(), IsEmpty());

  // A has two dimensions, so 3 is out of range. Note how the numbers are shared: 0 is reported
  // like a dimension that is not a constant, and -1 like one that is too large.
  const struct {
    binnode* dimension;
    int number;
  } wrong[] = {{value(0), 1604},
               {named(variable("K", predeclared(Sym::Integer))), 1604},
               {value(3), 1605},
               {value(-1), 1605}};
  for (const auto& row : wrong) {
    typed(standard(Sym::Ubound, {named(a), row.dimension}));
    EXPECT_THAT(reported(), ElementsAre(row.number));
  }
}

TEST_F(CallsTest, OrdinalRoutinesAreArithmeticAndCasts) {
  idrec* c = variable("C", predeclared(Sym::Char));
  const Result next = typed(standard(Sym::Succ, {named(c)}));
  // The sum keeps the type Char although its text shows no cast back, so the type has to be
  // checked separately from the C.
  EXPECT_EQ(next.c, "(C + 1)");
  EXPECT_TRUE(korc::is_standard(next.type, Sym::Char));
  EXPECT_EQ(typed(standard(Sym::Pred, {named(c)})).c, "(C - 1)");
  const Result ordinal = typed(standard(Sym::Ord, {named(c)}));
  EXPECT_EQ(ordinal.c, "(INTEGER)C");
  EXPECT_TRUE(korc::is_standard(ordinal.type, Sym::Integer));
  EXPECT_THAT(reported(), IsEmpty());
  // A real number has no successor.
  typed(standard(Sym::Succ, {named(variable("X", predeclared(Sym::Real)))}));
  EXPECT_THAT(reported(), ElementsAre(1611));
}

TEST_F(CallsTest, ScalpTakesTheLengthOfItsArraysAndGivesTheirElementType) {
  // One type node serves both X and Y. Its bounds 1..5 give the length 5 in the call, while Z,
  // with 0..3, has 4 elements and does not match X.
  binnode* five = array_of(subrange(1, 5), predeclared(Sym::Interval));
  idrec* x = variable("X", five);
  idrec* y = variable("Y", five);
  idrec* z = variable("Z", array_of(subrange(0, 3), predeclared(Sym::Interval)));
  idrec* k = variable("K", predeclared(Sym::Integer));
  const Result product = typed(standard(Sym::Scalp, {named(x), named(y), named(k)}));
  EXPECT_EQ(product.c, "i_scps(X, Y, 5, K)");
  EXPECT_TRUE(korc::is_standard(product.type, Sym::Interval));
  EXPECT_THAT(reported(), IsEmpty());
  typed(standard(Sym::Scalp, {named(x), named(z), named(k)}));
  EXPECT_THAT(reported(), ElementsAre(1603));
  // The arrays match this time; what is wrong is the third argument, which is Real instead of
  // Integer.
  typed(standard(Sym::Scalp, {named(x), named(y), named(variable("R", predeclared(Sym::Real)))}));
  EXPECT_THAT(reported(), ElementsAre(1611));
}

TEST_F(CallsTest, NewAndDisposeBecomeStatements) {
  binnode* pointer = korc::binjoin(Sym::Caret, nullptr, predeclared(Sym::Integer));
  idrec* p = variable("P", pointer);
  EXPECT_EQ(typed(standard(Sym::New, {named(p)}), korc::Context::Statement).c, "new P");
  EXPECT_EQ(typed(standard(Sym::Dispose, {named(p)}), korc::Context::Statement).c, "dispose P");
  EXPECT_THAT(reported(), IsEmpty());
  // The surplus argument is reported and then dropped, so the statement is the same as without it.
  EXPECT_EQ(typed(standard(Sym::New, {named(p), value(1)}), korc::Context::Statement).c, "new P");
  EXPECT_THAT(reported(), ElementsAre(171));
}

TEST_F(CallsTest, AComponentIsReadAndWrittenThroughItsAddress) {
  idrec* g = variable("G", korc::binjoin(Sym::File, nullptr, predeclared(Sym::Integer)));
  idrec* names = variable(
      "NAMES", korc::binjoin(Sym::File, nullptr, array_of(subrange(1, 4), predeclared(Sym::Char))));
  idrec* i = variable("I", predeclared(Sym::Integer));
  // The variable can be filled in place through its address, so nothing has to run before the
  // call.
  EXPECT_EQ(typed(standard(Sym::Read, {named(g), named(i)})).c, "f_read((f_text*)&G, &I)");
  EXPECT_THAT(pending(), IsEmpty());
  // The value 7 has no address. It is first assigned to a new variable, whose address is passed,
  // and that assignment waits among the pending statements because it must run before the call.
  const std::string write = typed(standard(Sym::Write, {named(g), value(7)})).c;
  EXPECT_THAT(write, MatchesRegex(R"(f_writ\(\(f_text\*\)&G, &(wr_\w+)\))"));
  EXPECT_THAT(pending(), MatchesRegex(R"(wr_\w+ = 7;)"));
  // A literal is made as long as a component, so that no more is read than it has.
  EXPECT_EQ(typed(standard(Sym::Write, {named(names), korc::binnewtext("ab")})).c,
            R"(f_writ((f_text*)&NAMES, "ab  "))");
  EXPECT_THAT(reported(), IsEmpty());
  // Reading needs somewhere to store the component, and a constant offers no such place.
  typed(standard(Sym::Read, {named(g), value(3)}));
  EXPECT_THAT(reported(), ElementsAre(1602));
}

TEST_F(CallsTest, VarParametersTakeAddressesAndValuesGoThroughVariables) {
  idrec* i = variable("I", predeclared(Sym::Integer));
  idrec* x = variable("X", predeclared(Sym::Real));
  idrec* both = routine("BOTH", IdKind::Procedure,
                        signature({var_parameter(Sym::Integer), var_parameter(Sym::Real)}));
  EXPECT_EQ(typed(call(both, {named(i), named(x)}), korc::Context::Statement).c, "BOTH(&I, &X)");
  EXPECT_THAT(reported(), IsEmpty());

  // The constant is reported with 131, yet the call is still completed: 3 is assigned to a new
  // variable and the address of that is passed, which keeps the tree well formed after the error.
  EXPECT_THAT(typed(call(both, {value(3), named(x)}), korc::Context::Statement).c,
              MatchesRegex(R"(BOTH\(&ve_\w+, &X\))"));
  EXPECT_THAT(pending(), MatchesRegex(R"(ve_\w+ = 3;)"));
  EXPECT_THAT(reported(), ElementsAre(131));

  // A real constant takes the same way through a variable but is not reported, unlike the integer
  // 3 above.
  binnode* real = korc::binnewtext("1.5", Sym::cRcon);
  EXPECT_THAT(typed(call(both, {named(i), real}), korc::Context::Statement).c,
              MatchesRegex(R"(BOTH\(&I, &ve_\w+\))"));
  EXPECT_THAT(pending(), MatchesRegex(R"(ve_\w+ = 1.5;)"));
  EXPECT_THAT(reported(), IsEmpty());

  // Both arguments have the wrong type here, but a single number is expected for the whole call.
  typed(call(both, {named(x), named(i)}), korc::Context::Statement);
  EXPECT_THAT(reported(), ElementsAre(1613));
}

TEST_F(CallsTest, AnArrayResultIsFilledInAVariableGivenLast) {
  // C functions cannot return arrays, so the caller supplies the variable to be filled. It follows
  // the declared arguments: 2 comes first and the af_ variable last.
  binnode* vector = type_named("TRIPLE", array_of(subrange(1, 3), predeclared(Sym::Real)));
  idrec* f =
      routine("TRIPLED", IdKind::Function, signature({value_parameter(Sym::Integer)}), vector);
  const Result result = typed(call(f, {value(2)}));
  EXPECT_THAT(result.c, MatchesRegex(R"(TRIPLED\(2, af_\w+\))"));
  // The call still has the array type as its type, even though the C function fills a variable
  // instead of returning a value.
  EXPECT_EQ(result.type, vector);
  // Typing such a call must also leave the name of a pending result to be taken; None would mean
  // that it left nothing.
  EXPECT_NE(korc::take_pending_result(), korc::Name::None);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(CallsTest, RoutinesArePassedByNameButStandardOnesCannotBe) {
  idrec* twice = routine("TWICE", IdKind::Function, signature({value_parameter(Sym::Integer)}),
                         predeclared(Sym::Integer));
  // Builds a formal function by hand: the Function node has a Colon on its left, which holds the
  // parameters on its left and the result type on its right. As it is the head of the parameters
  // of APPLY, routine() also sets HasRoutineParameters.
  binnode* formal = korc::binnew(Sym::Function);
  binnode* heading = korc::binlside(formal, korc::binnew(Sym::Colon));
  korc::binllink(heading, value_parameter(Sym::Integer));
  korc::binrlink(heading, predeclared(Sym::Integer));
  idrec* apply = routine("APPLY", IdKind::Procedure, formal);

  EXPECT_EQ(typed(call(apply, {named(twice)}), korc::Context::Statement).c, "APPLY(TWICE)");
  // Passing a routine leaves a mark on the entry of the routine passed, here TWICE, not on that of
  // APPLY.
  EXPECT_TRUE(twice->flags.has(korc::IdFlag::PassedAsArgument));
  EXPECT_THAT(reported(), IsEmpty());
  // A standard routine has no entry to be passed by name, so it is refused even where a function
  // is expected.
  typed(call(apply, {standard(Sym::Sqr)}), korc::Context::Statement);
  EXPECT_THAT(reported(), ElementsAre(1421));
  // The first argument is correct; the second has no parameter to go to.
  typed(call(apply, {named(twice), named(twice)}), korc::Context::Statement);
  EXPECT_THAT(reported(), ElementsAre(1422));
}

}  // namespace
}  // namespace test
