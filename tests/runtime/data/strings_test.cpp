// Dynamic strings. A temporary that is not released shows as a leak under the sanitizers.
#include "runtime/data/strings.h"

#include <gmock/gmock.h>

#include <climits>

#include "tests/runtime/traps.h"

namespace test {
namespace {

using namespace rts;

const a_char* chars(std::string_view text) { return reinterpret_cast<const a_char*>(text.data()); }
s_trng literal(std::string_view text) { return s_stat(chars(text), text.size()); }
// Copies the characters out while the StringArgument still lives, so the result does not depend on
// the storage of s.
std::string text_of(s_trng s) { return std::string(StringArgument(s).text()); }

// Releases its characters at the end of the scope. A maximum of 0 means no bound of its own;
// s_mxln then reports 65535.
struct Variable : s_trng {
  explicit Variable(a_intg maximum = 0) { s_init(this, maximum); }
  ~Variable() { s_free(this); }
};

TEST(Strings, ABoundedOneCutsAndAnyOtherGrows) {
  for (const auto make : {literal, temporary_string}) {
    Variable bounded(5), free;
    s_asgn(&bounded, make("0123456789"));
    s_asgn(&free, make("0123456789"));
    EXPECT_EQ(text_of(bounded), "01234");
    EXPECT_EQ(text_of(free), "0123456789");
    s_asgn(&free, make("abc"));
    EXPECT_EQ(text_of(free), "abc");
    // The storage for ten characters is kept when a shorter text is assigned.
    EXPECT_EQ(free.capacity, 10);
    EXPECT_EQ(s_mxln(bounded), 5);
    EXPECT_EQ(s_mxln(free), 65535);
  }
}

TEST(Strings, ATemporaryHandsItsStorageOverButNotItsBound) {
  // Never released here: s takes over its storage in the assignment below, and the destructor of s
  // releases it.
  s_trng value;
  s_init(&value, 4);
  s_asta(&value, chars("abc"), 3);
  s_temp(&value);
  Variable s;
  s_asgn(&s, value);
  EXPECT_EQ(s.chars, value.chars);
  // With the bound 4 of value this text would be cut to "long".
  s_asta(&s, chars("longer"), 6);
  EXPECT_EQ(text_of(s), "longer");
}

TEST(Strings, AssigningOneToItselfChangesNothing) {
  Variable s;
  s_asgn(&s, literal("itself"));
  s_asgn(&s, s);
  // While s is marked as a temporary, an assignment that released its source would also release
  // its target.
  s_temp(&s);
  s_asgn(&s, s);
  s_utmp(&s);
  EXPECT_EQ(text_of(s), "itself");
}

TEST(Strings, AValueParameterOwnsItsCharactersAndGrows) {
  Variable bounded(3);
  s_asgn(&bounded, literal("abc"));
  s_trng marked = literal("abc");
  s_temp(&marked);
  // The four kinds of argument are a literal, a literal marked as a temporary, a real temporary
  // and a bounded variable. After s_vlcp each parameter must have characters of its own, since the
  // next step writes to them.
  for (s_trng parameter : {literal("abc"), marked, temporary_string("abc"), s_trng(bounded)}) {
    s_vlcp(&parameter);
    *s_ixcn(&parameter, 3) = 'x';
    EXPECT_EQ(text_of(parameter), "abx");
    // Six characters fit even in the copy of the variable bounded to three, so the bound is not
    // passed on.
    s_asgn(&parameter, literal("longer"));
    EXPECT_EQ(text_of(parameter), "longer");
    s_free(&parameter);
    EXPECT_EQ(parameter.chars, nullptr);
  }
  EXPECT_EQ(text_of(bounded), "abc");
  // Releasing a marked literal must leave the literal's characters alone.
  s_free(&marked);
  EXPECT_EQ(text_of(marked), "abc");
}

TEST(Strings, LengthPositionAndSubstring) {
  const auto banana = [] { return temporary_string("banana"); };
  EXPECT_EQ(s_lnth(banana()), 6);
  // Positions count from 1 and the first match wins: "ana" occurs at 2 and at 4. A part that does
  // not occur gives 0, and so does an empty one.
  for (const auto& [part, position] : {std::pair{"b", 1}, {"ana", 2}, {"nab", 0}, {"", 0}})
    EXPECT_EQ(s_pos(temporary_string(part), banana()), position) << part;
  EXPECT_EQ(text_of(s_subs(banana(), 2, 3)), "ana");
  // The length is cut at the end of the string. The sum 5 + INT_MAX would overflow an int.
  EXPECT_EQ(text_of(s_subs(banana(), 5, INT_MAX)), "na");
  EXPECT_EQ(text_of(s_subs(banana(), INT_MAX, 1)), "");
  EXPECT_EQ(text_of(s_subs(Variable(), 1, 1)), "");
}

TEST(Strings, AreOrderedAsInADictionary) {
  // In ascending order. The length of "\0" is given because a plain literal would end at the null,
  // and "\xe4" comes last because characters compare as unsigned.
  const std::string_view texts[] = {"", {"\0", 1}, "A", "a", "a ", "ab", "b", "\xe4"};
  // As the texts are sorted, comparing the addresses of two elements gives the order that s_ordr
  // must find.
  for (const auto& a : texts)
    for (const auto& b : texts)
      EXPECT_EQ(s_ordr(temporary_string(a), temporary_string(b)) <=> 0, &a <=> &b) << a << b;
  EXPECT_TRUE(s_aseq(chars("abc"), 2, literal("ab")) && s_calt('a', chars("ab"), 2));
  EXPECT_FALSE(s_scge(literal("a"), 'b'));
}

TEST(Strings, ALiteralIsPaddedOrCutToFitAnArray) {
  // The fifth character shows whether s_apad writes beyond the length of 4 that it is given.
  a_char array[] = "?????";
  s_apad(array, 4, chars("ab"), 2);
  EXPECT_EQ(text_of(s_stat(array, 5)), "ab  ?");
  s_apad(array, 4, chars("uvwxyz"), 6);
  EXPECT_EQ(text_of(s_stat(array, 5)), "uvwx?");
}

TEST(Strings, ErrorsTrap) {
  TrapLog log;
  const std::string longest(65535, 'x'), too_long = longest + 'x';
  Variable s;
  s_asgn(&s, literal(longest));
  EXPECT_EQ(s_lnth(s), 65535);
  s_asta(&s, chars(too_long), too_long.size());
  literal(too_long), Variable(65536), Variable(-1);
  EXPECT_EQ(log.take(), Traps(4, {Trap::TooLong, Message::StringTooLong}));

  Variable roomy(10);
  s_asgn(&roomy, literal("abc"));
  // The index is checked against the length 3, not the capacity: position 4 lies within the bound
  // of 10 and still traps.
  s_ixcn(&roomy, 0), s_ixcn(&roomy, 4);
  EXPECT_EQ(log.take(), Traps(2, {Trap::Index}));
  // A start below 1 or a negative length is an error, whereas a start beyond the end just gives an
  // empty string.
  s_subs(temporary_string("abc"), 0, 1), s_subs(roomy, 1, -1);
  EXPECT_EQ(log.take(), Traps(2, {Trap::Argument, Message::BadSubstring}));
}

}  // namespace
}  // namespace test
