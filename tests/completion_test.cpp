// What Tab completes on a command line.
#include <gtest/gtest.h>

#include "orvocli.h"
#include "zedit.h"

namespace completion_test {

namespace {

// The lists are globals that the completion reads for wear positions and door states, so each test
// loads them from the fixture world and frees them afterwards.
class Completion : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetADef("zwears.def", std::string(ORVO_FIXTURES) + "/world/", zw_list), 0);
    ASSERT_EQ(GetADef("zdoors.def", std::string(ORVO_FIXTURES) + "/world/", zd_list), 0);
  }
  void TearDown() override {
    FreeADef(zw_list);
    FreeADef(zd_list);
  }
};

using Words = std::vector<std::string>;

TEST_F(Completion, CommandNamesThenTheWordsTheirArgumentsTake) {
  struct Case {
    const char* line;
    // Offset where the word being completed begins. It is 2 for "  IL", after the blanks, and 5
    // for "look ", where the word is still empty and every choice is offered.
    size_t word_start;
    Words candidates;
  };
  const Case cases[] = {
      {"ilis", 0, {"ilist"}},
      {"  IL", 2, {"ilist"}},
      {"mc", 0, {"mclone", "mcreate"}},
      {"x", 0, {}},
      {"3", 0, {}},
      {"look ", 5, {"at", "in", "north", "east", "south", "west", "up", "down"}},
      {"l s", 2, {"south"}},
      {"doo e", 4, {"east"}},
      {"doorstate north c", 16, {"closed"}},
      {"doorstate north closed x", 23, {}},
      {"wear 3020 guard fi", 16, {"finger"}},  // "finger right" and "finger left" begin alike
      {"wear 3020 guard ne", 16, {"neck"}},
      {"wear 3020 guard f", 16, {"finger", "feet"}},
      {"wear 3020 n", 10, {}},  // the mobile word takes no names
      {"ishow 30", 6, {}},
      {"quux ab", 5, {}},
  };
  for (const Case& c : cases) {
    // No case expects 999, so a call that leaves `start` unset shows up.
    size_t start = 999;
    // The order of the candidates counts too: "finger" comes before "feet".
    EXPECT_EQ(complete_command_line(c.line, start), c.candidates) << c.line;
    EXPECT_EQ(start, c.word_start) << c.line;
  }
}

TEST_F(Completion, AnEmptyLineOffersEveryCommandInTableOrder) {
  size_t start = 999;
  Words all = complete_command_line("", start);
  EXPECT_EQ(start, 0u);
  // The size of the whole command table; a command added or removed changes this number.
  ASSERT_EQ(all.size(), 52u);
  EXPECT_EQ(all.front(), "cmds");
  EXPECT_EQ(all.back(), "zcmds");
}

}  // namespace

}  // namespace completion_test
