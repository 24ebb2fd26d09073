// zreset: what later resets of the active zone would do with nobody in it,
// from the boot-time state of the whole world, changing nothing.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace zreset_test {

namespace {

// Zone 30 for room 3001: a give after an M at its max, which on a later
// reset has no mobile of that reset to go to; a guard that gathers up to its
// max; a sword whose O finds it lying there, so that the P into it with its
// own if-flag fills it at every reset; a door set again; an equip skipped.
const std::string kLater =
    "M 0 3001 1 3002\nG 0 3002 99\nM 0 3000 5 3001\nG 1 3012 99\nO 0 3020 5 3001\n"
    "P 0 3005 99 3020\nD 0 3001 2 1\nM 0 3010 1 3003\nE 1 3001 99 1\n";

const std::string kLaterLines =
    "line 4: M 3001 not loaded (1 exist, its max-exist is 1)\n"
    "line 5: G 3002 would crash the game (no M line of this reset has loaded a mobile)\n"
    "line 6: M 3000 loaded into room 3001\n"
    "line 7: G 3012 given to mobile 3000\n"
    "line 8: O 3020 not loaded (one lies in room 3001 already)\n"
    "line 9: P 3005 put into item 3020\n"
    "line 10: D 3001 set door 2 to state 1\n"
    "line 11: M 3010 not loaded (1 exist, its max-exist is 1)\n"
    "line 12: E 3001 skipped (if-flag; line 11 loaded nothing)\n";

const std::string kNothingMoved =
    "Nothing is moved between resets here: in the game mobiles wander, scavengers pick up items "
    "and players take and kill.\n";

std::string changes(int now) {
  const std::string n = std::to_string(now);
  return "room 3001: + item 3005 in item 3020 (now " + n +
         ")\n"
         "room 3001: + item 3012 carried by mobile 3000 (now " +
         n + ")\nroom 3001: + mobile 3000 (now " + n + ")\n";
}

std::string shown(int resets) {
  std::string out;
  for (int r = 1; r <= resets; ++r)
    out += "Reset " + std::to_string(r) + " of zone 30:\n" + kLaterLines;
  out += "After " + std::to_string(resets) + (resets == 1 ? " reset" : " resets") +
         ", against the boot-time state:\n" + changes(resets + 1) + kNothingMoved;
  return out;
}

// Each reset's lines, then what the rooms hold more than at boot: the
// container and the guard's gear fill up; nothing of it is kept, as quit
// offers nothing for saving and the files stay as they were.
TEST(Zreset, ShowsEachLaterResetAndWhatTheRoomsGain) {
  const std::string zones = zone_file(kLater);
  Session s({{"tzon.zon", zones}});
  const std::string start = startup_showing(
      "The Temple Square [3001]\nYou stand in a wide square before the old temple.\n\r" +
      std::string(kGuardLook) + kSwordLook);
  Script sc = script({{"zreset", shown(1)}, {"zreset 2", shown(2)}, {"zreset 1", shown(1)}},
                     std::nullopt, start);
  const RunResult r = s.run(sc.input);
  EXPECT_EQ(r.out, sc.output);
  EXPECT_EQ(s.file("tzon.zon"), zones);
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  EXPECT_EQ(s.file("twld.wld"), fixture_file("twld.wld"));
}

// The count of resets: 1 to 100, a number alone. After many, the lines that
// loaded stop at their max.
TEST(Zreset, TakesOneToAHundredResets) {
  Session s({{"tzon.zon", zone_file(kLater)}});
  const RunResult r = s.run("zreset 100\nquit\ny\n");
  EXPECT_NE(r.out.find("Reset 100 of zone 30:\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Reset 101 "), std::string::npos);
  // By then the guards and the container's contents are at their max.
  EXPECT_NE(r.out.find("line 9: P 3005 not loaded (99 exist, its max-exist is 99)\n"
                       "line 10: D 3001 set door 2 to state 1\n"
                       "line 11: M 3010 not loaded (1 exist, its max-exist is 1)\n"
                       "line 12: E 3001 skipped (if-flag; line 11 loaded nothing)\n"
                       "After 100 resets, against the boot-time state:\n"
                       "room 3001: + item 3005 in item 3020 (now 99)\n"
                       "room 3001: + item 3012 carried by mobile 3000 (now 5)\n"
                       "room 3001: + mobile 3000 (now 5)\n"),
            std::string::npos);
  const struct {
    const char* input;
    const char* output;
  } refused[] = {
      {"zreset 0", "*** ZRESET shows 1 to 100 resets.\n"},
      {"zreset 101", "*** ZRESET shows 1 to 100 resets.\n"},
      {"zreset x", "*** Syntax: ZRESET [Resets]\n"},
      {"zreset -3", "*** Syntax: ZRESET [Resets]\n"},
      {"zreset 1 2", "*** Syntax: ZRESET [Resets]\n"},
  };
  for (const auto& c : refused) {
    Session one;
    EXPECT_EQ(one.run(std::string(c.input) + "\nquit\ny\n").out, session_out({c.output}))
        << c.input;
  }
}

// A zone of reset mode 0 is reset only at boot: nothing else is shown.
TEST(Zreset, AZoneOfResetModeZeroIsNeverResetAgain) {
  std::string zones = replaced(zone_file(kLater), "3099 15 2\n", "3099 15 0\n");
  Session s({{"tzon.zon", zones}});
  const RunResult r = s.run("zreset 3\nquit\ny\n");
  EXPECT_NE(r.out.find("> Zone 30 has reset mode 0: the game resets it only at boot.\n\n> "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("Reset 1"), std::string::npos);
}

// The zone reset is the one the model holds now, unsaved changes and all;
// the changes stay pending and unsaved, and the file as it was.
TEST(Zreset, ResetsTheZoneAsTheModelHoldsIt) {
  Session s;
  Script sc = script({{"load obj 3002", "Item loaded\n"}, {"zreset", ""}}, "no");
  const RunResult r = s.run(sc.input);
  EXPECT_NE(r.out.find("line 9: O 3002 not loaded (one lies in room 3001 already)\n"
                       "line 10: D 3001 set door 2 to state 1\n"),
            std::string::npos)
      << r.out;
  // The G of item 3011, which the item file lacks, is not run.
  EXPECT_NE(r.out.find("line 6: G 3011 would crash the game (item 3011 does not exist)\n"),
            std::string::npos);
  EXPECT_EQ(r.out.find("+ item 3011"), std::string::npos);
  EXPECT_NE(r.out.find(kSaveZone), std::string::npos);
  EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon"));
}

}  // namespace

}  // namespace zreset_test
