// Sessions on a zone as a builder wrote it: long commented lines, odd
// if-flags and max-exists, R and comment lines. What the tool read comes back
// as it was read; a change shows only where it is.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace zone_keeps_test {

namespace {

// Zone 30 in the order the tool writes, with what a builder adds to it.
const std::string kGuardLines =
    "M 1 3000 1 3001   the sturdy guard, one only, who watches the square from dawn to dusk\n"
    "E 0 3010 3 16     his parchment scroll, wielded as if it were a sword: an old joke\n"
    "G 2 3002 500      bread; Sourdough, from the MASTER baker of the east gate (ODY)\n";
const std::string kSwordLines =
    "O 1 3020 7 3001   a short sword on the cobbles, Rusty and notched by many battles\n"
    "P 0 3001 12 3020  the long sword inside it: Strangely enough, it fits\n";
const std::string kDoorLine = "D 1 3001 2 1      the oak door of the vault stays closed\n";
const std::string kBuilt = "* Temple Square: the guard and what he holds\n" + kGuardLines +
                           "R 0 3001 3020\n" + kSwordLines + kDoorLine +
                           "* North Avenue\n"
                           "M 0 3001 2 3002   the old priest\n"
                           "G 1 3012 3\n"
                           "* end of the grounds\n";
const std::string kBuiltFile = zone_file(kBuilt);
// The R line is reported as the start room's zone is read.
const std::string kStart = startup_showing("*** R-command ignored.\n" + startup_look());

struct KeepCase {
  const char* name;
  std::vector<Step> steps;
  std::string zone30;  // zone 30's lines after the save at quit
};

TEST(ZoneKeeps, OneChangeShowsOnlyWhereItIs) {
  const KeepCase cases[] = {
      {"a door set to the state it has", {{"doorstate s closed", "DoorState set\n"}}, kBuilt},
      {"load a mobile: its M line follows the last mobile of the room",
       {{"load mob 3010 3", "Mobile loaded\n"}},
       replaced(kBuilt, "R 0 3001 3020\n", "M 0 3010 3 3001\nR 0 3001 3020\n")},
      {"load an item: its O line follows the last item of the room, and the D line after "
       "it, whose if-flag would otherwise ask for the new line",
       {{"load obj bread", "Item loaded\n"}},
       replaced(kBuilt, kDoorLine, kDoorLine + "O 0 3002 99 3001\n")},
      {"give: a G line after the mobile's last",
       {{"give bread guard", ""}},
       replaced(kBuilt, kGuardLines, kGuardLines + "G 1 3002 99\n")},
      {"purge a mobile: its M, E and G lines go, the comment before them stays",
       {{"purge mob 3000", "Mobile purged.\n"}},
       replaced(kBuilt, kGuardLines, "")},
      {"purge an item: its O and P lines go, the R line before them stays",
       {{"purge obj 3020", "Item purged.\n"}},
       replaced(kBuilt, kSwordLines, "")},
      {"purge all: the room's mobiles and items go, its kept lines and door stay",
       {{"purge all", ""}},
       replaced(replaced(kBuilt, kGuardLines, ""), kSwordLines, "")},
      {"a door set to another state: its line takes the state, if-flag and comment kept",
       {{"doorstate s locked", "DoorState set\n"}},
       replaced(kBuilt, kDoorLine, "D 1 3001 2 2      the oak door of the vault stays closed\n")},
      {"a door set to another state and back: its line comes back as read",
       {{"doorstate s locked", "DoorState set\n"}, {"doorstate s closed", "DoorState set\n"}},
       kBuilt},
      {"a door opened: its line goes",
       {{"doorstate s open", "DoorState set\n"}},
       replaced(kBuilt, kDoorLine, "")},
  };
  for (const KeepCase& c : cases) {
    Session s(Overlay{{"tzon.zon", kBuiltFile}});
    Script sc = script(c.steps, "", kStart);
    EXPECT_EQ(s.run(sc.input).out, sc.output) << c.name;
    EXPECT_EQ(s.file("tzon.zon"), zone_file(c.zone30)) << c.name;
  }
}

// Lines longer than the tool once read in one piece: what follows the numbers
// is the command's comment, whatever letter it begins with.
TEST(ZoneKeeps, LongLinesAreOneCommand) {
  auto long_line = [](const std::string& command, const std::string& tail) {
    return command + std::string(49 - command.size(), ' ') + tail;
  };
  for (const std::string tail : {"S", "Sturdy and tall", "ODY) of the gate", "MASTER of arms",
                                 "R 0 3001 2", "G 1 3011 99", "P 1 3021 99 3020"}) {
    const std::string guard = long_line("M 0 3000 1 3001   the sturdy guard,", tail) + "\n" +
                              long_line("E 1 3010 1 6      a scroll worn on the head,", tail) +
                              "\n";
    const std::string zone = zone_file(guard + "O 0 3020 1 3001\n");
    Session s(Overlay{{"tzon.zon", zone}});
    Script sc = script({{"look at guard",
                         "The Mobile has equipted:\nhead : a parchment scroll\n"
                         "You peek into the inventory:\n"},
                        {"give bread guard", ""}},
                       "");
    EXPECT_EQ(s.run(sc.input).out, sc.output) << tail;
    EXPECT_EQ(s.file("tzon.zon"), zone_file(guard + "G 1 3002 99\nO 0 3020 1 3001\n")) << tail;
  }
}

// A later D line for the same door overrides an earlier one at reset, as in
// the tool; both are kept, where they stand.
TEST(ZoneKeeps, TwoDLinesForOneDoorAreBothKept) {
  const std::string doors = "* the vault door\nD 0 3001 2 2\n* closed after all\n" + kSouthDoor;
  Session s(Overlay{{"tzon.zon", zone_file(kGuard + kSword + doors)}});
  Script sc = script({{"give bread guard", ""}}, "");
  RunResult r = s.run(sc.input);
  EXPECT_EQ(r.out, sc.output);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(s.file("tzon.zon"), zone_file(kGuard + "G 1 3002 99\n" + kSword + doors));
}

}  // namespace

}  // namespace zone_keeps_test
