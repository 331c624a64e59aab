// The standard environment: what it declares, under which C names, and how it is built.
#include "tests/compiler/frontend/scope/scope_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

using StandardEnvironment = ScopeTest;

TEST_F(StandardEnvironment, DeclaresEachNameWithTheCNameOfTheRunTimeHeader) {
  struct Row {
    Sym code;
    IdKind kind;
    const char* c_name;
  };
  // The code is the key of each entry, and the C name is what generated code must use for it, so
  // the spelling here has to agree with the run-time header letter by letter.
  const Row rows[] = {
      {Sym::Integer, IdKind::Type, "a_intg"},      {Sym::Real, IdKind::Type, "a_real"},
      {Sym::Boolean, IdKind::Type, "a_bool"},      {Sym::Char, IdKind::Type, "a_char"},
      {Sym::String, IdKind::Type, "s_trng"},       {Sym::Text, IdKind::Type, "f_text"},
      {Sym::Dotprecision, IdKind::Type, "d_otpr"}, {Sym::Complex, IdKind::Type, "a_cmpx"},
      {Sym::Interval, IdKind::Type, "a_intv"},     {Sym::Cinterval, IdKind::Type, "a_cinv"},
      {Sym::Rvector, IdKind::Type, "a_rvty"},      {Sym::Cvector, IdKind::Type, "a_cvty"},
      {Sym::Ivector, IdKind::Type, "a_ivty"},      {Sym::Civector, IdKind::Type, "a_civt"},
      {Sym::Rmatrix, IdKind::Type, "a_rmty"},      {Sym::Cmatrix, IdKind::Type, "a_cmty"},
      {Sym::Imatrix, IdKind::Type, "a_imty"},      {Sym::Cimatrix, IdKind::Type, "a_cimt"},
      {Sym::True, IdKind::Const, "a_true"},        {Sym::False, IdKind::Const, "a_flse"},
      {Sym::Maxint, IdKind::Const, "a_imax"},      {Sym::Input, IdKind::Var, "f_inpu"},
      {Sym::Output, IdKind::Var, "f_outp"},        {Sym::Chr, IdKind::Function, "a_chr_"},
      {Sym::Odd, IdKind::Function, "a_odd_"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(korc::symname(row.code));
    const idrec* entry = std_entry(row.code);
    // Stops the test at a missing entry, since the checks below read through the pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, row.kind);
    EXPECT_EQ(korc::nametext(entry->csym), row.c_name);
    // The search by name starts in the unit's block and has to pass two empty blocks to reach the
    // standard one.
    EXPECT_EQ(korc::idfind(korc::nameof(row.code)), entry);
    EXPECT_EQ(entry->block->level, korc::standard_level);
    if (row.kind == IdKind::Type) {
      // Named by a node of its own code, which is what stdtype gives.
      EXPECT_EQ(korc::binkind(entry->bin), row.code);
      EXPECT_EQ(korc::binid(entry->bin), entry);
      // The very same node and not an equal one, so predeclared types can be compared by pointer.
      EXPECT_EQ(korc::stdtype(row.code), entry->bin);
    }
  }
  EXPECT_EQ(std_entry(Sym::Ord), nullptr) << "the other standard routines are no entries";
  // TRUE has an entry, but as a constant, and only types have a type node to give.
  EXPECT_EQ(korc::stdtype(Sym::True), nullptr);
}

TEST_F(StandardEnvironment, BuildsTheStructuredTypes) {
  // The type of a scalar is the node that names it. This is where following names to a denoter has
  // to stop, since there is nothing behind it.
  for (const Sym scalar : {Sym::Integer, Sym::Real, Sym::Boolean, Sym::Char, Sym::String})
    EXPECT_EQ(std_entry(scalar)->type, korc::stdtype(scalar)) << korc::symname(scalar);

  // TEXT is a FILE whose element type, the right son, is CHAR.
  EXPECT_EQ(korc::typekind(std_entry(Sym::Text)->type), Sym::File);
  EXPECT_EQ(korc::typekind(korc::binright(std_entry(Sym::Text)->type)), Sym::Char);

  // COMPLEX is RECORD RE, IM: REAL END, and CINTERVAL has INTERVAL parts.
  std::vector<std::string> fields;
  korc::for_each_field(std_entry(Sym::Cinterval)->type, [&](const korc::Field& field) {
    const bool is_interval = korc::is_standard(field.type, Sym::Interval);
    // A part of another type would show up as ":?", so a wrong type and a wrong name both appear
    // in the comparison below.
    fields.push_back(korc::nametext(korc::field_name(field.name)) + (is_interval ? ":I" : ":?"));
  });
  EXPECT_THAT(fields, ElementsAre("RE:I", "IM:I"));
  // The element type of a vector is found behind its open dimension.
  EXPECT_TRUE(korc::is_standard(korc::element_type(std_entry(Sym::Rvector)->type), Sym::Real));

  // A matrix is a dynamic array of vectors: two open dimensions in all.
  EXPECT_EQ(korc::dimcount(korc::stdtype(Sym::Rvector)), 1);
  // One dimension is the matrix's own and the other comes from the vector type that is its
  // element.
  EXPECT_EQ(korc::dimcount(korc::stdtype(Sym::Cimatrix)), 2);
  // The element of IMATRIX names the entry of IVECTOR, so the vector type is shared and not built
  // a second time.
  EXPECT_EQ(korc::binid(korc::binright(std_entry(Sym::Imatrix)->type)), std_entry(Sym::Ivector));
}

TEST_F(StandardEnvironment, GivesConstantsTheirValuesAndFunctionsTheirSignatures) {
  const idrec* maxint = std_entry(Sym::Maxint);
  EXPECT_EQ(korc::binkind(maxint->value), Sym::cIcon);
  // The largest signed 16-bit integer, whatever the width of int on the machine that runs the
  // compiler.
  EXPECT_EQ(korc::binvalue(maxint->value), 32767);
  // A constant is represented by its value: both fields hold the same node.
  EXPECT_EQ(maxint->bin, maxint->value);
  // Boolean constants have a node kind of their own, with the ordinals 1 for TRUE and 0 for FALSE.
  EXPECT_EQ(korc::binkind(std_entry(Sym::True)->value), Sym::cBcon);
  EXPECT_EQ(korc::binvalue(std_entry(Sym::True)->value), 1);
  EXPECT_EQ(korc::binvalue(std_entry(Sym::False)->value), 0);
  EXPECT_TRUE(korc::is_standard(std_entry(Sym::True)->type, Sym::Boolean));
  EXPECT_EQ(korc::typekind(std_entry(Sym::Input)->type), Sym::File);

  // Both functions take one INTEGER and differ only in the result.
  for (const auto& [function, result] :
       {std::pair{Sym::Chr, Sym::Char}, {Sym::Odd, Sym::Boolean}}) {
    const idrec* entry = std_entry(function);
    EXPECT_TRUE(korc::is_standard(entry->type, result));
    // The kind of node tells the mode: cIdlist is a value parameter, where cVarparam would be a
    // VAR parameter.
    EXPECT_EQ(korc::binkind(entry->parlist), Sym::cIdlist);
    EXPECT_EQ(korc::binid(entry->parlist), std_entry(Sym::Integer));
    // The right link leads to the next parameter, so null ends the list after the first.
    EXPECT_EQ(korc::binright(entry->parlist), nullptr);
  }
}

TEST_F(StandardEnvironment, MarkersAreDistinctAndNilPointsToTheFallback) {
  const korc::StandardEnvironment& std_env = korc::standard;
  // The three markers have different kinds, so a look at the node is enough to tell a type that
  // failed, no type at all, and the type of NIL apart.
  EXPECT_EQ(korc::binkind(std_env.fallback), Sym::Type);
  EXPECT_EQ(korc::binkind(std_env.no_type), Sym::Nil);
  EXPECT_EQ(korc::binkind(std_env.nil_type), Sym::Caret);
  // NIL is a pointer to the fallback, the type that fits everything, which lets it suit pointers
  // to different types.
  EXPECT_EQ(korc::binright(std_env.nil_type), std_env.fallback);
  EXPECT_EQ(korc::binfather(std_env.fallback), nullptr) << "the fallback is shared, not adopted";
  EXPECT_TRUE(korc::is_fallback(std_env.fallback));
  // Only the node itself counts; pointing to the fallback does not make NIL's type one.
  EXPECT_FALSE(korc::is_fallback(std_env.nil_type));
}

TEST_F(StandardEnvironment, AUserDeclarationHidesAPredeclaredNameOnlyWhereItIsDeclared) {
  // Declared in the unit's block, which lies inside the standard one.
  idrec* own = type("INTEGER", record("X"));
  EXPECT_EQ(korc::typelookup(korc::nameof(Sym::Integer)), own);
  // A search by code is not affected by the new declaration, because it does not go through the
  // names of the open blocks.
  EXPECT_EQ(std_entry(Sym::Integer)->block->level, korc::standard_level);
  // Closing the block early does no harm: TearDown closes only what is still open above the
  // standard level.
  korc::blkleave();  // back in the import block
  EXPECT_EQ(korc::idfind(korc::nameof(Sym::Integer)), std_entry(Sym::Integer));
  // Hiding a predeclared name is allowed and gives no diagnostic.
  EXPECT_THAT(reported(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
