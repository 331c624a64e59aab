// The names that things have in C: made from prefixes, generated for a module, claimed, and
// spelled with the module that declares them.
#include "compiler/frontend/scope/c_names.h"

#include <gmock/gmock.h>

#include <set>

#include "compiler/frontend/base/diagnostics.h"
#include "tests/compiler/frontend/base/in_child.h"
#include "tests/compiler/frontend/tree/trees.h"

namespace test {
namespace {

using korc::Name;
using korc::namelookup;
using korc::nametext;

std::string text(Name name) { return nametext(name); }

TEST(UniqueNames, CountEachPrefixAndTakeAaForTheRest) {
  // Counts go on from whatever the compilation made before, so they are compared with the first.
  const std::string first = text(korc::unique_name("qz"));
  // Only the first two characters pick the counter, so qzebra goes on with qz at 001. The first
  // letter may be a capital, as in Qy, and the second may be an underscore, which gives q__000.
  EXPECT_EQ(first, "qz_000");
  EXPECT_EQ(text(korc::unique_name("qzebra")), "qz_001");
  EXPECT_EQ(text(korc::unique_name("Qy")), "Qy_000");
  EXPECT_EQ(text(korc::unique_name("q_")), "q__000");
  // A capital in second place is not accepted as a prefix, so RE falls back to aa.
  const std::string aa = text(korc::unique_name("RE"));
  ASSERT_TRUE(aa.starts_with("aa_"));
  // The number after "aa_" is hexadecimal and must be parsed in base 16, or the expected names
  // would go wrong from 00A on.
  int number = std::stoi(aa.substr(3), nullptr, 16);
  // Each of these fails as a prefix in its own way: a leading digit, one letter, nothing at all, a
  // hyphen, a leading underscore. Plain aa shares the counter of the fallback, so every round
  // moves it on by exactly one.
  for (const char* prefix : {"1a", "Q", "", "aa", "q-", "_x"}) {
    char expected[8];
    std::snprintf(expected, sizeof expected, "aa_%03X", ++number);
    EXPECT_EQ(text(korc::unique_name(prefix)), expected) << prefix;
  }
}

TEST(UniqueNames, EndTheCompilationAfterTheLastNumberOrPrefix) {
  const Sandbox box;
  // Running out ends the whole process, so it happens in a child whose status and output can be
  // examined.
  const Outcome numbers = in_child(box, [] {
    korc::nameinit();
    // Three hexadecimal digits run from 000 to FFF, which makes 4096 names; the next call must end
    // the child before it can print its second line.
    for (int i = 0; i < 4096; ++i) korc::unique_name("xq");
    std::printf("4096 made\n");
    korc::unique_name("xq");
    std::printf("4097 made\n");
  });
  EXPECT_EQ(numbers.status, status_of(-99)) << numbers.err;
  EXPECT_EQ(numbers.out, "4096 made\nIndex overfloat in unique_name\n");

  const Outcome prefixes = in_child(box, [] {
    korc::nameinit();
    std::set<std::string> made;
    // Offers 52 different prefixes, aa to zb, to fill the table of prefixes rather than the
    // numbers of one. The size of the set is printed after each name, so the output shows how far
    // it got.
    for (char c1 = 'a'; c1 <= 'z'; ++c1)
      for (char c2 : {'a', 'b'}) {
        made.insert(text(korc::unique_name(std::string{c1, c2})));
        std::printf("%zu\n", made.size());
      }
  });
  EXPECT_EQ(prefixes.status, status_of(-99));
  EXPECT_THAT(prefixes.out, testing::EndsWith("\nTable overfloat in unique_name\n"));
  // The closing message takes one of the lines, so at most 51 prefixes were accepted before the
  // table was full.
  EXPECT_LE(lines_of(prefixes.out).size(), 52U);
}

TEST(GeneratedNames, AreTheModulesOwnAndStayDistinctBeyondZZ) {
  const Sandbox box;
  const Outcome outcome = in_child(box, [] {
    // The child sets up names, source name, diagnostics and module in this order before asking for
    // a generated name, since those names are built from the module's.
    korc::nameinit();
    korc::srcnames("Timer");
    korc::start_diagnostics();
    korc::begin_module();
    const int errors_before = korc::error_count();
    std::set<Name> made;
    for (int i = 1; i <= 1300; ++i) {
      const Name name = korc::genname();
      made.insert(name);
      // The number is written in base 36 with at least two digits: 36 gives 10, 1295 is 35 * 36 +
      // 35 and gives ZZ, and 1296 needs a third digit and gives 100. The digits go after the first
      // letter of the module's name.
      if (i == 1 || i == 2 || i == 36 || i == 1295 || i == 1296)
        std::printf("%d %s\n", i, text(name).c_str());
    }
    std::printf("%zu distinct, %d errors\n", made.size(), korc::error_count() - errors_before);
    std::printf("own %s, init %s\n", text(korc::own_module()).c_str(),
                korc::initialisation_name("timer").c_str());
  });
  reported();  // the child shares the parent's errmess
  EXPECT_EQ(outcome.status, 0);
  // A superset, because the diagnostic is printed among these lines. Five names lie beyond ZZ, yet
  // one error is counted, and the child still ends with status 0. The initialisation uses 00,
  // which genname never gives as it starts at 01, and Timer has become timer.
  EXPECT_THAT(lines_of(outcome.out),
              testing::IsSupersetOf({"1 t01imer", "2 t02imer", "36 t10imer", "1295 tZZimer",
                                     "1296 t100imer", "1300 distinct, 1 errors",
                                     "own timer, init t00imer"}));
  EXPECT_THAT(outcome.out, testing::HasSubstr("Fatal error 30004 "));
}

TEST(ClaimedNames, AreGivenOnceAndNeverToWhatCDefines) {
  const Name swap = namelookup("SWAPPER");
  EXPECT_EQ(korc::claim_name(swap), swap);
  // A name already given away is not refused: the caller gets another one, which is claimed in its
  // turn. Callers must therefore use the result and not the name they passed in.
  const Name second = korc::claim_name(swap);
  const Name third = korc::claim_name(swap);
  EXPECT_NE(second, swap);
  EXPECT_NE(third, second);
  EXPECT_TRUE(korc::is_claimed(second));
  // Nobody has claimed EOF or NULL here; they are turned down at the first request because they
  // are macros in C.
  EXPECT_NE(korc::claim_name(namelookup("EOF")), namelookup("EOF"));
  EXPECT_NE(korc::claim_name(namelookup("NULL")), namelookup("NULL"));
  EXPECT_FALSE(korc::is_claimed(namelookup("UNCLAIMED")));
}

TEST(NamesCKnows, AreTheRunTimesMacrosAndThoseKeptForTheCompiler) {
  struct Row {
    const char* name;
    bool known;
  };
  // Two underscores at the start, or one and a capital, make a name known whatever follows. A
  // digit after the underscore, underscores at the end, or a longer name that merely begins with a
  // macro's do not.
  for (const Row row : {Row{"NULL", true},
                        {"EOF", true},
                        {"BUFSIZ", true},
                        {"__LINE__", true},
                        {"__SIZE_TYPE__", true},
                        {"_LP64", true},
                        {"__", true},
                        {"_Z9", true},
                        {"_9", false},
                        {"_", false},
                        {"NULLS", false},
                        {"X__", false},
                        {"MAIN", false}}) {
    EXPECT_EQ(korc::c_knows(namelookup(row.name)), row.known) << row.name;
    const Name own = korc::c_own_name(namelookup(row.name), false);
    // c_own_name must agree with c_knows in both directions: a known name is changed, and any
    // other comes back as it was.
    EXPECT_EQ(own == namelookup(row.name), !row.known) << row.name;
  }
}

TEST(Spelling, KeepsTheNamesOfDifferentModulesApart) {
  const Name count = namelookup("COUNT");
  const Name timer = namelookup("timer");
  // Without a module the name is spelled as it stands.
  EXPECT_EQ(korc::c_spelling(count, Name::None), count);
  EXPECT_NE(korc::c_spelling(count, timer), korc::c_spelling(count, namelookup("clock")));
  EXPECT_NE(korc::c_spelling(count, timer), count);
  // Used as Timer and as timer, it is one module.
  EXPECT_EQ(korc::c_spelling(count, namelookup("Timer")), korc::c_spelling(count, timer));
  // A generated name already carries its module.
  EXPECT_EQ(text(korc::c_spelling(namelookup("t01imer"), timer)), "t01imer");
  // Modules that share their first six letters share their generated names too.
  const Name long1 = namelookup("abcdefg"), long2 = namelookup("abcdefh");
  // The first letter, the number 01, then the next five letters: genname's pattern applied to
  // either module gives this same name, so the spelling has to add what tells the two apart.
  const Name generated = namelookup("a01bcdef");
  EXPECT_NE(korc::c_spelling(generated, long1), korc::c_spelling(generated, long2));
  EXPECT_NE(korc::initialisation_name("abcdefg"), korc::initialisation_name("abcdefh"));
  // Cut to six letters, abcdefg would look like abcdef, so a name of exactly six letters must also
  // differ from a longer one that begins with it.
  EXPECT_NE(korc::initialisation_name("abcdef"), korc::initialisation_name("abcdefg"));

  korc::idrec entry{.name = count, .csym = count, .module = timer};
  EXPECT_EQ(korc::idcname(&entry), korc::c_spelling(count, timer));
  // A missing entry yields Name::None instead of a crash, and so does an operator that has no C
  // name, as plus below.
  EXPECT_EQ(korc::idcname(nullptr), Name::None);
  korc::oprec plus{.code = korc::Sym::Plus};
  EXPECT_EQ(korc::opcname(&plus), Name::None);
}

}  // namespace
}  // namespace test
