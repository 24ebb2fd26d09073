// A zone save changes only what the builder changed, at its place, in a zone
// whose lines are not in the order the tool would write them: rooms
// interleaved, comments, lines whose if-flag asks for the line before, two D
// lines for one door, a P into an item a mobile carries (kept unattached).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_fixture.h"

namespace zone_diff_test {

namespace {

const std::string kGuardLines = "M 0 3000 1 3001   the guard\nE 1 3010 99 16\n";
const std::string kSkin = "O 0 3012 1 3002   a skin on the avenue\n";
// The priest loads only when the skin did; the P line puts into the chest he
// carries, which the model cannot attach.
const std::string kPriest =
    "* the priest, with the skin\nM 1 3001 1 3002   the priest\nG 1 3005 99\n";
const std::string kCarriedPut = "P 1 3002 99 3005  the bread in the chest he carries\n";
const std::string kSwordLines = "O 0 3020 1 3001   the short sword\nP 1 3001 99 3020\n";
const std::string kDoorClosed = "D 1 3001 2 1      the vault door, closed\n";
const std::string kVault = "* the vault\nO 0 3002 1 3003\n";
const std::string kDoorLocked = "D 0 3001 2 2      locked after all\n";
const std::string kLines = "* the square and the avenue\n" + kGuardLines + kSkin + kPriest +
                           kCarriedPut + kSwordLines + kDoorClosed + kVault + kDoorLocked +
                           "* end of the grounds\n";

// Zone 30 of the fixture world with a D line of the builder's own.
const std::string kOneDoor = kGuard + kSword + "D 1 3001 2 01     the vault door\n";

struct DiffCase {
  const char* name;
  std::vector<std::string> commands;
  std::string zone30;          // zone 30's lines after the save at quit
  std::string lines = kLines;  // zone 30's lines before
  std::string err = "";        // what the session says on standard error
};

// Runs the commands on zone 30 holding `c.lines`, saves at quit and checks
// the zone file.
void check(const DiffCase& c) {
  Session s(Overlay{{"tzon.zon", zone_file(c.lines)}});
  std::string input;
  for (const std::string& command : c.commands) input += command + "\n";
  RunResult r = s.run(input + "quit\ny\n\n");
  EXPECT_EQ(r.status, 0) << c.name;
  EXPECT_EQ(r.err, c.err) << c.name;
  EXPECT_EQ(s.file("tzon.zon"), zone_file(c.zone30)) << c.name;
}

TEST(ZoneDiff, OneChangeAddsOrRemovesOnlyItsLines) {
  const DiffCase cases[] = {
      {"load mob: after the room's last mobile",
       {"load mob 3010"},
       replaced(kLines, kGuardLines, kGuardLines + "M 0 3010 99 3001\n")},
      {"load mob in a room without mobiles: before its first item",
       {"goto 3003", "load mob 3002"},
       replaced(kLines, kVault, "* the vault\nM 0 3002 99 3003\nO 0 3002 1 3003\n")},
      {"load mob after the priest: past the P line whose if-flag asks for the line before",
       {"north", "load mob 3002"},
       replaced(kLines, kCarriedPut, kCarriedPut + "M 0 3002 99 3002\n")},
      {"load obj: after the room's last item, past the D line whose if-flag asks for it",
       {"load obj 3001"},
       replaced(kLines, kDoorClosed, kDoorClosed + "O 0 3001 99 3001\n")},
      {"load obj after the skin: past the comment and the three lines with if-flags",
       {"north", "load obj 3001"},
       replaced(kLines, kCarriedPut, kCarriedPut + "O 0 3001 99 3002\n")},
      {"load obj in a room left without lines: right before the zone's S line",
       {"goto 3003", "purge all", "load obj 3001"},
       replaced(kLines, kVault, "* the vault\n") + "O 0 3001 99 3003\n"},
      {"give: after the mobile's last E or G line",
       {"give bread guard"},
       replaced(kLines, kGuardLines, kGuardLines + "G 1 3002 99\n")},
      {"give a second chest to the priest: past the P into his first one",
       {"north", "give 3005 priest"},
       replaced(kLines, kCarriedPut, kCarriedPut + "G 1 3005 99\n")},
      {"wear: after the mobile's last E or G line",
       {"wear 3001 guard fin"},
       replaced(kLines, kGuardLines, kGuardLines + "E 1 3001 99 1\n")},
      {"put: after the item's last P line, past the D line whose if-flag asks for it",
       {"put bread sword"},
       replaced(kLines, kDoorClosed, kDoorClosed + "P 1 3002 99 3020\n")},
      {"purge mob: its M and E lines go, the comment before them stays",
       {"purge mob 3000"},
       replaced(kLines, kGuardLines, "")},
      {"purge mob: the P line the model could not attach stays",
       {"north", "purge mob 3001"},
       replaced(kLines, kPriest, "* the priest, with the skin\n")},
      {"purge obj: its O and P lines go", {"purge obj 3020"}, replaced(kLines, kSwordLines, "")},
      {"purge all: the room's mobiles and items go, its D lines stay",
       {"purge all"},
       replaced(replaced(kLines, kGuardLines, ""), kSwordLines, "")},
      {"doorstate with two D lines: both take the state, each at its place",
       {"doorstate s closed"},
       replaced(kLines, kDoorLocked, "D 0 3001 2 1      locked after all\n")},
      {"doorstate at the state the door has: the first line takes it too",
       {"doorstate s locked"},
       replaced(kLines, kDoorClosed, "D 1 3001 2 2      the vault door, closed\n")},
      {"doorstate open: the door's lines go",
       {"doorstate s open"},
       replaced(replaced(kLines, kDoorClosed, ""), kDoorLocked, "")},
      {"doorstate open where a line was read with state 0: that one as read, the other at 0",
       {"doorstate s open"},
       kGuard + kSword + "D 0 3001 2 0      open at first\nD 1 3001 2 0  then closed\n",
       kGuard + kSword + "D 0 3001 2 0      open at first\nD 1 3001 2 1  then closed\n"},
      {"doorstate without a D line: a new one after the room's last line",
       {"goto 3003", "doorstate n locked"},
       replaced(kLines, kVault, kVault + "D 0 3003 0 2\n")},
  };
  for (const DiffCase& c : cases) check(c);
}

// A visit whose changes cancel out writes the zone as it was read.
TEST(ZoneDiff, ChangesThatCancelOutLeaveTheZoneAsRead) {
  const DiffCase cases[] = {
      {"load mob, purge mob", {"load mob 3010", "purge mob 3010"}, kLines},
      {"load obj, purge obj: the loaded one goes, not the skin the file placed first",
       {"north", "load obj 3012", "purge obj 3012"},
       kLines},
      {"load obj, put into it, purge obj",
       {"load obj 3005", "put bread chest", "purge obj 3005"},
       kLines},
      {"doorstate without a D line, then open",
       {"goto 3003", "doorstate n locked", "doorstate n open"},
       kLines},
      {"doorstate to another state and back: the line as read, its 01 too",
       {"doorstate s locked", "doorstate s closed"},
       kOneDoor,
       kOneDoor},
      {"doorstate open and back", {"doorstate s open", "doorstate s closed"}, kOneDoor, kOneDoor},
      // The guard the file placed wears his scroll: the purge takes him, as
      // it takes the first guard, and the loaded one stays.
      {"load a mobile whose twin holds something, purge it",
       {"load mob 3000", "purge mob 3000"},
       replaced(kLines, kGuardLines, "M 0 3000 99 3001\n")},
  };
  for (const DiffCase& c : cases) check(c);
}

// Where the first place would change what a line of the file does, the new
// line goes on to the next place that does not.
TEST(ZoneDiff, NewLinesNeverChangeWhatAFileLineDoes) {
  const DiffCase cases[] = {
      {"an M before a G of another room's mobile would take it",
       {"north", "load mob 3001"},
       "M 0 3000 1 3001\nO 0 3020 1 3002\nG 0 3002 99\nM 0 3001 99 3002\n",
       "M 0 3000 1 3001\nO 0 3020 1 3002\nG 0 3002 99\n"},
      {"a second chest before a P into the first would take its content",
       {"load obj 3005"},
       "O 0 3005 1 3001\nO 0 3001 1 3001\nP 0 3002 99 3005\nO 0 3005 99 3001\n",
       "O 0 3005 1 3001\nO 0 3001 1 3001\nP 0 3002 99 3005\n"},
      {"a G never passes an M line: at its first place, with a word on standard error",
       {"give bread guard"},
       "M 0 3000 1 3001\nG 1 3002 99\nM 1 3001 1 3001  with the guard\n",
       "M 0 3000 1 3001\nM 1 3001 1 3001  with the guard\n",
       "orvocli: zone 30: the new line \"G 1 3002 99\" comes before \"M 1 3001 1 3001  with "
       "the guard\", whose if-flag then asks for it.\n"},
      {"a P never passes a load of its container's number",
       {"put bread sword"},
       "O 0 3020 1 3001\nP 1 3002 99 3020\nO 1 3020 1 3001  a second one\n",
       "O 0 3020 1 3001\nO 1 3020 1 3001  a second one\n",
       "orvocli: zone 30: the new line \"P 1 3002 99 3020\" comes before \"O 1 3020 1 3001  a "
       "second one\", whose if-flag then asks for it.\n"},
  };
  for (const DiffCase& c : cases) check(c);
}

// A zone in the order the tool writes comes back as the tool always wrote
// it: lines of a new mobile E before G, new rooms after the others.
TEST(ZoneDiff, AZoneInTheWritersOrderComesBackAsBefore) {
  check({"load, give, wear and put, then a new room",
         {"load mob 3010", "give bread 2.guard", "wear 3001 2.guard fin", "load obj 3020",
          "put bread 2.sword", "north", "load mob 3002"},
         kGuard + "M 0 3010 99 3001\nE 1 3001 99 1\nG 1 3002 99\n" + kSword +
             "O 0 3020 99 3001\nP 1 3002 99 3020\n" + kSouthDoor + "M 0 3002 99 3002\n",
         kZone30Lines});
}

}  // namespace

}  // namespace zone_diff_test
