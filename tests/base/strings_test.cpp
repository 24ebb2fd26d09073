// Unit tests for name patterns and the leading value of what a builder types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers.h"
#include "orvocli.h"
#include "strext.h"

namespace strings_test {

namespace {

// strpcmp gives 0 for a match and 1 for none, and the pattern must cover the whole word: "sword"
// fails on "swords". Case counts. `!` makes the next character plain, so "!*" matches only "*",
// while a `!` at the very end matches nothing further: "a!" takes "a". A set left open, as in
// "[ab", still matches one of its characters.
TEST(Pattern, Table) {
  struct {
    const char* pattern;
    const char* word;
    int want;
  } cases[] = {
      {"sw*", "sword", 0},
      {"sword", "swords", 1},
      {"*d", "sword", 0},
      {"s?ord", "sword", 0},
      {"s?ord", "sord", 1},
      {"[bs]word", "sword", 0},
      {"[bs]word", "word", 1},
      {"[ab]", "]", 1},
      {"a*c", "abc", 0},
      {"a*c", "a", 1},
      {"*", "", 0},
      {"", "", 0},
      {"", "a", 1},
      {"!*", "*", 0},
      {"!*", "x", 1},
      {"Sword", "sword", 1},
      {"*sword*", "longswords", 0},
      {"[-^]x", "^x", 0},
      {"[ab", "b", 0},
      {"a!", "a", 0},
      {"a!", "ab", 1},
      {"!!", "!", 0},
      {"?", "", 1},
      {"*x*", "abxcd", 0},
      {"a*!", "ab", 1},
      {"a*!", "a", 0},
      {"*?", "", 1},
      {"**b", "ab", 0},
  };
  for (auto c : cases)
    EXPECT_EQ(strpcmp(c.pattern, c.word), c.want) << c.pattern << " / " << c.word;
}

TEST(Pattern, ManyStarsFailAtOnce) {
  // Trying every start for every star again would take days here.
  std::string pattern;
  // The 24 letters of the pattern can be laid over the 48 of the word in about 3.2e13 ways, all of
  // which a plain backtracking search would try before it gave up.
  for (int i = 0; i < 24; ++i) pattern += "*a";
  EXPECT_EQ(strpcmp((pattern + "b").c_str(), std::string(48, 'a').c_str()), 1);
  // With the final b present the same pattern must match, so a quick answer may not come from
  // giving up early.
  EXPECT_EQ(strpcmp((pattern + "b").c_str(), (std::string(48, 'a') + "b").c_str()), 0);
}

TEST(Pattern, NameLists) {
  EXPECT_TRUE(name_list_matches("sword", "long  sword"));
  // The name has to match a whole word of the list; being the end of "longsword" is not enough.
  EXPECT_FALSE(name_list_matches("sword", "longsword shield"));
  EXPECT_EQ(split_words("  a  b c "), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Numbers, LeadingValue) {
  struct {
    const char* s;
    // Both readings keep only the low bits: 68537 is 65536 + 3001, so 16 bits hold 3001, and
    // 4294967297 is 2^32 + 1, so both give 1.
    int32_t want32;
    int16_t want16;
  } cases[] = {{"42", 42, 42}, {"  -7x", -7, -7},     {"x", 0, 0},
               {"+5", 5, 5},   {"3001x", 3001, 3001}, {"68537", 68537, 3001},
               {"", 0, 0},     {"- 5", 0, 0},         {"4294967297", 1, 1}};
  for (auto c : cases) {
    EXPECT_EQ(leading_number(c.s), c.want32) << c.s;
    EXPECT_EQ(leading_number16(c.s), c.want16) << c.s;
  }
  // Without the cut, for the fields that refuse what they cannot hold.
  const struct {
    const char* s;
    // Digits beyond 64 bits stop at the limit instead of wrapping, and the lower limit is
    // -INT64_MAX, not INT64_MIN.
    int64_t want;
  } whole[] = {{"68537", 68537},
               {"4294967297", 4294967297},
               {"-99999999999x", -99999999999},
               {"99999999999999999999999", INT64_MAX},
               {"-99999999999999999999999", -INT64_MAX},
               {" +7", 7},
               {"x", 0}};
  for (auto c : whole) EXPECT_EQ(leading_value(c.s), c.want) << c.s;
  EXPECT_TRUE(zero_typed("0"));
  // Stricter than leading_number, which skips blanks and also gives 0 for "" and "x"; this tells a
  // typed zero from no number.
  EXPECT_FALSE(zero_typed(" 0"));
  EXPECT_FALSE(zero_typed(""));
}

}  // namespace

}  // namespace strings_test
