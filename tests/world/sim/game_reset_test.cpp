// The game's boot-time reset on small zone files: what it loads where, and
// what it does with lines that cannot do what they say.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "directions.h"
#include "gamereset.h"

namespace game_reset_test {

namespace {

// Rooms 3000 to 3009 with every exit but up; mobiles 3000 to 3009, of which
// 3001 is evil and 3002 good; items 3000 to 3019, of which 3010 is anti-evil
// and 3011 anti-good.
class Facts final : public GameFacts {
 public:
  bool mobile_exists(int16_t v) const override { return v >= 3000 && v < 3010; }
  int16_t mobile_alignment(int16_t v) const override {
    return v == 3001 ? -350 : v == 3002 ? 350 : 0;
  }
  bool item_exists(int16_t v) const override { return v >= 3000 && v < 3020; }
  uint32_t item_extra_flags(int16_t v) const override {
    return v == 3010 ? kAntiEvil : v == 3011 ? kAntiGood : 0;
  }
  bool room_exists(int16_t v) const override { return v >= 3000 && v < 3010; }
  bool room_has_exit(int16_t, int dir) const override { return dir != 4; }
};

std::string item_text(const GameState& s, int id) {
  const GameItem& i = s.items[static_cast<size_t>(id)];
  std::string out = std::to_string(i.nr);
  if (!i.contents.empty()) {
    out += "{";
    for (size_t k = 0; k < i.contents.size(); ++k)
      out += (k ? " " : "") + item_text(s, i.contents[k]);
    out += "}";
  }
  return out;
}

// "3001: M3000(16:3010 | 3011) O3020{3021}; D2=1" for each room that holds
// anything, in room order.
std::string state_text(const GameState& s) {
  std::string out;
  for (int16_t r = 3000; r < 3010; ++r) {
    const GameRoom& room = s.room(r);
    std::string here;
    for (int id : room.mobiles) {
      const GameMobile& m = s.mobiles[static_cast<size_t>(id)];
      here += " M" + std::to_string(m.nr) + "(";
      for (const GameWorn& w : m.eq)
        here += std::to_string(w.pos) + ":" + item_text(s, w.item) + " ";
      here += "|";
      for (int i : m.inv) here += " " + item_text(s, i);
      here += ")";
    }
    for (int id : room.items) here += " O" + item_text(s, id);
    for (int d = 0; d < kDirections; ++d)
      if (room.doors[d].line)
        here += " D" + std::to_string(d) + "=" + std::to_string(room.doors[d].state);
    if (!here.empty()) out += std::to_string(r) + ":" + here + "\n";
  }
  return out;
}

std::string findings_text(const std::vector<GameZone>& zones, const GameState& s) {
  std::string out;
  for (size_t z = 0; z < zones.size(); ++z)
    for (size_t i = 0; i < zones[z].commands.size(); ++i)
      if (s.results[z][i].failed())
        out += game_finding(zones[z], zones[z].commands[i], s.results[z][i]) + "\n";
  return out;
}

std::string zone_file(const std::string& zone30, const std::string& zone31 = "") {
  return "#30\nThirty~\n3005 10 2\n" + zone30 + "S\n#31\nThirty-one~\n3009 10 2\n" + zone31 +
         "S\n#99\n$~\n";
}

struct ResetCase {
  const char* rule;
  std::string file;
  std::string state;     // state_text after the reset
  std::string findings;  // findings_text
};

TEST(GameReset, EachRuleOfTheBootTimeReset) {
  const ResetCase cases[] = {
      {"lines run in order; G and E go to the last mobile, P into the last item",
       zone_file("M 0 3000 5 3001\nE 1 3012 99 16\nG 1 3013 99\nO 0 3014 1 3001\n"
                 "P 1 3015 99 3014\nD 0 3001 2 1\n"),
       "3001: M3000(16:3012 | 3013) O3014{3015} D2=1\n", ""},
      {"max-exist counts the world: zone 31's M finds one already loaded",
       zone_file("M 0 3000 1 3001\n", "M 0 3000 1 3006\nG 1 3013 99\n"), "3001: M3000(|)\n",
       "zone 31, line 9: the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n"
       "zone 31, line 10: the game skips it: its if-flag follows line 9, which did nothing\n"},
      {"a G with if-flag 0 after an M that loaded nothing goes to the mobile before it",
       zone_file("M 0 3000 1 3001\nM 0 3000 1 3002\nG 0 3013 99\n"), "3001: M3000(| 3013)\n",
       "zone 30, line 5: the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n"},
      {"an O into a room where such an item lies loads nothing",
       zone_file("O 0 3014 5 3001\nO 0 3014 5 3001\nP 1 3015 99 3014\nO 0 3014 5 3002\n"),
       "3001: O3014\n3002: O3014\n",
       "zone 30, line 5: the game loads no second 3014 here (one lies here already)\n"
       "zone 30, line 6: the game skips it: its if-flag follows line 5, which did nothing\n"},
      {"an O to room -1 loads nowhere; a P puts into it, a G gives it on",
       zone_file("O 0 3014 1 -1\nP 1 3015 99 3014\nM 0 3000 1 3003\nG 1 3016 99\n"
                 "P 0 3017 99 3016\nE 1 3018 99 5\nP 1 3019 99 3018\n"),
       "3003: M3000(5:3018{3019} | 3016{3017})\n", ""},
      {"a P puts into the newest item of its number, wherever it lies",
       zone_file("O 0 3014 5 3001\nO 0 3014 5 3002\nP 0 3015 99 3014\n", "P 0 3016 99 3014\n"),
       "3001: O3014\n3002: O3014{3015 3016}\n", ""},
      {"an item forbidden to the wearer's alignment drops to its room",
       zone_file("M 0 3001 1 3004\nE 1 3010 99 16\nE 1 3011 99 17\nM 0 3002 1 3005\n"
                 "E 1 3011 99 16\nG 1 3012 99\n"),
       "3004: M3001(17:3011 |) O3010\n3005: M3002(| 3012) O3011\n",
       "zone 30, line 5: the game drops item 3010 to the floor: mobile 3001 is evil and may not "
       "wear it\n"
       "zone 30, line 8: the game drops item 3011 to the floor: mobile 3002 is good and may not "
       "wear it\n"},
      {"the last D line for a door in boot order gives its state, whatever its zone",
       zone_file("D 0 3001 2 1\nD 0 3001 2 2\n", "D 0 3001 2 0\nD 0 3007 1 2\n"),
       "3001: D2=0\n3007: D1=2\n", ""},
      {"what crashes or stops the game",
       zone_file("G 1 3013 99\nM 0 3000 9 3001\nE 1 3012 99 5\nE 1 3013 99 5\n"
                 "P 0 3015 99 3019\nD 0 3001 4 1\nR 0 3001 3012\n"),
       "3001: M3000(5:3012 |)\n",
       "zone 30, line 4: the game crashes at boot: no M line of the zone has loaded a mobile for "
       "this G line\n"
       "zone 30, line 7: the game stops at boot: mobile 3000 already wears item 3012 at position "
       "5\n"
       "zone 30, line 8: the game crashes at boot: no item 3019 has been loaded to put item 3015 "
       "into\n"
       "zone 30, line 9: the game crashes at boot: room 3001 has no up exit\n"
       "zone 30, line 10: the game stops at boot: the classic game knows no R lines\n"},
      {"a mobile the files lack crashes the game, yet is shown by its number",
       zone_file("M 0 3999 1 3001\nG 1 3013 99\n"), "3001: M3999(| 3013)\n",
       "zone 30, line 4: the game crashes at boot: mobile 3999 does not exist\n"},
      {"a comment leaves `last` alone",
       zone_file("M 0 3000 1 3001\nM 0 3003 1 3002\n* the second\nM 0 3000 1 3003\n* again\n"
                 "G 1 3013 99\n"),
       "3001: M3000(|)\n3002: M3003(|)\n",
       "zone 30, line 7: the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n"
       "zone 30, line 9: the game skips it: its if-flag follows line 7, which did nothing\n"},
  };
  for (const ResetCase& c : cases) {
    const std::vector<GameZone> zones = read_game_zones(c.file);
    const GameState s = run_boot_reset(zones, Facts());
    EXPECT_EQ(state_text(s), c.state) << c.rule;
    EXPECT_EQ(findings_text(zones, s), c.findings) << c.rule;
  }
}

// The game reads a command's letter, its numbers (across line ends if need
// be) and at most 79 more characters: the rest of a long line is more
// commands, and a blank line is nothing.
TEST(GameReset, TheZoneFileIsReadAsTheGameReadsIt) {
  const std::string comment(78, 'x');
  const std::string file = zone_file("\n  M 0 3000 9 3001 " + comment +
                                     "G 1 3013 99\n"  // the G is read as a command
                                     "* " +
                                     std::string(78, '-') +
                                     "O 0 3014 1 3002\n"   // and so is this O
                                     "O 0 3015 1\n3003\n"  // its room on the next line
                                     "G 1 3016 99 " +
                                     std::string(70, ' ') + "tail\n");
  const std::vector<GameZone> zones = read_game_zones(file);
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0].vnum, 30);
  EXPECT_EQ(zones[0].top, 3005);
  EXPECT_EQ(zones[1].line, 11);
  std::string read;
  for (const GameCommand& c : zones[0].commands)
    read += std::string(1, c.letter) + "@" + std::to_string(c.line) + (c.overlong ? "+" : "") + " ";
  EXPECT_EQ(read, "M@5+ G@5 *@6+ O@6 O@7 G@9 ");
  const GameState s = run_boot_reset(zones, Facts());
  EXPECT_EQ(state_text(s), "3001: M3000(| 3013 3016)\n3002: O3014\n3003: O3015\n");
}

// Later resets run on the world as the earlier ones left it: counts and
// floors persist, a P with if-flag 0 finds the container loaded before, and
// a G with if-flag 0 has no mobile once the zone's M loads nothing.
TEST(GameReset, LaterResetsRunOnTheWorldAsItStands) {
  const std::string file =
      "#30\nThirty~\n3005 10 2\n"
      "O 0 3012 5 3001\nP 0 3013 9 3012\n"  // the container fills
      "M 0 3000 1 3002\nG 0 3016 5\n"       // the give loses its mobile
      "S\n#31\nThirty-one~\n3009 10 0\n"
      "M 0 3003 9 3005\n"  // a mode 0 zone: once, at boot
      "S\n#99\n$~\n";
  const std::vector<GameZone> zones = read_game_zones(file);
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0].mode, 2);
  EXPECT_EQ(zones[1].mode, 0);
  const std::string boot = "3001: O3012{3013}\n3002: M3000(| 3016)\n3005: M3003(|)\n";
  EXPECT_EQ(state_text(run_later_resets(zones, Facts(), 0)), boot);
  EXPECT_EQ(state_text(run_boot_reset(zones, Facts())), boot);
  const GameState s = run_later_resets(zones, Facts(), 2);
  EXPECT_EQ(state_text(s), "3001: O3012{3013 3013 3013}\n3002: M3000(| 3016)\n3005: M3003(|)\n");
  EXPECT_EQ(findings_text(zones, s),
            "zone 30, line 4: the game loads no second 3012 here (one lies here already)\n"
            "zone 30, line 6: the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n"
            "zone 30, line 7: the game crashes at boot: no M line of the zone has loaded a mobile "
            "for this G line\n");
}

// A line naming an item the files lack loads a stand-in at boot, so that the
// rest of the zone can be seen, and none on a later reset, where the game
// stops there anyway: the rounds of later resets add no stand-ins.
TEST(GameReset, LaterResetsLoadNoStandIns) {
  const std::vector<GameZone> zones =
      read_game_zones("#30\nThirty~\n3005 10 2\nO 0 3012 5 3001\nP 0 3025 9 3012\nS\n#99\n$~\n");
  const std::string boot = "3001: O3012{3025}\n";
  EXPECT_EQ(state_text(run_later_resets(zones, Facts(), 0)), boot);
  EXPECT_EQ(state_text(run_later_resets(zones, Facts(), 3)), boot);
}

// The world-wide count of an item holds those loaded nowhere and those in
// rooms the state does not keep, and grows with each reset run again.
TEST(GameReset, CountsItemsOfTheWholeWorld) {
  const std::vector<GameZone> zones =
      read_game_zones(zone_file("O 0 3012 9 -1\nO 0 3012 9 3001\nO 0 3012 9 3008\n"));
  const Facts facts;
  GameState kept_3001(3001, 3001);
  BootReset reset(facts, kept_3001);
  std::vector<GameResult> results;
  reset.run(zones[0], results);
  EXPECT_EQ(reset.items_of(3012), 3);
  EXPECT_EQ(kept_3001.items.size(), 1u);
  reset.run(zones[0], results);  // both floors hold one: only the one loaded nowhere is added
  EXPECT_EQ(reset.items_of(3012), 4);
  EXPECT_EQ(reset.items_of(3013), 0);
}

}  // namespace

}  // namespace game_reset_test
