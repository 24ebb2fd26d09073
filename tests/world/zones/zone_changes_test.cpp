// What the active zone holds unsaved, seen as the save would write it,
// taken back one change at a time, and a zone's lines as the file has them.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace zone_changes_test {

namespace {

const std::string kBreadLoaded = "Item loaded\n";
const std::string kRoom3001 =
    "The Temple Square [3001]\nYou stand in a wide square before the old temple.\n\r";

// Changes taken back in reverse order, to the zone as read: the quit then
// offers nothing for saving and the file stays as it was.
TEST(ZoneChanges, UndoTakesBackEachChangeDownToTheZoneAsRead) {
  Session s;
  Script sc = script({
      {"undo", "Nothing to undo.\n"},
      {"load obj bread", kBreadLoaded},
      {"load mob 3001", "Mobile loaded\n"},
      {"give 3005 priest", ""},
      {"doorstate s locked", "DoorState set\n"},
      {"purge obj 3020", "Item purged.\n"},
      {"look at priest",
       "The Mobile has equipted:\nYou peek into the inventory:\na wooden chest\n"},
      {"undo", "Undone: purge obj 3020\n"},
      {"look", kRoom3001 + kGuardLook + "An old priest prays here." + kSwordLook +
                   "A loaf of bread lies here.\n"},
      {"undo", "Undone: doorstate s locked\n"},
      {"undo", "Undone: give 3005 priest\n"},
      {"look at priest", "The Mobile has equipted:\nYou peek into the inventory:\n"},
      {"undo", "Undone: load mob 3001\n"},
      {"undo", "Undone: load obj bread\n"},
      {"undo", "Nothing to undo.\n"},
      {"undo now", "*** Syntax: UNDO\n"},
  });
  const RunResult r = s.run(sc.input);
  EXPECT_EQ(r.out, sc.output);
  EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon"));
}

// What undo keeps belongs to the zone it was made in: saving the zone on
// leaving it forgets it, and the undo left over changes nothing.
TEST(ZoneChanges, LeavingTheZoneForgetsWhatUndoKept) {
  Session s;
  Script sc = script({
      {"load obj bread", kBreadLoaded},
      {"east\n", std::string(kSaveZone) + kLook3100},
      {"undo", "Nothing to undo.\n"},
  });
  EXPECT_EQ(s.run(sc.input).out, sc.output);
  EXPECT_EQ(s.file("tzon.zon"), zone_file(kGuard + kSword + "O 0 3002 99 3001\n" + kSouthDoor));
}

// diff shows exactly what the save at quit then writes.
TEST(ZoneChanges, DiffShowsWhatASaveWouldWrite) {
  Session s;
  const std::string diff =
      "--- a/tzon.zon\n+++ b/tzon.zon\n"
      "@@ -6,7 +6,8 @@\n"
      " G 1 3011 99\n O 0 3020 1 3001\n P 1 3021 99 3020\n-D 0 3001 2 1\n"
      "+O 0 3002 99 3001\n+D 0 3001 2 2\n S\n #31\n The Annex~\n";
  Script sc = script({{"diff", ""},
                      {"load obj bread", kBreadLoaded},
                      {"doorstate s locked", "DoorState set\n"},
                      {"diff", diff},
                      {"diff x", "*** Syntax: DIFF\n"}},
                     "");
  EXPECT_EQ(s.run(sc.input).out, sc.output);
  EXPECT_EQ(s.file("tzon.zon"), zone_file(kGuard + kSword + "O 0 3002 99 3001\nD 0 3001 2 2\n"));
}

TEST(ZoneChanges, ZcmdsListsAZonesLinesWithTheirNumbers) {
  Session s;
  Script sc = script({
      {"zcmds",
       "    4  M 0 3000 5 3001\n    5  E 1 3010 99 16\n    6  G 1 3011 99\n"
       "    7  O 0 3020 1 3001\n    8  P 1 3021 99 3020\n    9  D 0 3001 2 1\n   10  S\n"},
      {"zcmds 31", "   14  S\n"},
      {"zcmds 77", "*** Nothing found, matching the parameter!\n"},
      {"zcmds x", "*** Syntax: ZCMDS [ZoneNr]\n"},
  });
  EXPECT_EQ(s.run(sc.input).out, sc.output);
}

// A confirmed save says on standard error what it wrote; for a zone, how
// many lines it added and removed. A declined one says nothing.
TEST(ZoneChanges, AConfirmedSaveSaysWhatItWrote) {
  const struct {
    const char* input;
    const char* saved;
  } cases[] = {
      {"load obj bread\nquit\ny\n\n", "orvocli: saved zone 30 to tzon.zon, 1 line added\n"},
      {"doorstate s locked\nquit\ny\n\n",
       "orvocli: saved zone 30 to tzon.zon, 1 line added, 1 line removed\n"},
      {"purge obj 3020\nquit\ny\n\n", "orvocli: saved zone 30 to tzon.zon, 2 lines removed\n"},
      {"load obj bread\nquit\ny\nno\n", ""},
      {"redit 3001\n2\nThe Square\n0\n\nquit\ny\n", "orvocli: saved room 3001 to twld.wld\n"},
      {"icreate 3099\n\nipurge 3099\ny\nquit\ny\n",
       "orvocli: saved new item 3099 to tobj.obj\norvocli: deleted item 3099 from tobj.obj\n"},
  };
  for (const auto& c : cases) {
    Session s;
    const RunResult r = s.run(c.input);
    EXPECT_EQ(r.status, 0) << c.input;
    EXPECT_EQ(r.saved, c.saved) << c.input;
  }
}

}  // namespace

}  // namespace zone_changes_test
