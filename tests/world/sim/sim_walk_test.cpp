// Builder sessions that walk between zones: the save offered when a changed
// zone is left and at quit, loading into a room whose zone does not exist,
// and exits that lead nowhere.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace sim_walk_test {

namespace {

const std::string kLook3001WithBread = startup_look() + "A loaf of bread lies here.\n";
const std::string kZone30WithBread = kGuard + kSword + "O 0 3002 99 3001\n" + kSouthDoor;
const std::string kZone31WithPriest = "M 0 3001 99 3100\n";
const std::string kCreate40 = std::string(kNoValidZone) + kCreateZone40;

// Zone 30 gets a loaf of bread, is left for zone 31 (which gets a priest)
// and entered again; each zone's save question gets its own answer.
TEST(SimWalk, LeavingAChangedZoneOffersToSaveIt) {
  struct Case {
    std::string answer30, answer31;
    std::string file;
    std::string look_back;  // 3001 once zone 30 is read again
  };
  const Case cases[] = {
      {"", "no", zone_file(kZone30WithBread), kLook3001WithBread},
      {"no", "yes", zone_file(kZone30Lines, kZone31WithPriest), startup_look()},
  };
  auto answered = [](const std::string& a) {
    return std::string(kSaveZone) + (a == "no" ? "Not Done.\n" : "");
  };
  for (const Case& c : cases) {
    Session s;
    Script sc = script({
        {"load obj bread", "Item loaded\n"},
        // Walking within the zone keeps its changes without a question.
        {"north", kLook3002},
        {"south", kLook3001WithBread},
        {"east\n" + c.answer30, answered(c.answer30) + kLook3100},
        {"load mob 3001", "Mobile loaded\n"},
        {"look", kLook3100 + "An old priest prays here."},
        {"west\n" + c.answer31, answered(c.answer31) + c.look_back},
    });
    EXPECT_EQ(s.run(sc.input).out, sc.output) << c.answer30 << "/" << c.answer31;
    EXPECT_EQ(s.file("tzon.zon"), c.file) << c.answer30 << "/" << c.answer31;
  }
}

TEST(SimWalk, ChangesAreOfferedForSavingAtQuit) {
  for (const std::string answer : {"", "no"}) {
    Session s;
    Script sc = script({{"doorstate s locked", "DoorState set\n"}}, answer);
    EXPECT_EQ(s.run(sc.input).out, sc.output) << answer;
    EXPECT_EQ(s.file("tzon.zon"), answer == "no" ? fixture_file("tzon.zon")
                                                 : zone_file(kGuard + kSword + "D 0 3001 2 2\n"))
        << answer;
  }
}

// Room 3050 lies in zone 40, which the zone file lacks: no zone is active there.
TEST(SimWalk, RoomWithoutAZone) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::optional<std::string> save_answer;  // at quit
    std::string file;
  };
  const Step to3050 = {"goto 3050", kLook3050};
  const Case cases[] = {
      {"what needs an active zone finds nothing or does nothing",
       {to3050,
        {"purge mob 3001", "*** No active zone.\n"},
        {"purge obj 3001", "*** No active zone.\n"},
        {"purge all", ""},
        {"look at priest", kNotFound},
        {"give 3001 priest", kNotFound},
        {"put 3001 chest", kNotFound},
        {"look w", "You see nothing special.\n"},
        {"west", startup_look()}},
       std::nullopt,
       fixture_file("tzon.zon")},
      {"loading creates the zone; saved at quit",
       {to3050, {"load mob 3001\n", kCreate40 + "Mobile loaded\n"}},
       "",
       zone_file(kZone30Lines, "", zone40("M 0 3001 99 3050\n"))},
      {"the created zone stays, its load unsaved at quit",
       {to3050, {"load mob 3001\n", kCreate40 + "Mobile loaded\n"}},
       "no",
       zone_file(kZone30Lines, "", zone40())},
      {"creation declined",
       {to3050, {"load obj 3001\nno", kCreate40 + "Not Done.\nNo Item loaded (No valid zone)\n"}},
       std::nullopt,
       fixture_file("tzon.zon")},
      {"doorstate creates the zone as load does",
       {to3050, {"doorstate w open\n", kCreate40 + "DoorState set\n"}},
       "",
       zone_file(kZone30Lines, "", zone40())},
      {"doorstate with the creation declined",
       {to3050,
        {"doorstate w open\nno", kCreate40 + "Not Done.\nNo DoorState set (No valid zone)\n"},
        {"look w", "You see nothing special.\n"}},
       std::nullopt,
       fixture_file("tzon.zon")},
      {"the created zone is active: no second question, saved on leaving",
       {to3050,
        {"load mob 3001\n", kCreate40 + "Mobile loaded\n"},
        {"load obj bread", "Item loaded\n"},
        {"purge all", ""},
        {"load obj 3002", "Item loaded\n"},
        {"look", kLook3050 + "A loaf of bread lies here.\n"},
        {"west\n", kSaveZone + startup_look()}},
       std::nullopt,
       zone_file(kZone30Lines, "", zone40("O 0 3002 99 3050\n"))},
  };
  for (const Case& c : cases) {
    Session s;
    Script sc = script(c.steps, c.save_answer);
    EXPECT_EQ(s.run(sc.input).out, sc.output) << c.name;
    EXPECT_EQ(s.file("tzon.zon"), c.file) << c.name;
  }
}

// The room is moved into zone 31 while no zone is active: the load finds that
// zone already in the file and places the mobile there.
TEST(SimWalk, LoadingWithoutAnActiveZoneIntoAZoneThatExists) {
  Session s;
  RunResult r = s.run("goto 3050\nredit 3050\n4\n31\n0\n\nload mob 3001\nquit\ny\n\n");
  const std::string tail = std::string("> ") + kNoValidZone +
                           "Given Zone-Number is already used! Clone canceled.\nMobile loaded\n\n"
                           "> Are you sure (yes/NO)? \n" +
                           kSaveZone;
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_EQ(s.file("tzon.zon"), zone_file(kZone30Lines, "M 0 3001 99 3050\n"));
}

TEST(SimWalk, ExitToARoomMissingFromTheRoomFile) {
  std::string rooms = fixture_file("twld.wld");
  const std::string hut_exit = "D3\n~\n~\n0 -1 3001\nS\n#3100";
  rooms.replace(rooms.find(hut_exit), hut_exit.size(),
                "D3\n~\n~\n0 -1 3001\nD4\n~\n~\n0 -1 3999\nS\n#3100");
  Session s(Overlay{{"twld.wld", rooms}});
  Script sc = script({{"goto 3050", kLook3050},
                      {"up", kNotFound},
                      {"exits",
                       "Exits:\nNorth: None\nEast : None\nSouth: None\nWest : [3001]\n"
                       "Up   : [3999]\nDown : None\n"},
                      {"look", kLook3050}});
  EXPECT_EQ(s.run(sc.input).out, sc.output);
}

// The zone the simulator creates for room 3050 (zone field 40) takes a top
// room that leaves every room in the zone the game counts it in: the
// previous zone's top, below the lowest room when it comes first, and the
// rooms above the previous top when it comes last (they belong to no zone).
TEST(SimWalk, ACreatedZoneMovesNoRoomIntoAnotherZone) {
  const std::string z30 = "#30\nTesting Grounds~\n3099 15 2\nS\n";
  const std::string z50 = "#50\nFar Away~\n3199 10 1\nS\n";
  const std::string end = "#99\n$~\n";
  auto zone40_with_top = [](const char* top) {
    return "#40\nDummy-Zone~\n" + std::string(top) + " 0 0\nM 0 3001 99 3050\nS\n";
  };
  struct Case {
    const char* name;
    std::string before, after;
  };
  const Case cases[] = {
      {"between two zones", z30 + z50 + end, z30 + zone40_with_top("3099") + z50 + end},
      {"first", z50 + end, zone40_with_top("3000") + z50 + end},
      {"last, with rooms above the previous top", z30 + end, z30 + zone40_with_top("3100") + end},
  };
  for (const Case& c : cases) {
    Session s(Overlay{{"tzon.zon", c.before}});
    const RunResult r = s.run("goto 3050\nload mob 3001\n\nquit\ny\n\n");
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_NE(r.out.find(kCreateZone40), std::string::npos) << c.name;
    EXPECT_EQ(s.file("tzon.zon"), c.after) << c.name;
  }
}

}  // namespace

}  // namespace sim_walk_test
