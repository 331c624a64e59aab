// Questions about types: what a name denotes, when two types are one, and the values of ordinals.
#include "compiler/frontend/scope/types.h"

#include <gmock/gmock.h>

#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::binnode;
using korc::Sym;
using testing::ElementsAre;

// Short names for three predeclared types. They are functions without parameters, so the table of
// pairs below can also hold them as they are.
binnode* real() { return predeclared(Sym::Real); }
binnode* integer() { return predeclared(Sym::Integer); }
binnode* character() { return predeclared(Sym::Char); }

TEST(Bintype, FollowsNamesToTheDenoter) {
  binnode* array = array_of(subrange(1, 10), real());
  binnode* vector = type_named("VECTOR", array);
  binnode* alias = type_named("ALIAS", vector);
  // Two names are followed here, ALIAS to VECTOR to the array, and the result is the array's own
  // node and no copy.
  EXPECT_EQ(korc::bintype(alias), array);

  // Predeclared types end in their own node, whatever node names them.
  EXPECT_EQ(korc::bintype(type_named("FLOAT", real())), korc::bintype(korc::stdtype(Sym::Real)));
  EXPECT_EQ(korc::typekind(type_named("FLOAT2", real())), Sym::Real);

  // A STRING keeps the node that gives its length, also behind a name.
  binnode* name = type_named("NAME", sized_string(20));
  // The length is the right son of the STRING node. Ending in the predeclared STRING instead, as
  // the other standard types do, would lose it.
  EXPECT_EQ(korc::binvalue(korc::binright(korc::bintype(name))), 20);
  EXPECT_EQ(korc::typekind(name), Sym::String);

  // A generated type name, a record field, and a constant give what they stand for.
  binnode* temp = korc::binnewsym(korc::namelookup("tt_000"), Sym::cTemptype);
  // A generated name has no entry here; its denoter hangs directly below the node.
  korc::binappend(temp, array);
  EXPECT_EQ(korc::bintype(temp), array);
  // A section stands for the type behind its field names, which is then followed in turn: VECTOR
  // leads on to the array.
  EXPECT_EQ(korc::bintype(section({"A", "B"}, vector)), array);
  korc::idrec* ten = declare("TEN", korc::IdKind::Const, integer());
  ten->value = korc::binnewvalue(10);
  // A constant gives its value node and not its type, so a caller can read a bound or a length
  // from it.
  EXPECT_EQ(korc::bintype(named(ten)), ten->value);

  // A missing type counts as the fallback, so callers may pass null without a check of their own.
  EXPECT_TRUE(korc::is_fallback(nullptr));
  EXPECT_EQ(korc::typekind(nullptr), Sym::Type);
}

// The target is the right son and the left one stays empty, the shape that the comparison of
// pointers relies on.
binnode* pointer_to(binnode* target) { return korc::binjoin(Sym::Caret, nullptr, target); }

// What only a damaged interface file can declare.
TEST(Bintype, EndsTheCyclesOfTypesThatContainThemselves) {
  korc::idrec* loop = declare("LOOP", korc::IdKind::Type);
  // The name denotes itself, so following it never meets a denoter. The search has to give up, and
  // the fallback is its answer.
  loop->type = named(loop);
  EXPECT_TRUE(korc::is_fallback(named(loop)));

  korc::idrec* p = declare("PSELF", korc::IdKind::Type);
  p->type = pointer_to(named(p));
  korc::idrec* q = declare("QSELF", korc::IdKind::Type);
  q->type = pointer_to(named(q));
  // Comparing the two pointers means comparing their targets, which are the same two names again.
  // The comparison must end, and it ends with unequal.
  EXPECT_FALSE(korc::bintypeeq(named(p), named(q)));

  korc::idrec* d = declare("DSELF", korc::IdKind::Type);
  d->type = dynamic_of(named(d));
  // The nesting has no end, so the test asks only for some dimension and leaves open how many are
  // counted before the search stops.
  EXPECT_GT(korc::dimcount(named(d)), 0);
  // However deep the search goes, it still stands on a DYNAMIC array when it stops.
  EXPECT_EQ(korc::typekind(korc::element_type(named(d))), Sym::Dynamic);

  korc::idrec* r = declare("RSELF", korc::IdKind::Type);
  r->type = record_of({section({"INNER"}, named(r))});
  // The record contains only itself, so the search must end without having found a managed part.
  EXPECT_FALSE(korc::has_managed_parts(named(r)));
}

TEST(Basetypes, OfSubrangesAreTheTypesOfTheirBounds) {
  binnode* colours = enumeration({"RED", "GREEN", "BLUE"});
  binnode* colour = type_named("COLOUR", colours);
  // The constants follow the enumeration along its right links, so two steps lead to GREEN.
  korc::idrec* green = korc::binid(korc::binright(korc::binright(colours)));
  // Gives the constant its type, which is how a bound leads back to the enumeration.
  green->type = colour;
  // The upper bound is a bare number, the ordinal of BLUE, so the base type has to come from the
  // lower bound.
  binnode* warm = subrange(named(green), korc::binnewvalue(2));
  EXPECT_EQ(korc::binbasetype(warm), colours);
  EXPECT_EQ(korc::binbasetype(char_subrange('a', 'z')), korc::bintype(character()));
  // The lower bound is a minus sign applied to 5 and the upper one a plain negative value; both
  // forms must be recognized as INTEGER.
  binnode* negative = subrange(korc::binjoin(Sym::UnaryMinus, nullptr, korc::binnewvalue(5)),
                               korc::binnewvalue(-1));
  EXPECT_EQ(korc::binbasetype(negative), korc::bintype(integer()));
  // The question looks through the subrange to its base type.
  EXPECT_TRUE(korc::is_standard(negative, Sym::Integer));
  EXPECT_FALSE(korc::is_standard(negative, Sym::Char));
}

// Both sides are functions and not nodes, because the table is initialized before main and the
// trees may be built only when a test runs.
struct Pair {
  const char* name;
  binnode* (*a)();
  binnode* (*b)();
  bool equal;
};

binnode* ten_reals() { return array_of(subrange(1, 10), real()); }
binnode* record_of_reals() { return record_of({section({"X"}, real())}); }
// Built once and then shared. A second call that made a new record would give a different type, as
// RecordsBuiltAlike shows.
binnode* the_record() {
  static binnode* const record = type_named("R", record_of_reals());
  return record;
}
// Arrays, sets, files, pointers and dynamic arrays are equal when built alike from equal types. A
// record or an enumeration equals only itself, also as the target of a pointer. Equal size is not
// enough: 0..9 and 'a'..'j' have ten values just as 1..10 has, but the first differs in its bounds
// and the second in its base type. Likewise 97..122 are the ASCII codes of 'a' to 'z', yet one
// subrange is of INTEGER and the other of CHAR.
const Pair pairs[] = {
    {"SameArrays", ten_reals, ten_reals, true},
    {"ArraysOfOtherLengths", ten_reals, [] { return array_of(subrange(1, 11), real()); }, false},
    {"ArraysOfOtherBounds", ten_reals, [] { return array_of(subrange(0, 9), real()); }, false},
    {"ArraysOfOtherElements", ten_reals, [] { return array_of(subrange(1, 10), integer()); },
     false},
    {"ArraysByIndexTypes", [] { return array_of(char_subrange('a', 'j'), real()); }, ten_reals,
     false},
    {"NamedAndAnonymous", ten_reals, [] { return type_named("TENREALS", ten_reals()); }, true},
    {"RecordsBuiltAlike", record_of_reals, record_of_reals, false},
    {"ARecordAndItsName", the_record, [] { return named(korc::binid(the_record())); }, true},
    {"PointersToOneRecord", [] { return pointer_to(the_record()); },
     [] { return pointer_to(named(korc::binid(the_record()))); }, true},
    {"PointersToRecordsBuiltAlike", [] { return pointer_to(record_of_reals()); },
     [] { return pointer_to(record_of_reals()); }, false},
    {"EnumerationsAlike",
     [] {
       // Both sides have two constants with the ordinals 0 and 1, and still each enumeration is a
       // type of its own.
       return enumeration({"A1", "B1"});
     },
     [] {
       return enumeration({"A2", "B2"});
     },
     false},
    {"SameSubranges", [] { return subrange(1, 10); }, [] { return subrange(1, 10); }, true},
    {"SubrangesOfOtherTypes", [] { return subrange(97, 122); },
     [] { return char_subrange('a', 'z'); }, false},
    {"StringsOfOneLength", [] { return sized_string(10); }, [] { return sized_string(10); }, true},
    {"StringsOfOtherLengths", [] { return sized_string(10); }, [] { return sized_string(20); },
     false},
    {"BoundedAndUnboundedStrings", [] { return sized_string(10); },
     [] { return predeclared(Sym::String); }, false},
    {"SetsOfChar", [] { return korc::binjoin(Sym::Set, nullptr, character()); },
     [] { return korc::binjoin(Sym::Set, nullptr, character()); }, true},
    {"TextAndFileOfChar", [] { return predeclared(Sym::Text); },
     [] { return korc::binjoin(Sym::File, nullptr, character()); }, true},
    {"IntegerAndReal", integer, real, false},
    {"MatrixAndDynamicOfVectors", [] { return predeclared(Sym::Rmatrix); },
     [] { return dynamic_of(predeclared(Sym::Rvector)); }, true},
    {"MatrixAndVector", [] { return predeclared(Sym::Rmatrix); },
     [] { return predeclared(Sym::Rvector); }, false},
};

class Equality : public testing::TestWithParam<Pair> {};

TEST_P(Equality, HoldsForTypesBuiltAlikeOfTheSameTypesAndBounds) {
  binnode* a = GetParam().a();
  binnode* b = GetParam().b();
  EXPECT_EQ(korc::bintypeeq(a, b), GetParam().equal);
  // Equality must not depend on the order of the operands, so each row is checked both ways.
  EXPECT_EQ(korc::bintypeeq(b, a), GetParam().equal);
  // A type equals itself, even a record in a row that expects two records to differ: here both
  // operands are the same node.
  EXPECT_TRUE(korc::bintypeeq(a, a));
}

// The name of a pair becomes part of the test's name. GoogleTest requires such names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Types, Equality, testing::ValuesIn(pairs),
                         [](const testing::TestParamInfo<Pair>& pair) { return pair.param.name; });

TEST(Ordinals, CountTheirValues) {
  struct Case {
    binnode* type;
    std::int64_t first, last, count;
  };
  // The count is last - first + 1, so -3..3 has 7 values. Characters count from 0 to 255 even
  // where char is signed: '\xC8' is 200 and not -56, which gives 255 - 200 + 1 = 56. A type whose
  // values are not counted has the empty range 0 to -1 and the count 0. This includes INTEGER,
  // although it is an ordinal type.
  const Case cases[] = {
      {character(), 0, 255, 256},
      {predeclared(Sym::Boolean), 0, 1, 2},
      {enumeration({"ONE", "TWO", "THREE"}), 0, 2, 3},
      {char_subrange('a', 'z'), 'a', 'z', 26},
      {char_subrange('\xC8', '\xFF'), 200, 255, 56},
      {subrange(-3, 3), -3, 3, 7},
      {type_named("SMALL", subrange(1, 5)), 1, 5, 5},
      {integer(), 0, -1, 0},
      {real(), 0, -1, 0},
      {nullptr, 0, -1, 0},
  };
  for (const Case& c : cases) {
    const korc::OrdinalRange range = korc::ordrange(c.type);
    // The message uses the kind of the type, which exists for the null row as well.
    EXPECT_EQ(range.first, c.first) << korc::symname(korc::typekind(c.type));
    EXPECT_EQ(range.last, c.last) << korc::symname(korc::typekind(c.type));
    EXPECT_EQ(korc::ordcount(c.type), c.count) << korc::symname(korc::typekind(c.type));
  }
}

TEST(Kinds, AreToldApart) {
  struct Case {
    const char* what;
    binnode* type;
    // `managed` speaks of the type itself and `managed_parts` of what it contains. A STRING is the
    // first but not the second, an ARRAY OF STRING the reverse.
    bool ordinal, managed, managed_parts, c_array, char_array;
  };
  // Used twice below, as a type of its own and as the type of a record's field, to show that parts
  // are searched through both levels.
  binnode* strings = array_of(subrange(1, 3), predeclared(Sym::String));
  // A C array is not the same as an ARRAY: a SET is one too, while a record that contains an array
  // is not. RVECTOR, a dynamic array, is managed and so no C array.
  const Case cases[] = {
      {"INTEGER", integer(), true, false, false, false, false},
      {"REAL", real(), false, false, false, false, false},
      {"subrange", char_subrange('0', '9'), true, false, false, false, false},
      {"enumeration", enumeration({"X1", "Y1"}), true, false, false, false, false},
      {"STRING", sized_string(5), false, true, false, false, false},
      {"DOTPRECISION", predeclared(Sym::Dotprecision), false, true, false, false, false},
      {"RVECTOR", predeclared(Sym::Rvector), false, true, false, false, false},
      {"ARRAY OF CHAR", array_of(subrange(1, 8), character()), false, false, false, true, true},
      {"ARRAY OF STRING", strings, false, false, true, true, false},
      {"RECORD with an ARRAY OF STRING", record_of({section({"S"}, strings)}), false, false, true,
       false, false},
      {"COMPLEX", predeclared(Sym::Complex), false, false, false, false, false},
      {"SET", korc::binjoin(Sym::Set, nullptr, character()), false, false, false, true, false},
      {"fallback", nullptr, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(korc::is_ordinal(c.type), c.ordinal) << c.what;
    EXPECT_EQ(korc::is_managed(c.type), c.managed) << c.what;
    EXPECT_EQ(korc::has_managed_parts(c.type), c.managed_parts) << c.what;
    EXPECT_EQ(korc::is_c_array(c.type), c.c_array) << c.what;
    EXPECT_EQ(korc::is_char_array(c.type), c.char_array) << c.what;
  }
  EXPECT_TRUE(korc::is_standard(type_named("CPLX", predeclared(Sym::Complex)), Sym::Complex));
  // The fields have the names and types of those of COMPLEX, but a record written out anew is
  // another type.
  EXPECT_FALSE(korc::is_standard(record_of({section({"RE", "IM"}, real())}), Sym::Complex));
  // A STRING with a length still counts as the standard STRING here, although types.h's bintypeeq
  // tells the two apart.
  EXPECT_TRUE(korc::is_standard(sized_string(4), Sym::String));
}

TEST(Dimensions, AreCountedThroughNestedArraysAndNames) {
  binnode* element = real();
  // The inner array is indexed by characters: the index type makes no difference to the number of
  // dimensions.
  binnode* matrix = array_of(subrange(1, 2), array_of(char_subrange('a', 'c'), element));
  EXPECT_EQ(korc::dimcount(matrix), 2);
  // The innermost element comes back as the same node, past both arrays.
  EXPECT_EQ(korc::element_type(matrix), element);

  EXPECT_EQ(korc::dimcount(predeclared(Sym::Rmatrix)), 2);
  EXPECT_EQ(korc::typekind(korc::element_type(predeclared(Sym::Rmatrix))), Sym::Real);

  // A DYNAMIC array of static arrays has one dimension of each kind.
  binnode* mixed = dynamic_of(type_named("PAIR", array_of(subrange(1, 2), element)));
  // Counting stops where the kind of array changes. The static PAIR inside is the element type and
  // adds no dimension, so the count is 1 and not 2.
  EXPECT_EQ(korc::dimcount(mixed), 1);
  EXPECT_EQ(korc::typekind(korc::element_type(mixed)), Sym::Array);

  // A type that is no array has no dimensions and is its own element type, so callers need not ask
  // first.
  EXPECT_EQ(korc::dimcount(element), 0);
  EXPECT_EQ(korc::element_type(element), element);
}

TEST(Fields, OfVariantsCarryThePathOfTheirUnionsAndStructs) {
  // RECORD A: INTEGER; CASE K: BOOLEAN OF FALSE: (B, C: REAL); TRUE: (D: CHAR; CASE ...) END
  binnode* inner = variant_part("un_001", {{"st_002", section({"E"}, real())}});
  // The second variant holds D and, behind it, the inner CASE, which makes the path of E two
  // levels deep.
  binnode* variants =
      variant_part("un_000", {{"st_000", section({"B", "C"}, real())},
                              {"st_001", record_of({section({"D"}, character())}, inner)}});
  binnode* record =
      record_of({section({"A"}, integer()), section({"K"}, predeclared(Sym::Boolean))}, variants);

  std::vector<std::string> seen;
  korc::for_each_field(record, [&](const korc::Field& field) {
    std::string text = korc::nametext(korc::field_name(field.name)) + ":";
    // The path runs from the outermost union inwards. It is empty for a field outside the
    // variants, so A gives just "A:INTEGER".
    for (const korc::Name part : field.path) text += korc::nametext(part) + ".";
    text += korc::symname(korc::typekind(field.type));
    seen.push_back(text);
  });
  // Fields come in the order of the source, and one section with two names gives two fields. E
  // lies in struct st_002 of union un_001, which lies in struct st_001 of union un_000, hence four
  // parts before its type.
  EXPECT_THAT(seen,
              ElementsAre("A:INTEGER", "K:BOOLEAN", "B:un_000.st_000.REAL", "C:un_000.st_000.REAL",
                          "D:un_000.st_001.CHAR", "E:un_000.st_001.un_001.st_002.REAL"));
}

}  // namespace
}  // namespace test
