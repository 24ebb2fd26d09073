// The simulator shows what the game holds after its boot-time reset of the
// whole world, and says on standard error where the game does otherwise
// than the builder's command would have it.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim_fixture.h"

namespace game_view_test {

namespace {

const std::string kRoom3001 =
    "The Temple Square [3001]\nYou stand in a wide square before the old temple.\n\r";
const std::string kDoorSouth = "You see nothing special.\nDoor (door oak) Key [3021] is ";

// The line of zone 31's n-th command, after zone 30's lines, which start on
// line 4 of the zone file.
int zone31_line(const std::string& zone30, int n) {
  return 7 + static_cast<int>(std::count(zone30.begin(), zone30.end(), '\n')) + n;
}

struct ViewCase {
  const char* rule;
  std::string zone30, zone31;
  std::vector<Step> steps;
  std::string start;  // the start room's look, before the first prompt
  std::string notes;  // what standard error tells of the game
  bool changed;       // the zone holds changes at quit
};

TEST(GameView, TheSimulatorShowsTheGamesWorld) {
  const std::string guard_twice = "M 0 3000 9 3001\n";
  const ViewCase cases[] = {
      {"another zone's D line that runs later decides the door",
       kZone30Lines,
       "D 0 3001 2 2\n",
       {{"look s", kDoorSouth + "locked.\n"},
        {"doorstate s closed", "DoorState set\n"},
        {"look s", kDoorSouth + "locked.\n"}},
       startup_look(),
       "orvocli: the game has this door locked: zone 31, line " +
           std::to_string(zone31_line(kZone30Lines, 1)) + " sets it last at boot\n",
       true},
      {"max-exist counts the whole world: zone 31 loads no second guard",
       kZone30Lines,
       "M 0 3000 1 3100\n",
       {{"goto 3100", kLook3100}},
       startup_look(),
       "orvocli: zone 31, line " + std::to_string(zone31_line(kZone30Lines, 1)) +
           ": the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n",
       false},
      {"a load onto an item of its number loads nothing, and the note says why",
       kZone30Lines,
       "",
       {{"load obj 3020", "Item loaded\n"}, {"look", startup_look()}},
       startup_look(),
       "orvocli: zone 30, line 9: the game loads no second 3020 here (one lies here already)\n",
       true},
      {"an if-flag after a line that loaded nothing skips its line",
       "M 0 3000 1 3001\nM 0 3000 1 3002\nG 1 3012 99\n",
       "",
       {{"look at guard", "The Mobile has equipted:\nYou peek into the inventory:\n"},
        {"north", kLook3002}},
       kRoom3001 + kGuardLook,
       "orvocli: zone 30, line 5: the game loads no further mobile 3000 (1 exist, its max-exist "
       "is 1)\n"
       "orvocli: zone 30, line 6: the game skips it: its if-flag follows line 5, which did "
       "nothing\n",
       false},
      {"a put into an item a mobile carries is no put into a missing item",
       "M 0 3000 1 3001\nG 1 3005 99\nP 1 3002 99 3005\n",
       "",
       {{"look at guard",
         "The Mobile has equipted:\nYou peek into the inventory:\na wooden chest\n"}},
       kRoom3001 + kGuardLook,
       "",
       false},
      // The lines are counted in the zone file as a save would now write it.
      {"a purge leaves what another zone loads, and the note says so",
       kGuard,
       guard_twice,
       {{"purge mob 3000", "Mobile purged.\n"}, {"look", kRoom3001 + kGuardLook}},
       kRoom3001 + kGuardLook + kGuardLook,
       "orvocli: the game still has mobile 3000 here: zone 31, line " +
           std::to_string(zone31_line("", 1)) + " loads it\n",
       true},
      {"a room is in the zone whose range holds its number, whatever its zone field says",
       kZone30Lines,
       "",
       {{"goto 3050", kLook3050}, {"goto 3001", startup_look()}, {"goto 3050", kLook3050}},
       startup_look(),
       "orvocli: room 3050 names zone 40, but its number lies in zone 30's range, which is the "
       "game's zone for it\n",
       false},
  };
  for (const ViewCase& c : cases) {
    Session s(Overlay{{"tzon.zon", zone_file(c.zone30, c.zone31)}});
    Script sc = script(c.steps, c.changed ? std::optional<std::string>("no") : std::nullopt,
                       startup_showing(c.start));
    const RunResult r = s.run(sc.input);
    EXPECT_EQ(r.out, sc.output) << c.rule;
    // Entering the start zone tells of the fixture's missing items first.
    std::string notes = r.notes;
    for (const char* missing : {"3011", "3021"}) {
      const std::string note =
          std::string(": the game crashes at boot: item ") + missing + " does not exist\n";
      for (size_t at; (at = notes.find(note)) != std::string::npos;)
        notes.erase(notes.rfind("orvocli:", at), at - notes.rfind("orvocli:", at) + note.size());
    }
    EXPECT_EQ(notes, c.notes) << c.rule;
  }
}

// The view keeps the state of the rooms near the one shown: a room far from
// the start, in a zone of its own, still shows what the whole world's reset
// puts there, and its zone's lines are counted with every zone before it.
TEST(GameView, ARoomFarFromTheStartShowsTheGamesWorldToo) {
  std::string rooms = fixture_file("twld.wld");
  rooms.insert(rooms.find("#9999\n"), "#3700\nA Far Hut~\nA hut far away.\n~\n37 0 0\nS\n");
  const std::string zone37 =
      "#37\nThe Far Fields~\n3799 10 1\nM 0 3000 5 3700\nM 0 3000 2 3700\nS\n";
  Session s(Overlay{{"twld.wld", rooms}, {"tzon.zon", zone_file(kGuard, "", zone37)}});
  const RunResult r = s.run("goto 3700\ngoto 3001\ngoto 3700\nquit\ny\n");
  const std::string far = "A Far Hut [3700]\nA hut far away.\n";
  const size_t first = r.out.find(far), back = r.out.find("The Temple Square [3001]", first),
               again = r.out.find(far, back);
  ASSERT_NE(again, std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(first + far.size(), r.out.find("> ", first) - first - far.size()),
            std::string("\r") + kGuardLook + "\n")
      << "the guard zone 37 loads, one only";
  EXPECT_EQ(r.out.substr(again + far.size(), r.out.find("> ", again) - again - far.size()),
            std::string("\r") + kGuardLook + "\n");
  // Zone 30's header, its lines and S; zone 31's four lines; zone 37's
  // header and its first M before the one that loads nothing.
  const int line = 3 + static_cast<int>(std::count(kGuard.begin(), kGuard.end(), '\n')) + 1 + 4 + 5;
  EXPECT_NE(r.notes.find("orvocli: zone 37, line " + std::to_string(line) +
                         ": the game loads no further mobile 3000 (2 exist, its max-exist is 2)\n"),
            std::string::npos)
      << r.notes;
}

// A change near the start tells what it does to a zone far from it, whose
// lines the view had no need to run before.
TEST(GameView, AChangeTellsWhatItDoesToAFarZone) {
  std::string rooms = fixture_file("twld.wld");
  rooms.insert(rooms.find("#9999\n"), "#3700\nA Far Hut~\nA hut far away.\n~\n37 0 0\nS\n");
  const std::string zone37 = "#37\nThe Far Fields~\n3799 10 1\nM 0 3000 2 3700\nS\n";
  Session s(Overlay{{"twld.wld", rooms}, {"tzon.zon", zone_file(kGuard, "", zone37)}});
  const RunResult r = s.run("load mob 3000\nquit\ny\nno\n");
  // Zone 37's M stands after zone 30's lines, the loaded guard's among them,
  // and zone 31's.
  const int line =
      3 + static_cast<int>(std::count(kGuard.begin(), kGuard.end(), '\n')) + 1 + 1 + 4 + 4;
  EXPECT_NE(r.notes.find("orvocli: zone 37, line " + std::to_string(line) +
                         ": the game loads no further mobile 3000 (2 exist, its max-exist is 2)\n"),
            std::string::npos)
      << r.notes;
}

// A save writes the zone as it stands, which an undo may have taken back
// from what the view last showed: the lines after it are counted in the file
// the save wrote.
TEST(GameView, AfterAnUndoAndASaveTheLinesAreCountedInTheFileWritten) {
  Session s(Overlay{{"tzon.zon", zone_file(kGuard, "M 0 3000 1 3100\n")}});
  const RunResult r = s.run("load obj 3020\nload obj 3005\nundo\ngoto 3100\ny\nquit\ny\n");
  // Zone 30 keeps one line more: the first item's.
  const int line = zone31_line(kGuard + "O 0 3020 99 3001\n", 1);
  EXPECT_NE(r.notes.find("orvocli: zone 31, line " + std::to_string(line) +
                         ": the game loads no further mobile 3000 (1 exist, its max-exist is 1)\n"),
            std::string::npos)
      << r.notes << r.saved;
}

// A later zone that names no room near the one shown can still put into an
// item there: the game puts into the newest item of the container's number,
// wherever it lies.
TEST(GameView, ALaterZonesPutGoesIntoTheNewestContainerWhereverItLies) {
  const std::string chest = "O 0 3005 9 3001\n";
  const struct {
    const char* rule;
    std::string zone31;
    std::string contents;
  } cases[] = {
      {"into the chest in the room shown", "P 0 3002 99 3005\n", "a loaf of bread\n"},
      {"into a newer chest loaded nowhere", "O 0 3005 9 -1\nP 0 3002 99 3005\n", ""},
      {"a put into a number the room does not hold", "O 0 3006 9 -1\nP 0 3002 99 3006\n", ""},
  };
  for (const auto& c : cases) {
    Session s(Overlay{{"tzon.zon", zone_file(chest, c.zone31)}});
    const RunResult r = s.run("look in chest\nquit\ny\n");
    EXPECT_NE(r.out.find("> The Item contains:\n" + c.contents + "\n> "), std::string::npos)
        << c.rule << "\n"
        << r.out;
  }
}

TEST(GameView, AWornItemsFlagsAreReadAsTheSessionReadsTheRecords) {
  // The guard wears scroll 3010; the game drops an item whose flags forbid
  // it to the guard's alignment. However the records are written, the flags
  // and the alignment decide.
  const std::string head =
      "#3010\nscroll parchment~\na parchment scroll~\nA parchment scroll lies rolled up "
      "here.~\nThe ink is still fresh.\n~\n";
  const std::string good = "2 0 500 S\n", evil = "2 0\n-500 S\n";
  const std::string drops = "the game drops item 3010 to the floor: mobile 3000 is ";
  const struct {
    const char* form;
    std::string item, alignment;
    std::string note;  // after `drops`, or "" when the guard wears it
  } cases[] = {
      {"anti-good on a good guard", head + "2 512 1\n12 1 7 -1\n1 50 5\n", good, "good"},
      {"anti-evil on a good guard", head + "2 1024 1\n12 1 7 -1\n1 50 5\n", good, ""},
      {"anti-evil on an evil guard", head + "2 1024 1\n12 1 7 -1\n1 50 5\n", evil, "evil"},
      {"the flags on a line of their own", head + "2\n   512\n1 12 1 7 -1 1 50 5\n", good, "good"},
      {"parts after the last one the reader takes",
       head + "2 512 1\n12 1 7 -1\n1 50 5\nA\n1 1\nA\n2 2\nA\n3 3\n", good, "good"},
      {"an apply without its modifier", head + "2 512 1\n12 1 7 -1\n1 50 5\nA\n1\n", good, "good"},
      {"a description without its ~", head + "2 512 1\n12 1 7 -1\n1 50 5\nE\nink~\nFresh.\n", good,
       "good"},
  };
  for (const auto& c : cases) {
    std::string items = fixture_file("tobj.obj"), mobiles = fixture_file("tmob.mob");
    const size_t at = items.find("#3010\n");
    items.replace(at, items.find("#3012\n") - at, c.item);
    mobiles.replace(mobiles.find(good), good.size(), c.alignment);
    Session s(
        Overlay{{"tobj.obj", items}, {"tmob.mob", mobiles}, {"tzon.zon", zone_file(kGuard, "")}});
    const RunResult r = s.run("quit\ny\n");
    const size_t told = r.notes.find(drops);
    if (c.note.empty())
      EXPECT_EQ(told, std::string::npos) << c.form << "\n" << r.notes;
    else
      EXPECT_EQ(r.notes.substr(told == std::string::npos ? 0 : told + drops.size(), 4), c.note)
          << c.form << "\n"
          << r.notes;
  }
}

}  // namespace

}  // namespace game_view_test
