// The name table: every spelling once, reserved words and predeclared names known by their codes.
#include "compiler/frontend/base/names.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace korc {
namespace {

class Names : public testing::Test {
 protected:
  static void SetUpTestSuite() { nameinit(); }
};

TEST_F(Names, WordsAreKnownByTheirCodesAndOnlyInCapitals) {
  const struct {
    const char* text;
    Sym code;
  } words[] = {
      {"BEGIN", Sym::Begin},     {"SUM", Sym::Sum},       {"MOD", Sym::Mod},
      {"Global", Sym::Global},   {"global", Sym::Global}, {"GLOBAL", Sym::Global},
      {"INTEGER", Sym::Integer}, {"BUFSIZ", Sym::Bufsiz}, {"STRING", Sym::String},
      {"Sum", Sym::cIdent},      {"begin", Sym::cIdent},  {"New", Sym::cIdent},
      {"cIdent", Sym::cIdent},   {"sizeof", Sym::cIdent},
  };
  for (const auto& word : words) EXPECT_EQ(namecode(namelookup(word.text)), word.code) << word.text;
  EXPECT_EQ(namelookup("BEGIN"), nameof(Sym::Begin));
  EXPECT_EQ(namelookup("FALSE"), nameof(Sym::False));
  EXPECT_EQ(nametext(nameof(Sym::Bufsiz)), "BUFSIZ");
  EXPECT_EQ(nametext(nameof(Sym::Begin)), "BEGIN");
}

// Texts of one length, first letter and letter sum would all fall into one chain of 64 in a table
// hashed on those; there are 676 of them here, and each must keep a name of its own.
TEST_F(Names, ManyTextsOfOneHashStayDistinct) {
  std::set<Name> seen;
  for (char first = 'A'; first <= 'Z'; ++first) {
    for (char second = 'A'; second <= 'Z'; ++second) {
      const std::string text = {'Q', first, static_cast<char>('Z' - first + 'A'), second,
                                static_cast<char>('Z' - second + 'A')};
      const Name name = namelookup(text);
      EXPECT_TRUE(seen.insert(name).second) << text;
      EXPECT_EQ(nametext(name), text);
      EXPECT_EQ(namelookup(text), name) << "looked up again";
      EXPECT_EQ(namecode(name), Sym::cIdent) << text;
    }
  }
}

TEST_F(Names, PriorityChangesTheCodeOfAName) {
  const Name plus = namelookup("PLUS");
  namesetcode(plus, Sym::cAddop);
  EXPECT_EQ(namecode(namelookup("PLUS")), Sym::cAddop);
  EXPECT_EQ(namecode(Name::None), Sym::Unknown);
  EXPECT_EQ(nametext(Name::None), "");
  namesetcode(Name::None, Sym::cAddop);  // nothing to change, nothing to break
}

}  // namespace
}  // namespace korc
