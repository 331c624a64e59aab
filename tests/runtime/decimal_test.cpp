// Decimal conversion in both directions, judged by the C library under its rounding modes.
#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <vector>

#include "tests/runtime/text_support.h"

namespace test {
namespace {

using Decimal = TextTest;

constexpr int directions[] = {-1, 0, 1};

// Runs the action under the given rounding mode and then sets rounding to nearest, whatever the
// mode was before. The action must do all its arithmetic before it returns, because a result
// evaluated later would be rounded to nearest.
auto in_direction(int direction, auto action) {
  std::fesetround(direction < 0 ? FE_DOWNWARD : direction > 0 ? FE_UPWARD : FE_TONEAREST);
  const auto result = action();
  std::fesetround(FE_TONEAREST);
  return result;
}

// Gives the bits and not the double, so that 0 and -0 count as different.
uint64_t c_value(const std::string& text, int direction) {
  return bits_of(in_direction(direction, [&] { return std::strtod(text.c_str(), nullptr); }));
}

// The format needs an L conversion with its number of places as an argument. The buffer must be
// larger than the text: snprintf returns the length the whole text would have, and the string is
// resized to that.
std::string c_text(const char* format, int places, long double x, int direction = 0) {
  std::string text(6000, '\0');
  text.resize(in_direction(
      direction, [&] { return std::snprintf(text.data(), text.size(), format, places, x); }));
  return text;
}

// Doubles at the ends of the range, around powers of two and ten, short ones and random ones.
std::vector<double> sample_reals() {
  // The last one is the largest denormal number, just below the least normal one.
  std::vector<double> reals{DBL_MAX, DBL_MIN, DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN};
  const auto add_with_neighbours = [&](double x) {
    reals.insert(reals.end(), {std::nextafter(x, 0), x, std::nextafter(x, DBL_MAX)});
  };
  // Starting at -1073, one above the exponent of the least denormal, keeps the lower neighbour
  // from being zero.
  for (int e = -1073; e <= 1023; ++e) add_with_neighbours(std::ldexp(1, e));
  for (int e = -322; e <= 308; ++e) add_with_neighbours(std::pow(10, e));
  std::mt19937_64 random(1);
  for (int i = 0; i < 4000; ++i) {
    // The patterns from 1 to that of DBL_MAX are the positive finite doubles, so neither zero nor
    // a special value can turn up. Drawing patterns and not values spreads the numbers over all
    // exponents.
    reals.push_back(std::bit_cast<double>(1 + random() % bits_of(DBL_MAX)));
    // Small integers divided by up to 2^11 have short decimal expansions, so that cutting them can
    // leave exactly half a unit: 0.25 written with one place is a tie.
    reals.push_back(std::ldexp(1 + random() % 4096, -static_cast<int>(random() % 12)));  // ties
  }
  for (double& x : reals) x = random() % 2 ? x : -x;
  return reals;
}

// Numbers on, just below and just above the doubles and the midpoints between them, and random
// ones. Zeros and the exponents that leading or trailing zeros make up for. A midpoint written
// with 1100 places is exact, and a digit 1 after it puts the number just above.
std::vector<std::string> sample_numbers() {
  const std::string zeros(800, '0');
  // The last two are ordinary numbers in spite of their exponents: the 1 in the 801st place times
  // 10^801 is 1, and 10^800 times 10^-801 is 0.1.
  std::vector<std::string> numbers{"0",
                                   "-0.000e9",
                                   "1e400",
                                   "-1e-400",
                                   "1.797693134862315807e308",
                                   "0e3090",
                                   "-0.0e-3080",
                                   "0e-99999999999999999999",
                                   "-0e401",
                                   "0." + zeros + "1e801",
                                   "1" + zeros + "e-801"};
  std::mt19937_64 random(2);
  for (const double x : sample_reals()) {
    // The neighbour is the one towards zero. A double could not hold the midpoint, which needs one
    // more bit; below the least denormal it also needs a smaller exponent.
    const long double midpoint = (x + static_cast<long double>(std::nextafter(x, 0))) / 2;
    // Up to 24 places in about half of the cases and up to 1099 in the others, so that both short
    // and very long texts occur.
    const int places = static_cast<int>(random() % (random() % 2 ? 25 : 1100));
    // Writing in a random direction puts the shortened text on either side of the value it came
    // from.
    numbers.push_back(c_text("%.*Le", places, random() % 2 ? x : midpoint, random() % 3 - 1));
    numbers.push_back(c_text("%.*Le", 1100, midpoint));
    if (random() % 2) numbers.back().insert(numbers.back().find('e'), "1");
  }
  for (int i = 0; i < 4000; ++i) {
    std::string digits(1 + random() % 1600, '0');
    for (char& digit : digits) digit += random() % 10;
    // The point follows at least one digit and may come after the last one, as in "12.", which is
    // a valid number too.
    digits.insert(1 + random() % digits.size(), ".");
    numbers.push_back(digits + "E" + std::to_string(static_cast<int>(random() % 1601) - 800));
  }
  return numbers;
}

TEST_F(Decimal, StringsAreRoundedOnceInEveryDirection) {
  String rest;
  for (const std::string& number : sample_numbers()) {
    // Rounding down and rounding up agree exactly when the number is a double. This holds beyond
    // the range as well: 1e400 gives DBL_MAX and infinity.
    const bool inexact = c_value(number, -1) != c_value(number, 1);
    for (const int direction : directions) {
      // The flag stays raised once it is set, so it has to be lowered before each conversion.
      x_lower_x();
      ASSERT_EQ(bits_of(r_sval(temporary(number), direction, &rest)), c_value(number, direction))
          << number << " in direction " << direction;
      ASSERT_EQ(x_raised_x(), inexact) << number;
    }
  }
}

TEST_F(Decimal, AnIntervalThatIsReadIsTheSmallestEnclosure) {
  std::vector<std::string> numbers = sample_numbers();
  const std::string nines(2000, '9'), zeros(5000, '0');
  // Very long texts whose size and exponent work against each other. For example, 2000 nines with
  // e-870 are about 10^1130 and overflow, while the 1 after 3000 zeros with e3000 is just 0.1.
  numbers.insert(numbers.end(), {"1e3000", "-1e-3000", nines + "e3089", nines + "e-3079",
                                 "0." + nines + "e-799", nines + "e-870", "0." + zeros + "1",
                                 "0." + zeros.substr(0, 3000) + "1e3000", zeros + "1." + zeros});
  std::string contents;
  for (const std::string& number : numbers) contents += number + "\n";
  // All numbers are read from one file in order, so a reader that takes too much or too little of
  // one number also spoils the next.
  f_text* const f = reading(contents);
  for (const std::string& number : numbers) {
    a_intv x;
    f_rdv1(f, &x);
    ASSERT_EQ(bits_of(x.INF), c_value(number, -1)) << number;
    ASSERT_EQ(bits_of(x.SUP), c_value(number, 1)) << number;
  }
}

TEST_F(Decimal, AnEnclosureTrapsOnOverflowOfOneBoundButNotForBeingInexact) {
  x_enable_o();
  x_enable_x();
  f_text* const f = reading("0.1 1.7976931348623158e308 -1.7976931348623158e308\n");
  a_intv x;
  // 1.7976931348623158e308 lies slightly above DBL_MAX. Rounded down it is DBL_MAX and rounded up
  // it is infinity, so one bound overflows; for the negative number it is the lower one. The 0.1
  // before them is inexact and must not trap although that exception is enabled.
  const Traps overflow{{Trap::Overflow, Message::CannotConvertNumber}};
  for (const Traps& expected : {Traps{}, overflow, overflow}) {
    EXPECT_EQ(traps_of([&] { f_rdv1(f, &x); }), expected);
  }
}

// Their texts are compared, since roundings outward can put two bounds in order that are not.
TEST_F(Decimal, TheBoundsOfAnIntervalAreComparedAsWritten) {
  const std::string zeros(700, '0'), more_zeros(800, '0');
  // The first case shows the problem: 0.30000000000000001 rounded down is below 0.3 rounded up, so
  // the two doubles look ordered although the texts are not. The flag is the result expected from
  // f_rdvu.
  const struct {
    std::string lower, upper;
    bool ordered;
  } cases[] = {
      {"0.30000000000000001", "0.3", false},
      {"0.3", "0.30000000000000001", true},
      {"1e-400", "-0", false},
      {"-1e-400", "0.0e-9", true},
      {"-0", "0e5", true},
      {"0e-5", "-0", true},
      {"-1", "-2", false},
      {"-2.5", "-25e-1", true},
      {"0.2500", "2.5e-1", true},
      {"10", "9.99", false},
      {"1." + zeros + "2", "1." + zeros + "1", false},
      {"1." + zeros + "1", "1." + zeros + "10", true},
      // Beyond the digits that are kept the texts have the same roundings, and count as equal.
      {"1." + more_zeros + "2", "1." + more_zeros + "1", true},
  };
  for (const auto& [lower, upper, ordered] : cases) {
    f_text* const f = reading(lower + " " + upper);
    a_real low, high;
    // The lower bound has to be read first, since f_rdvu compares its own number with it.
    f_rdvl(f, &low);
    EXPECT_EQ(f_rdvu(f, &high), ordered) << lower.substr(0, 30) << " " << upper.substr(0, 30);
    // The bounds are delivered and rounded outward even if they are out of order.
    EXPECT_EQ(std::pair(bits_of(low), bits_of(high)),
              std::pair(c_value(lower, -1), c_value(upper, 1)));
  }
}

// A number of long double, positive and finite, as 0.d1 d2 ... dn, with its exponent apart.
struct Digits {
  std::string digits;
  int exponent;

  explicit Digits(long double x) {
    const std::string text = c_text("%.*Le", 1100, x);  // exact: no number here has more places
    const size_t e = text.find('e');
    // Leaves out the point, which is the second character. Moving it in front of the first digit
    // makes the exponent one larger: 2.5e+00 becomes the digits 25 with exponent 1.
    digits = text.substr(0, 1) + text.substr(2, e - 2);
    // Without trailing zeros the last digit is at least 1, which below() relies on when it takes
    // one away.
    digits.erase(digits.find_last_not_of('0') + 1);
    exponent = std::stoi(text.substr(e + 1)) + 1;
  }
  std::string text(const std::string& digits_written) const {
    return "0." + digits_written + "e" + std::to_string(exponent);
  }
  // The number itself, and numbers that differ from it only in the 3000th place.
  std::string exact() const { return text(digits); }
  std::string above() const { return text(digits + std::string(3000, '0') + "1"); }
  // Lowers the last digit by one and adds nines: the digits 25 become 24999..., which stays less
  // than one unit of the 3000th added place below the number.
  std::string below() const {
    std::string lower = digits;
    --lower.back();
    return text(lower + std::string(3000, '9'));
  }
};

// What a positive number rounds to, and whether that is inexact.
struct Expected {
  // Given for the positive number. For its negation the directions change places.
  double down, nearest, up;
  bool inexact = true;
};

class LongDecimal : public TextTest {
 protected:
  // What a number and its negation round to, read in each way there is: as a string, from a file,
  // as an interval. A rounding raises the flags for an inexact result, for an infinite one
  // (overflow), and for an inexact one below the least normal REAL (underflow).
  void expect_rounded(const std::string& text, const Expected& expected);
};

void LongDecimal::expect_rounded(const std::string& text, const Expected& expected) {
  // The lower rounding decides, so a number between the largest denormal and DBL_MIN counts as
  // tiny even in the direction that rounds it to DBL_MIN.
  const bool tiny = expected.inexact && expected.down < DBL_MIN;
  for (const bool negative : {false, true}) {
    const std::string number = (negative ? "-" : "") + text;
    const std::string shown = number.substr(0, 40);
    // Indexed by direction + 1. Rounding a negative number down takes it away from zero, so its
    // result is the negated upper rounding of the positive one.
    const uint64_t values[] = {bits_of(negative ? -expected.up : expected.down),
                               bits_of(negative ? -expected.nearest : expected.nearest),
                               bits_of(negative ? -expected.down : expected.up)};
    String rest;
    for (const int direction : directions) {
      // No exception is enabled and no flag is raised at the start, so the flags checked below
      // come from this one conversion.
      x_setmask(0);
      const a_real x = r_sval(temporary(number), direction, &rest);
      ASSERT_EQ(bits_of(x), values[direction + 1]) << shown << " in direction " << direction;
      ASSERT_EQ(x_raised_x(), expected.inexact) << shown;
      // The direction matters here: slightly above DBL_MAX, rounding up gives infinity and raises
      // the flag, while rounding down gives DBL_MAX and does not.
      ASSERT_EQ(x_raised_o(), std::isinf(x)) << shown << " in direction " << direction;
      ASSERT_EQ(x_raised_u(), tiny) << shown;
    }
    // One copy for each of the three directions and one for the interval.
    f_text* const f = reading(number + " " + number + " " + number + " " + number);
    for (const int direction : directions) {
      a_real x;
      f_rdr2(f, &x, direction);
      ASSERT_EQ(bits_of(x), values[direction + 1]) << shown << " in direction " << direction;
    }
    a_intv x;
    f_rdv1(f, &x);
    ASSERT_EQ(std::pair(bits_of(x.INF), bits_of(x.SUP)), std::pair(values[0], values[2])) << shown;
  }
}

// The exact values of REALs and of the midpoints between neighbours, which have up to 768 digits,
// and numbers just beside them that only a digit far behind tells apart. What they round to
// follows from how they were made.
TEST_F(LongDecimal, AnyNumberOfDigitsIsRoundedOnce) {
  // Zero is here for the midpoint between it and the least denormal. The number just below 2 *
  // DBL_MIN has all its bits set at the smallest exponent, which makes its expansion especially
  // long.
  std::vector<double> reals{0,
                            DBL_TRUE_MIN,
                            3 * DBL_TRUE_MIN,
                            DBL_MIN - DBL_TRUE_MIN,
                            DBL_MIN,
                            std::nextafter(2 * DBL_MIN, 0),
                            0.1,
                            1,
                            3,
                            DBL_MAX};
  std::mt19937_64 random(7);
  for (int i = 0; i < 20; ++i) reals.push_back(std::bit_cast<double>(random() % bits_of(DBL_MAX)));

  size_t longest = 0;
  for (const double x : reals) {
    const double next = std::nextafter(x, INFINITY), previous = std::nextafter(x, 0);
    // The lowest bit of the pattern is the last bit of the significand, and a tie goes to the
    // neighbour where it is 0.
    const bool x_is_even = (bits_of(x) & 1) == 0;
    // Digits needs a positive number, so zero itself is left out.
    if (x != 0) {
      const Digits exact(x);
      expect_rounded(exact.exact(), {x, x, x, false});
      expect_rounded(exact.below(), {previous, x, x});
      expect_rounded(exact.above(), {x, x, next});
    }
    // The neighbour above DBL_MAX is infinity, which has no midpoint. 2^1024, the next number if
    // the exponent could grow, takes its place and fits in a long double. DBL_MAX is odd, so the
    // tie above it rounds to infinity.
    const long double upper = x == DBL_MAX ? std::ldexp(1.0L, 1024) : next;
    const Digits midpoint((x + upper) / 2);
    longest = std::max(longest, midpoint.digits.size());
    expect_rounded(midpoint.exact(), {x, x_is_even ? x : next, next});
    expect_rounded(midpoint.below(), {x, x, next});
    expect_rounded(midpoint.above(), {x, next, next});
  }
  // Makes sure that the samples reach the full length: the midpoint below 2 * DBL_MIN is (2^54 -
  // 1) * 2^-1075, which has 768 digits.
  EXPECT_EQ(longest, 768u);
}

TEST_F(Decimal, FloatingFormatIsRoundedOnceInEveryDirection) {
  std::mt19937 random(3);
  for (const double x : sample_reals()) {
    // Mostly up to 18 places, and up to 540 in about one case out of eight.
    const int places = 1 + static_cast<int>(random() % (random() % 8 ? 18 : 540));
    for (const int direction : directions) {
      // The blank in the format writes a space where a negative number has its sign, as s_real
      // does.
      std::string expected = c_text("% .*LE", places, x, direction);
      // C writes at least two digits of the exponent and s_real writes three. The zeros go behind
      // the exponent's sign until the width is places + 8, which counts the sign, one digit, the
      // point, the E, the exponent's sign and its three digits besides the places: " 1.5E+00"
      // becomes " 1.5E+000".
      expected.insert(expected.find('E') + 2, places + 8 - expected.size(), '0');
      ASSERT_EQ(text_of(s_real(x, places + 8, 0, direction)), expected) << direction;
    }
  }
}

TEST_F(Decimal, FixedFormatIsRoundedOnceInEveryDirection) {
  rts::options.signed_zero = true;  // as the C library has it
  std::mt19937 random(4);
  for (const double x : sample_reals()) {
    const int places = 1 + static_cast<int>(random() % (random() % 4 ? 12 : 1200));
    for (const int direction : directions) {
      // A width of 1 is too small to add blanks, so the image is as long as the number needs.
      ASSERT_EQ(text_of(s_real(x, 1, places, direction)), c_text("%.*Lf", places, x, direction))
          << direction;
    }
  }
  // The least denormal has 1074 decimal places, so the later ones must be filled with zeros.
  EXPECT_EQ(text_of(s_real(-DBL_TRUE_MIN, 1, 2000, 0)), c_text("%.*Lf", 2000, -DBL_TRUE_MIN));
}

TEST_F(Decimal, ImagesOfZerosSpecialsAndOddWidths) {
  // With 0 digits the image is in floating format, otherwise in fixed format. A width that is too
  // small is exceeded, as for -2.5, and one of 9999 is cut to 548 characters. -0.001 becomes a
  // negative zero only by rounding to two places, and the option applies to it as well.
  const struct {
    double x;
    int width, digits;
    std::string image, with_signed_zero = image;
  } cases[] = {
      {1, 0, 0, " 1.00000000000000E+000"},
      {-2.5, 3, 0, "-2.5E+000"},
      {-0.0, 10, 0, " 0.00E+000", "-0.00E+000"},
      {-0.0, 4, 2, "0.00", "-0.00"},
      {-0.001, 6, 2, "  0.00", " -0.00"},
      {0.5, 9999, 1, std::string(545, ' ') + "0.5"},
      {INFINITY, 12, 0, "   +infinity"},
      {-INFINITY, 4, 1, "-inf"},
      {std::bit_cast<double>(0x7FF0000000000100), 7, 0, "  QNAN_"},
      {std::bit_cast<double>(0x7FF8000000000000), 4, 0, "SNAN"},
  };
  for (const auto& [x, width, digits, image, with_signed_zero] : cases) {
    rts::options.signed_zero = false;
    EXPECT_EQ(text_of(s_real(x, width, digits, 0)), image);
    rts::options.signed_zero = true;
    EXPECT_EQ(text_of(s_real(x, width, digits, 0)), with_signed_zero);
  }
  // Blanks are added on the left up to the width. A width of 0 or below adds none, so the 7
  // follows the 42 directly.
  EXPECT_EQ(text_of(s_intg(INT_MIN, 0)) + text_of(s_intg(42, 4)) + text_of(s_intg(7, -3)),
            "-2147483648  427");

  const Traps too_long{{Trap::TooLong, Message::StringTooLong}};
  EXPECT_EQ(traps_of([] { text_of(s_real(1, 1, INT_MIN, 0)); }), too_long);
  EXPECT_EQ(traps_of([] { text_of(s_intg(1, INT_MAX)); }), too_long);
}

// The value decides, not the exponent: a zero is a zero with any exponent, and leading zeros may
// make up for a large one.
TEST_F(Decimal, NumbersOutOfBoundsRaiseTheirTraps) {
  // Overflow and underflow must be enabled first, since this test expects traps and not just
  // raised flags.
  x_enable_o();
  x_enable_u();
  const Message range = Message::CannotConvertNumber;
  const Raised syntax{Trap::File, Message::BadRealSyntax};
  const std::string zeros(3100, '0');
  // Each text goes through both readers, which differ: a file names the reason for a range error,
  // and it refuses "-.5", which a string may contain. The two long texts stand for 10^-12 and
  // 10^100, well within range.
  const struct {
    std::string text;
    Traps in_string, in_file;
  } cases[] = {
      {"1e400", {{Trap::Overflow}}, {{Trap::Overflow, range}}},
      {"1e-400", {{Trap::Underflow}}, {{Trap::Underflow, range}}},
      {"1e3090", {{Trap::Overflow}}, {{Trap::Overflow, range}}},
      {"-1e-99999999999999999999", {{Trap::Underflow}}, {{Trap::Underflow, range}}},
      {"0." + zeros + "1e3089", {}, {}},
      {"1" + zeros + "e-3000", {}, {}},
      {"0e3090", {}, {}},
      {"-0.0e-3080", {}, {}},
      {"-.5", {}, {syntax}},
  };
  String rest;
  a_real x;
  for (const auto& number : cases) {
    EXPECT_EQ(traps_of([&] { r_sval(temporary(number.text), 0, &rest); }), number.in_string)
        << number.text;
    EXPECT_EQ(traps_of([&] { f_rdr1(reading(number.text), &x); }), number.in_file) << number.text;
  }
}

TEST_F(Decimal, IntegersInStrings) {
  // A number that is too large gives the nearest limit, but its digits are still consumed to the
  // end: "21474836480 1" leaves " 1". If there is no number the value is 0.
  const struct {
    const char* text;
    a_intg value;
    const char* rest;
    Traps traps;
  } cases[] = {
      {" -12x", -12, "x", {}},
      {"+2147483647", INT_MAX, "", {}},
      {"21474836480 1", INT_MAX, " 1", {{Trap::Overflow, Message::IntegerOverflow}}},
      {"\t\n-2147483648", INT_MIN, "", {}},
      {"-2147483649", INT_MIN, "", {{Trap::Overflow, Message::IntegerOverflow}}},
      {"2147483648", INT_MAX, "", {{Trap::Overflow, Message::IntegerOverflow}}},
      {"  ", 0, "", {{Trap::File, Message::EmptyString}}},
      {"+", 0, "", {{Trap::File, Message::SignWithoutDigits}}},
      {"x1", 0, "x1", {{Trap::File, Message::DigitExpected}}},
  };
  TrapLog log;
  for (const auto& [text, value, rest, traps] : cases) {
    String s;
    s_asgn(&s, temporary(text));
    // The same string is the source and receives the rest, so a_sval must not lose the text while
    // it writes the rest.
    EXPECT_EQ(a_sval(s, &s), value) << text;
    EXPECT_EQ(text_of(s), rest);
    EXPECT_EQ(log.take(), traps) << text;
  }
}

// Random text over the characters of numbers. A regular expression says where each number ends.
class RandomText : public TextTest {
 protected:
  std::string next_text() {
    // Digits, points and minus signs are repeated to make numbers more likely. "\xff" is negative
    // where char is signed, which would upset a lookup by character.
    static constexpr std::string_view alphabet = "00112599..+--eE \t\nx\xff";
    std::string text(1 + random_() % 9, ' ');
    for (char& c : text) c = alphabet[random_() % alphabet.size()];
    return text;
  }

  // Checks a reader, which gives the value and what it left unread. Group 1 of the syntax is the
  // number and group 2, if there is one, the digits of its exponent.
  void check(const char* syntax, auto reader) {
    const std::regex pattern(syntax);
    TrapLog log;
    for (int i = 0; i < 5000; ++i) {
      const std::string text = next_text();
      const auto [value, rest] = reader(text);
      const Traps traps = log.take();
      std::smatch match;
      const bool found = std::regex_search(text, match, pattern);
      // An exponent letter without digits, as in "1e+", matches with an empty group 2 and is an
      // error. In a syntax without a second group the group counts as not matched.
      const bool valid = found && (!match[2].matched || match.length(2) > 0);
      ASSERT_EQ(traps.empty(), valid) << text;
      if (!valid) continue;
      // Compared as doubles and not as bits, because for "-0" the integer reader gives 0 and the C
      // library -0.0.
      ASSERT_EQ(value, std::bit_cast<double>(c_value(match[1], 0))) << text;
      ASSERT_EQ(rest, match.suffix()) << text;
    }
  }

  // Collects what the reader left in the file. At the end of a line the newline is added from the
  // flag and not from the window.
  std::string unread() {
    std::string rest;
    for (; !file.eof; f_get_(&file)) rest += static_cast<char>(file.eoln ? '\n' : file.win.dow);
    return rest;
  }

 private:
  std::mt19937 random_{5};
};

TEST_F(RandomText, RealsInStrings) {
  // A number may begin with its point only after a sign: "-.5" is accepted and ".5" is not.
  check(R"(^\s*((?:[-+]?\d+\.?\d*|[-+]\.\d+)(?:[eE][-+]?(\d*))?))", [](const std::string& text) {
    String rest;
    const a_real x = r_sval(temporary(text), 0, &rest);
    return std::pair(x, text_of(rest));
  });
}

TEST_F(RandomText, RealsInFiles) {
  // Unlike in a string, a digit is required before the point even after a sign.
  check(R"(^\s*([-+]?\d+\.?\d*(?:[eE][-+]?(\d*))?))", [this](const std::string& text) {
    a_real x = 0;
    f_rdr1(reading(text), &x);
    return std::pair(x, unread());
  });
}

TEST_F(RandomText, IntegersInFiles) {
  check(R"(^[ \t\n]*([-+]?\d+))", [this](const std::string& text) {
    a_intg value = 0;
    f_rdi1(reading(text), &value);
    return std::pair(static_cast<double>(value), unread());
  });
}

using Literal = TextTest;

TEST_F(Literal, CheckedConversionsReportWhatIsInexact) {
  rts::options.check_conversions = true;
  const Trap report = Trap::Generic | Trap::Explain | Trap::Continue;
  EXPECT_EQ(traps_of([] { r_cnst("0.1"), r_cnst("0.5"); }),
            (Traps{{report | Trap::Dump, Message::InexactConstant}}));

  f_text* const f = reading("0.1 0.5 0.1\n");
  a_real x;
  // The first 0.1 is reported and 0.5 is exact. The last 0.1 is read with a rounding direction,
  // and there an inexact result is not reported.
  EXPECT_EQ(traps_of([&] { f_rdr1(f, &x), f_rdr1(f, &x), f_rdr2(f, &x, -1); }),
            (Traps{{report, Message::InexactInput}}));
  EXPECT_EQ(bits_of(x), c_value("0.1", -1));
}

// The flags change at random between two evaluations, as a program may change them.
TEST_F(Literal, AMemoCannotBeToldFromConvertingEachTime) {
  std::mt19937 random(6);
  // Collects all that a caller could notice of an evaluation: the bits of the value, the mask
  // afterwards, the traps and the trace.
  const auto effects = [](a_intg mask, auto evaluate) {
    x_setmask(mask);
    TrapLog log;
    a_real value = 0;
    const std::string trace = errors_of([&] { value = evaluate(); });
    x_getmask(&mask);
    return std::tuple(bits_of(value), mask, log.take(), trace);
  };
  // Exact and inexact numbers, overflows, and numbers in or below the denormal range, since they
  // differ in the flags they raise.
  for (const char* text : {"0.0", "0.5", "0.1", "1e308", "2e308", "2.2250738585072013e-308",
                           "1e-320", "1e-400", "1e999"}) {
    for (const char* option : {"", "-cc", "-tr"}) {
      rts::options.check_conversions = option == std::string_view("-cc");
      rts::set_tracing(option == std::string_view("-tr"));
      // A fresh memo for each option, so that the first round converts and the later ones can use
      // what was kept.
      r_memo memo{};
      for (int i = 0; i < 40; ++i) {
        const auto mask = static_cast<a_intg>(random());
        // Each side sets the mask itself, so the order in which the two are evaluated does not
        // matter.
        ASSERT_EQ(effects(mask, [&] { return r_once(&memo, text); }),
                  effects(mask, [&] { return r_cnst(text); }))
            << text << " " << option;
      }
    }
  }
}

TEST_F(Literal, AMemoIsConvertedOnlyOnce) {
  for (const char* text : {"0.5", "0.1"}) {
    r_memo memo{};
    const a_real first = r_once(&memo, text);
    // The other text shows that the memo answers without looking at it. Each literal therefore
    // needs a memo of its own.
    EXPECT_EQ(r_once(&memo, "7"), first);
  }
}

}  // namespace
}  // namespace test
