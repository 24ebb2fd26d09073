// The reset-command table that the zone reader and writer, the game's reset
// and the checks all go by: its lines come back as written, number by number.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "resetcommands.h"
#include "zedit.h"

namespace reset_commands_test {

namespace {

TEST(ResetCommands, EachNumberAfterTheIfFlagHasOneRole) {
  for (const ResetCommand& c : reset_table::kCommands) {
    SCOPED_TRACE(std::string(1, c.letter));
    ASSERT_GE(c.numbers, 0);
    ASSERT_LE(c.numbers, kResetNumbers);
    for (int i = 1; i < kResetNumbers; ++i) {
      const ResetRole r = c.roles[static_cast<size_t>(i - 1)];
      if (i >= c.numbers || c.numbers == 0) {
        EXPECT_EQ(r, ResetRole::kNone) << "past the line's numbers, at " << i;
        continue;
      }
      ASSERT_NE(r, ResetRole::kNone) << "a number without a role, at " << i;
      EXPECT_EQ(c.at(r), i) << "a role twice on one line";
    }
    EXPECT_EQ(c.runs, c.written_if_flag >= 0) << "a reset runs exactly the lines the writer makes";
  }
}

TEST(ResetCommands, LettersThatBeginNoCommand) {
  for (char letter : {'m', 's', 'X', ' ', '#', '$', '\0', '\x80', '\xcd', '\xff'})
    EXPECT_EQ(reset_command(letter), nullptr) << static_cast<int>(letter);
  // Lines the file holds that no reset runs.
  for (char letter : {'R', '*', 'S'}) {
    ASSERT_NE(reset_command(letter), nullptr) << letter;
    EXPECT_EQ(reset_command(letter)->letter, letter);
    EXPECT_EQ(resetting_command(letter), nullptr) << letter;
  }
  for (char letter : {'M', 'O', 'G', 'E', 'P', 'D'}) {
    ASSERT_NE(resetting_command(letter), nullptr) << letter;
    EXPECT_EQ(resetting_command(letter)->letter, letter);
  }
}

// The writer's lines, as the file format has them, read back as the zone
// reader reads them: each number stands where the table says its role does.
TEST(ResetCommands, WrittenLinesReadBackByRole) {
  using R = ResetRole;
  struct Number {
    ResetRole role;
    int value;
  };
  struct Case {
    char letter;
    std::vector<Number> numbers;  // after the if-flag, in the order of the line
    const char* written;
  };
  const Case cases[] = {
      {'M', {{R::kMobile, 3000}, {R::kMaxExist, 5}, {R::kRoom, 3001}}, "M 0 3000 5 3001"},
      {'O', {{R::kItem, 3010}, {R::kMaxExist, 2}, {R::kRoom, -1}}, "O 0 3010 2 -1"},
      {'G', {{R::kItem, 3011}, {R::kMaxExist, 99}}, "G 1 3011 99"},
      {'E', {{R::kItem, 3012}, {R::kMaxExist, 99}, {R::kWearPosition, 16}}, "E 1 3012 99 16"},
      {'P', {{R::kItem, 3013}, {R::kMaxExist, 99}, {R::kContainer, 3010}}, "P 1 3013 99 3010"},
      {'D', {{R::kRoom, 3001}, {R::kDirection, 5}, {R::kDoorState, 2}}, "D 0 3001 5 2"},
  };
  for (const Case& c : cases) {
    const ResetCommand& command = *resetting_command(c.letter);
    ASSERT_EQ(c.numbers.size() + 1, static_cast<size_t>(command.numbers)) << c.letter;
    const std::vector<Number>& n = c.numbers;
    const std::string line =
        n.size() == 2 ? written_reset_line(c.letter, {n[0].value, n[1].value})
                      : written_reset_line(c.letter, {n[0].value, n[1].value, n[2].value});
    EXPECT_EQ(line, c.written);
    int v[kResetNumbers] = {};
    ASSERT_EQ(ze_ScanCommand(std::string_view(line).substr(1), v), command.numbers) << line;
    for (const Number& number : n) {
      const int at = command.at(number.role);
      ASSERT_GT(at, 0) << line << ": no number of role " << static_cast<int>(number.role);
      EXPECT_EQ(v[at], number.value) << line << ": role " << static_cast<int>(number.role);
    }
  }
}

}  // namespace

}  // namespace reset_commands_test
