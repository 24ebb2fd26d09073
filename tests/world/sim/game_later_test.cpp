// Later resets of a zone in words: what each line does when the zone is run
// again on the world its boot left, and what the rooms then hold more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelater.h"
#include "gamereset.h"

namespace game_later_test {

namespace {

// Rooms 3000 to 3009 with every exit; mobiles 3000 to 3009, of which 3001 is
// evil; items 3000 to 3019, of which 3010 is anti-evil.
class Facts final : public GameFacts {
 public:
  bool mobile_exists(int16_t v) const override { return v >= 3000 && v < 3010; }
  int16_t mobile_alignment(int16_t v) const override { return v == 3001 ? -350 : 0; }
  bool item_exists(int16_t v) const override { return v >= 3000 && v < 3020; }
  uint32_t item_extra_flags(int16_t v) const override { return v == 3010 ? kAntiEvil : 0; }
  bool room_exists(int16_t v) const override { return v >= 3000 && v < 3010; }
  bool room_has_exit(int16_t, int) const override { return true; }
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Boots every zone of `file`, then runs its first zone `resets` times more:
// the lines of the last of them, and what the rooms gained.
struct Later {
  std::string lines, changes;
};
Later later(const std::string& file, int resets) {
  const std::vector<GameZone> zones = read_game_zones(file);
  const Facts facts;
  GameState state(3000, 3009);
  BootReset reset(facts, state);
  std::vector<GameResult> results;
  for (const GameZone& z : zones) reset.run(z, results);
  const GameState boot = state;
  for (int r = 0; r < resets; ++r) reset.run_later(zones.front(), results);
  return {joined(game_later_lines(zones.front(), results)), joined(game_room_changes(boot, state))};
}

// Zone 30 over rooms 3000 to 3005; zone 31 sets room 3000's north door after it.
const std::string kWorld =
    "#30\nThirty~\n3005 10 2\n"
    "M 0 3000 1 3000\n"   // 4: at its max on a later reset
    "G 0 3001 99\n"       // 5: so this give has no mobile of that reset
    "O 0 3002 5 3000\n"   // 6: finds its item lying there
    "P 0 3003 99 3002\n"  // 7: into the newest 3002 all the same
    "* a comment\n"       // 8
    "M 0 3001 9 3001\n"   // 9: an evil mobile, loaded each time
    "E 1 3010 99 5\n"     // 10: which drops what it may not wear
    "G 1 3004 99\n"       // 11
    "P 1 3005 99 3004\n"  // 12: into what it carries
    "O 0 3006 9 -1\n"     // 13
    "M 0 3002 1 3002\n"   // 14
    "E 1 3007 99 6\n"     // 15: skipped after it
    "D 0 3000 0 1\n"      // 16: set again over zone 31's state
    "G 0 3030 99\n"       // 17: an item the files lack
    "R 0 3000 3002\n"     // 18
    "S\n#31\nThirty-one~\n3009 10 2\nD 0 3000 0 2\nS\n#99\n$~\n";

TEST(GameLater, EachLineOfALaterResetSaysWhatItDid) {
  EXPECT_EQ(later(kWorld, 1).lines,
            "line 4: M 3000 not loaded (1 exist, its max-exist is 1)\n"
            "line 5: G 3001 would crash the game (no M line of this reset has loaded a mobile)\n"
            "line 6: O 3002 not loaded (one lies in room 3000 already)\n"
            "line 7: P 3003 put into item 3002\n"
            "line 9: M 3001 loaded into room 3001\n"
            "line 10: E 3010 dropped in room 3001 (mobile 3001 may not wear it)\n"
            "line 11: G 3004 given to mobile 3001\n"
            "line 12: P 3005 put into item 3004\n"
            "line 13: O 3006 loaded nowhere\n"
            "line 14: M 3002 not loaded (1 exist, its max-exist is 1)\n"
            "line 15: E 3007 skipped (if-flag; line 14 loaded nothing)\n"
            "line 16: D 3000 set door 0 to state 1\n"
            "line 17: G 3030 would crash the game (item 3030 does not exist)\n"
            "line 18: R would stop the game (the classic game knows no R lines)\n");
}

// What the rooms hold more after each reset: the container that fills, the
// mobiles gathering with their gear, the floor's dropped items; the door
// zone 31 set at boot is set back. The item the files lack, which boot
// gave as a stand-in, a later reset that would crash there does not give.
TEST(GameLater, TheRoomsGainWhatEachResetAdds) {
  const char* const expected[] = {
      "",
      "room 3000: door 0 set to state 1 (2 at boot)\n"
      "room 3000: + item 3003 in item 3002 (now 2)\n"
      "room 3001: + item 3004 carried by mobile 3001 (now 2)\n"
      "room 3001: + item 3005 in item 3004 carried by mobile 3001 (now 2)\n"
      "room 3001: + item 3010 (now 2)\n"
      "room 3001: + mobile 3001 (now 2)\n",
      "room 3000: door 0 set to state 1 (2 at boot)\n"
      "room 3000: + item 3003 in item 3002 (now 3)\n"
      "room 3001: + item 3004 carried by mobile 3001 (now 3)\n"
      "room 3001: + item 3005 in item 3004 carried by mobile 3001 (now 3)\n"
      "room 3001: + item 3010 (now 3)\n"
      "room 3001: + mobile 3001 (now 3)\n",
  };
  for (int resets = 0; resets < 3; ++resets)
    EXPECT_EQ(later(kWorld, resets).changes, expected[resets]) << resets;
}

}  // namespace

}  // namespace game_later_test
