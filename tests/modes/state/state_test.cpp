// orvocli state: the rooms of a small world after the boot-time reset and
// after later ones, a room filter, and the comparison with another world.
#include <gtest/gtest.h>

#include "session.h"

namespace state_test {

namespace {

// Rooms 3001 to 3003 of zone 30: doors of both kinds, exits to nowhere and
// to a room that does not exist.
const char kRooms[] =
    "#3001\nThe Square~\nA square.\n~\n30 0 1\n"
    "D0\n~\n~\n1 3012 3002\n"
    "D1\n~\n~\n2 -1 3003\n"
    "D2\n~\n~\n0 -1 -1\n"
    "D3\n~\n~\n0 -1 4000\n"
    "S\n"
    "#3002\nThe Avenue~\nAn avenue.\n~\n30 0 1\nD2\n~\n~\n1 3012 3001\nS\n"
    "#3003\nThe Vault~\nA vault.\n~\n30 0 0\nD3\n~\n~\n2 -1 3001\nS\n"
    "#9999\n$~\n";

// Zone 30 of reset mode 2 with `zone30`, zone 31 of reset mode 0 with `zone31`.
std::string zones(const std::string& zone30, const std::string& zone31 = "") {
  return "#30\nThirty~\n3099 15 2\n" + zone30 + "S\n#31\nThirty-one~\n3199 10 0\n" + zone31 +
         "S\n#99\n$~\n";
}

Overlay world(const std::string& zone30, const std::string& zone31 = "") {
  return {{"twld.wld", kRooms}, {"tzon.zon", zones(zone30, zone31)}};
}

RunResult state(const Session& s, std::vector<std::string> args = {}) {
  Launch l;
  l.args = {"state"};
  l.args.insert(l.args.end(), args.begin(), args.end());
  return s.run("", 20, l);
}

// Exits by direction with the door words, mobiles and items sorted by their
// text whatever order they were loaded in, equipment by position, and two
// more blanks for each level of what lies inside.
TEST(State, PrintsEveryRoomInItsSortedForm) {
  Session s(
      world("M 0 3001 5 3001\n"
            "M 0 3000 5 3001\nE 1 3010 99 16\nE 1 3005 99 5\nG 1 3001 99\n"
            "O 0 3020 5 3001\nP 1 3012 99 3020\nP 1 3002 99 3012\n"
            "O 0 3001 5 3001\n"
            "D 0 3001 0 1\nD 0 3001 1 2\n"));
  RunResult r = state(s);
  EXPECT_EQ(r.out,
            "ROOM 3001\n"
            "  EXIT 0 to=3002 key=3012 door closed\n"
            "  EXIT 1 to=3003 key=-1 door closed locked pickproof\n"
            "  EXIT 2 to=-1 key=-1\n"
            "  EXIT 3 to=-1 key=-1\n"
            "  MOB 3000\n"
            "    EQ5 3005\n"
            "    EQ16 3010\n"
            "    INV 3001\n"
            "  MOB 3001\n"
            "  OBJ 3001\n"
            "  OBJ 3020\n"
            "    IN 3012\n"
            "      IN 3002\n"
            "ROOM 3002\n"
            "  EXIT 2 to=3001 key=3012 door\n"
            "ROOM 3003\n"
            "  EXIT 3 to=3001 key=-1 door pickproof\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// Later resets run on the world as the earlier ones left it: an O finds its
// item on the floor and loads nothing, a P with if-flag 0 fills that item up
// to its max, a mobile gathers up to its max, and a zone of reset mode 0
// never resets again.
TEST(State, LaterResetsAddWhatTheirLinesAdd) {
  Session s(world("O 0 3020 5 3001\nP 0 3012 3 3020\nM 0 3000 9 3002\n", "M 0 3001 9 3003\n"));
  struct Case {
    std::string resets;
    std::string out;
  } cases[] = {
      {"0", "ROOM 3001\n  OBJ 3020\n    IN 3012\nROOM 3002\n  MOB 3000\nROOM 3003\n  MOB 3001\n"},
      {"1",
       "ROOM 3001\n  OBJ 3020\n    IN 3012\n    IN 3012\nROOM 3002\n  MOB 3000\n  MOB 3000\n"
       "ROOM 3003\n  MOB 3001\n"},
      {"5",
       "ROOM 3001\n  OBJ 3020\n    IN 3012\n    IN 3012\n    IN 3012\nROOM 3002\n  MOB 3000\n"
       "  MOB 3000\n  MOB 3000\n  MOB 3000\n  MOB 3000\n  MOB 3000\nROOM 3003\n  MOB 3001\n"},
  };
  for (const Case& c : cases) {
    RunResult r = state(s, {"--resets", c.resets});
    std::string shown;  // the rooms without their exits
    for (size_t at = 0, end; at < r.out.size(); at = end + 1) {
      end = r.out.find('\n', at);
      const std::string line = r.out.substr(at, end - at + 1);
      if (!line.starts_with("  EXIT")) shown += line;
    }
    EXPECT_EQ(shown, c.out) << c.resets;
    EXPECT_EQ(r.err, "orvocli state: after " + c.resets + " later reset" +
                         (c.resets == "1" ? "" : "s") +
                         " with nothing moved between them: no mobile wandered, "
                         "nothing was picked up, taken or killed\n");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(State, RoomsNamedLimitTheOutput) {
  Session s(world("M 0 3000 5 3002\n"));
  RunResult r = state(s, {"3003", "3002"});
  EXPECT_EQ(r.out,
            "ROOM 3002\n  EXIT 2 to=3001 key=3012 door\n  MOB 3000\n"
            "ROOM 3003\n  EXIT 3 to=3001 key=-1 door pickproof\n");
  EXPECT_EQ(r.status, 0);
  RunResult missing = state(s, {"3002", "4000"});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "orvocli state: there is no room 4000\n");
  EXPECT_EQ(missing.status, 2);
}

TEST(State, WrongArgumentsAreUsageErrors) {
  Session s(world(""));
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--resets"},
                                               {"--resets", "101"},
                                               {"--resets", "-1"},
                                               {"--against"},
                                               {"north"}}) {
    RunResult r = state(s, args);
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_TRUE(r.err.starts_with("orvocli state: ")) << r.err;
    EXPECT_NE(r.err.find("usage: orvocli [-C DIR] state"), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 2) << args[0];
  }
}

// Only the rooms whose blocks differ, as a unified diff from the other
// world to this one: 1 when any differ, 0 when none do, 2 on an error.
TEST(State, AgainstAnotherWorldShowsTheRoomsThatDiffer) {
  const std::string before = "M 0 3000 5 3001\nM 0 3000 5 3003\n";
  Session head(world(before));
  Session same(world(before));
  RunResult alike = state(same, {"--against", head.dir()});
  EXPECT_EQ(alike.out, "");
  EXPECT_EQ(alike.err, "");
  EXPECT_EQ(alike.status, 0);

  // The guard of 3001 gets a sword, and the one of 3003 moves to 3002.
  Session edited(world("M 0 3000 5 3001\nE 1 3010 99 16\nM 0 3000 5 3002\n"));
  RunResult differ = state(edited, {"--against", head.dir()});
  EXPECT_EQ(differ.out, "--- " + head.dir() +
                            "\n+++ .\n"
                            "@@ -4,8 +4,9 @@\n"
                            "   EXIT 2 to=-1 key=-1\n"
                            "   EXIT 3 to=-1 key=-1\n"
                            "   MOB 3000\n"
                            "+    EQ16 3010\n"
                            " ROOM 3002\n"
                            "   EXIT 2 to=3001 key=3012 door\n"
                            "+  MOB 3000\n"
                            " ROOM 3003\n"
                            "   EXIT 3 to=3001 key=-1 door pickproof\n"
                            "-  MOB 3000\n");
  EXPECT_EQ(differ.err, "");
  EXPECT_EQ(differ.status, 1);

  RunResult one_room = state(edited, {"--against", head.dir(), "3003"});
  EXPECT_EQ(one_room.status, 1);
  EXPECT_EQ(one_room.out, "--- " + head.dir() +
                              "\n+++ .\n"
                              "@@ -1,3 +1,2 @@\n"
                              " ROOM 3003\n"
                              "   EXIT 3 to=3001 key=-1 door pickproof\n"
                              "-  MOB 3000\n");

  // -C names the world, and a relative DIR is taken from there.
  Launch elsewhere;
  const std::string head_name = head.dir().substr(head.dir().rfind('/') + 1);
  elsewhere.args = {"-C", edited.dir(), "state", "--against", "../" + head_name, "3003"};
  RunResult from_c = same.run("", 20, elsewhere);
  EXPECT_EQ(from_c.out, "--- ../" + head_name + one_room.out.substr(one_room.out.find('\n')));
  EXPECT_EQ(from_c.status, 1);

  RunResult nowhere = state(edited, {"--against", head.dir() + "/none"});
  EXPECT_EQ(nowhere.out, "");
  EXPECT_TRUE(nowhere.err.starts_with("orvocli state: cannot enter '" + head.dir() + "/none': "))
      << nowhere.err;
  EXPECT_EQ(nowhere.status, 2);
}

}  // namespace

}  // namespace state_test
