// Sessions of the simulation commands in the start room 3001: their syntax
// messages, how words are resolved in the files and in the room, the views,
// and what each change leaves in the zone file after the save at quit.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace sim_commands_test {

namespace {

// The text stops after the description so that cases can append what stands in the room: mobiles
// first, then items, even when a mobile was loaded after the item. A room emptied by `purge all`
// looks exactly like this.
const std::string kRoom3001 =
    "The Temple Square [3001]\nYou stand in a wide square before the old temple.\n\r";
// Item 3011 is missing from the item file, so the view falls back to its number. Worn items come
// before the inventory heading, which is why a case that gives one more item could append its line
// here, while a case that wears something has to spell out the whole view.
const std::string kGuardView =
    "The Mobile has equipted:\nwield : a parchment scroll\n"
    "You peek into the inventory:\nNonexisting Obj [3011].\n";
// Item 3021 is missing from the item file too. Contents are listed in the order of their P lines,
// so a case that puts something more into the sword appends its line here.
const std::string kSwordView = "The Item contains:\nNonexisting Obj [3021].\n";
// The north exit is marked because it has a text of its own, the one `look north` prints. The door
// to the south is not mentioned, so a door's state has to be checked with `look s`.
const std::string kExits3001 =
    "Exits:\nNorth: [3002] (Description Set)\nEast : [3100]\nSouth: [3003]\n"
    "West : None\nUp   : None\nDown : None\n";
// The stored text brings its own line break; the view adds one.
const std::string kNorthView = "A broad avenue leads north.\n\r\n";
// An exit without a description and a direction with no exit at all look the same: `look West`
// gives this line, where walking west gives kNoExit.
const std::string kNothingSpecial = "You see nothing special.\n";
// The door line follows the exit's own text, here the fallback for a missing description. The
// closed state comes from the fixture's D line, so a case that changes the state writes the line
// out again.
const std::string kSouthView = kNothingSpecial + "Door (door oak) Key [3021] is closed.\n";
// Walking and `doorstate` share this message. For `doorstate` the missing exit is found before the
// state matters: `doorstate d open` fails with it, although opening needs no door.
const std::string kNoExit = "No exit in this direction.\n";
// Closing or locking needs a door, opening does not: on the doorless north exit `doorstate north
// locked` gives this message and `doorstate north open` succeeds.
const std::string kNoDoor = "No door in this direction.\n";

// The first letter of the second word decides: a looks at a mobile, i looks into an item, and a
// direction's letter looks that way, so `look door` looks down. Other words, numbers included, end
// here, but `look at` and `look in` with nothing after them print an empty answer.
const std::string kLookSyntax =
    "*** SYNTAX: LOOK or LOOK AT <MobNr|[Nr.]Pattern>\n"
    "                    LOOK IN <ObjNr|[Nr].Pattern>\n"
    "                    LOOK <Direction>\n";
// Given for the missing word alone; a number or pattern that matches no room gives kNotFound
// instead.
const std::string kGotoSyntax = "*** Syntax: GOTO <RoomNumber>  or  GOTO <[Nr.]Pattern>\n";
// A bad max-exist is refused before the name is looked up: `load mob nobody 0` gives this text,
// `load mob nobody 5` gives kNotFound. A kind without a name, as in `load mob`, prints nothing.
const std::string kLoadSyntax =
    "*** Syntax: LOAD MOB <MobNr|[Nr.]Pattern>\n"
    "            LOAD OBJ <ObjNr|[Nr.]Pattern>\n";
// As with `load`, the kind alone prints nothing. ALL stands for any word beginning with a.
const std::string kPurgeSyntax =
    "*** Syntax: PURGE MOB <MobNr|[Nr.]Pattern>\n"
    "            PURGE OBJ <ObjNr|[Nr.]Pattern>\n"
    "            PURGE ALL\n";
// The item is looked up before the second word is asked for, so `give 3001` gives this text but
// `give nothing` gives kNotFound.
const std::string kGiveSyntax = "*** Syntax: GIVE <ObjNr|[Nr.]Pattern> <MobNr|[Nr.]Pattern>\n";
// The item to put is looked up in the item file, its container among the items placed in the room:
// `put 3001 chest` fails because the chest, though in the file, does not stand here.
const std::string kPutSyntax = "*** Syntax: PUT <ObjNr|[Nr.]Pattern> <ObjNr|[Nr.]Pattern>\n";
// Without a position the item is given, not worn, and is saved as a G line. A position that
// matches no name has a message of its own.
const std::string kWearSyntax =
    "*** Syntax: WEAR <ObjNr|[Nr.]Pattern> <MobNr|[Nr.]Pattern> or\n"
    "            WEAR <ObjNr|[Nr.]Pattern> <MobNr|[Nr.]Pattern> <WearPos>\n";
// Both words must be there before either is checked; then the state is judged first, so `doorstate
// q nonsense` complains of the state and not of the direction.
const std::string kDoorSyntax = "*** SYNTAX: DOORSTATE <Direction> <State>\n";

// The steps of a case run in one session, so a step sees the room and the changes its predecessors
// left.
struct Case {
  const char* name;
  std::vector<Step> steps;
};

// Refused commands and mere views must leave the zone unchanged. A command that succeeds in
// changing something belongs in ChangesReachTheZoneFile, since the scripts here give no answer
// about saving.
TEST(SimCommands, MessagesViewsAndFailuresChangeNothing) {
  const Case cases[] = {
      {"look", {{"look", startup_look()}}},
      {"look at a placed mobile: any word beginning with a, number or counted pattern",
       {{"look at guard", kGuardView},
        {"look around guard", kGuardView},
        {"look a 3000", kGuardView},
        {"look AT 1.guard", kGuardView}}},
      {"look at and look in without their word", {{"look at", ""}, {"look in", ""}}},
      {"look at what is not placed here",
       {{"look at priest", kNotFound},
        {"look at 3001", kNotFound},
        {"look at 2.guard", kNotFound},
        {"look at 0.guard", kNotFound},
        {"look at sword", kNotFound}}},
      {"look in a placed item", {{"look in sword", kSwordView}, {"look inside 3020", kSwordView}}},
      {"look in an item of the file that is not placed here",
       {{"look in 3005", kNotFound}, {"look in chest", kNotFound}, {"look in guard", kNotFound}}},
      {"look in a direction by the first letter",
       {{"look north", kNorthView},
        {"look n", kNorthView},
        {"look nowhere", kNorthView},
        {"look s", kSouthView},
        {"look door", kNothingSpecial},
        {"look West", kNothingSpecial}}},
      {"look with any other word", {{"look x", kLookSyntax}, {"look 5", kLookSyntax}}},
      {"exits", {{"exits", kExits3001}, {"exits now", "*** Syntax: EXITS\n"}}},
      {"directions without an exit", {{"west", kNoExit}, {"up", kNoExit}, {"down", kNoExit}}},
      {"walking within the zone; words after a direction are ignored",
       {{"north with words", kLook3002},
        {"exits",
         "Exits:\nNorth: None\nEast : None\nSouth: [3001]\nWest : None\n"
         "Up   : None\nDown : None\n"},
        {"south", startup_look()},
        {"south", kLook3003},
        {"north", startup_look()}}},
      {"goto by number and counted pattern",
       {{"goto 3003", kLook3003}, {"goto 1.Temple", startup_look()}, {"goto 2.Temple", kLook3003}}},
      {"goto without a word or a room",
       {{"goto", kGotoSyntax},
        {"goto 9999", kNotFound},
        {"goto 3004", kNotFound},
        {"goto 0.Temple", kNotFound},
        {"goto 3.Temple", kNotFound}}},
      {"load without its words or what it names",
       {{"load", kLoadSyntax},
        {"load xyz", kLoadSyntax},
        {"load mob", ""},
        {"load obj", ""},
        {"load mob nobody", kNotFound},
        {"load obj 3999", kNotFound},
        {"load m 0.guard", kNotFound}}},
      {"load with a max-exist that is not a number from 1 to 32767",
       {{"load mob 3001 0", kLoadSyntax},
        {"load mob 3001 32768", kLoadSyntax},
        {"load mob 3001 -5", kLoadSyntax},
        {"load mob 3001 +5", kLoadSyntax},
        {"load obj 3001 5x", kLoadSyntax},
        {"load obj 3001 many", kLoadSyntax},
        {"load obj 3001 5 6", kLoadSyntax},
        {"load mob nobody 0", kLoadSyntax},
        {"load mob nobody 5", kNotFound}}},
      {"purge without its words",
       {{"purge", kPurgeSyntax},
        {"purge xyz", kPurgeSyntax},
        {"purge mob", ""},
        {"purge obj", ""}}},
      {"purge of what is not placed here",
       {{"purge mob 3001", kNotFound},
        {"purge mob nobody", kNotFound},
        // The first sword of the item file is 3001, not the placed 3020.
        {"purge obj sword", kNotFound},
        {"purge obj 3999", kNotFound}}},
      {"purge in a room without a node",
       {{"goto 3002", kLook3002},
        {"purge mob 3000", kNotFound},
        {"purge obj 3020", kNotFound},
        {"purge all", ""}}},
      {"give: the item is resolved before the mobile word is missed",
       {{"give", kGiveSyntax},
        {"give nothing", kNotFound},
        {"give nothing guard", kNotFound},
        {"give 3001", kGiveSyntax},
        {"give 3001 priest", kNotFound},
        {"give 3999 guard", kNotFound}}},
      {"put",
       {{"put", kPutSyntax},
        {"put nothing", kNotFound},
        {"put 3001", kPutSyntax},
        {"put 3001 chest", kNotFound},
        {"put 3001 guard", kNotFound}}},
      {"wear",
       {{"wear", kWearSyntax},
        {"wear nothing guard fin", kNotFound},
        {"wear 3001", kWearSyntax},
        {"wear 3001 priest fin", kNotFound},
        {"wear 3001 guard xyz", "Unknown WearPosition.\n"}}},
      {"doorstate: the state is resolved before the direction",
       {{"doorstate", kDoorSyntax},
        {"doorstate north", kDoorSyntax},
        {"doorstate q nonsense", "Unknown DoorState.\n"},
        {"doorstate north nonsense", "Unknown DoorState.\n"},
        {"doorstate q open", "Invalid direction.\n"},
        {"doorstate 5 locked", "Invalid direction.\n"}}},
      {"doorstate on a missing exit, or closing an exit without a door",
       {{"doorstate west closed", kNoExit},
        {"doorstate d open", kNoExit},
        {"doorstate north locked", kNoDoor},
        {"doorstate e closed", kNoDoor},
        {"goto 3050", kLook3050},
        {"doorstate n open", kNoExit},
        {"doorstate w closed", kNoDoor},
        {"look w", kNothingSpecial}}},
      {"a room without a node resolves nothing",
       {{"north", kLook3002},
        {"look at guard", kNotFound},
        {"look in sword", kNotFound},
        {"give 3001 guard", kNotFound},
        {"wear 3001 guard fin", kNotFound},
        {"put 3001 sword", kNotFound},
        {"look s", kNothingSpecial}}},
      {"abbreviations mean the earlier command of a letter",
       {{"d", kNoExit},
        {"doo", kDoorSyntax},
        {"lo", startup_look()},
        {"loa", kLoadSyntax},
        {"pu", kPurgeSyntax},
        {"put", kPutSyntax},
        {"we", kNoExit},
        {"wea", kWearSyntax},
        {"g", kGiveSyntax},
        {"go", kGotoSyntax},
        {"ex", kExits3001},
        {"e", kLook3100}}},
  };
  for (const Case& c : cases) {
    // A new session puts the next case back in room 3001 with the fixture's zone, so a case that
    // ends elsewhere need not walk back.
    Session s;
    Script sc = script(c.steps);
    EXPECT_EQ(s.run(sc.input).out, sc.output) << c.name;
    // The whole file is compared, so a stray line in another zone fails the case too.
    EXPECT_EQ(s.file("tzon.zon"), fixture_file("tzon.zon")) << c.name;
  }
}

struct ChangeCase {
  const char* name;
  std::vector<Step> steps;
  std::string zone30;  // zone 30's command lines after the save at quit
};

// Each case checks both what the session prints and the file that the save leaves. A room's lines
// are written by kind, not in the order of the commands: mobiles, each followed by its G and E
// lines, then items with their P lines, then doors.
TEST(SimCommands, ChangesReachTheZoneFile) {
  // The full stop differs between the two messages, and output is compared exactly. Successful
  // `give`, `wear`, `put` and `purge all` print nothing.
  const std::string loaded = "Mobile loaded\n", purged = "Mobile purged.\n";
  // Without a max-exist a line gets 99. New M, O and D lines have if-flag 0, while G, E and P
  // lines have 1, as they depend on the load before them. Counted patterns differ by command: with
  // guards 3000, 3000 and 3010 placed, `give` to 2.guard would reach the second 3000, but `purge
  // mob 2.guard` takes the file's second guard, 3010, and both 3000 lines stay.
  const ChangeCase cases[] = {
      {"load a mobile by number",
       {{"load mob 3001", loaded}},
       kGuard + "M 0 3001 99 3001\n" + kSword + kSouthDoor},
      {"load the second mobile of the file matching a pattern",
       {{"load m 2.guard", loaded}},
       kGuard + "M 0 3010 99 3001\n" + kSword + kSouthDoor},
      {"load items by pattern and number",
       {{"load obj bread", "Item loaded\n"}, {"load o 3001", "Item loaded\n"}},
       kGuard + kSword + "O 0 3002 99 3001\nO 0 3001 99 3001\n" + kSouthDoor},
      {"give", {{"give 3001 guard", ""}}, kGuard + "G 1 3001 99\n" + kSword + kSouthDoor},
      {"give to the second placed guard",
       {{"load mob 3010", loaded}, {"give 3001 2.guard", ""}, {"give bread 3010", ""}},
       kGuard + "M 0 3010 99 3001\nG 1 3001 99\nG 1 3002 99\n" + kSword + kSouthDoor},
      {"wear on the second placed guard; fin begins two names and takes the first",
       {{"load mob 3010", loaded}, {"wear 3001 2.guard fin", ""}},
       kGuard + "M 0 3010 99 3001\nE 1 3001 99 1\n" + kSword + kSouthDoor},
      {"wear without a position gives",
       {{"wear 3001 guard", ""}},
       kGuard + "G 1 3001 99\n" + kSword + kSouthDoor},
      {"wear positions from entry 0, case ignored",
       {{"wear 3001 guard LIGHT", ""}, {"wear bread guard wi", ""}},
       kGuard + "E 1 3001 99 0\nE 1 3002 99 16\n" + kSword + kSouthDoor},
      {"put",
       {{"put bread sword", ""}, {"put 3001 3020", ""}},
       kGuard + kSword + "P 1 3002 99 3020\nP 1 3001 99 3020\n" + kSouthDoor},
      {"put into the second of two equal items",
       {{"load obj 3020", "Item loaded\n"}, {"put bread 2.sword", ""}},
       kGuard + kSword + "O 0 3020 99 3001\nP 1 3002 99 3020\n" + kSouthDoor},
      {"load with a max-exist",
       {{"load mob 3001 1", loaded}, {"load obj bread 32767", "Item loaded\n"}},
       kGuard + "M 0 3001 1 3001\n" + kSword + "O 0 3002 32767 3001\n" + kSouthDoor},
      {"a changed door state rewrites the door's line",
       {{"doorstate s locked", "DoorState set\n"}},
       kGuard + kSword + "D 0 3001 2 2\n"},
      {"the state read, set again, keeps the line",
       {{"doorstate s locked", "DoorState set\n"}, {"doorstate s CL", "DoorState set\n"}},
       kZone30Lines},
      {"open writes no line, also on an exit without a door",
       {{"doorstate s open", "DoorState set\n"}, {"doorstate north open", "DoorState set\n"}},
       kGuard + kSword},
      {"purge a mobile by number, then nothing is left to purge",
       {{"purge mob 3000", purged}, {"purge mob 3000", kNotFound}},
       kSword + kSouthDoor},
      {"purge by a pattern counts in the mobile file, not in the room",
       {{"load mob 3000", loaded}, {"load mob 3010", loaded}, {"purge mob 2.guard", purged}},
       kGuard + "M 0 3000 99 3001\n" + kSword + kSouthDoor},
      {"purge takes the first of two equal mobiles; the other keeps what it has",
       {{"load mob 3000", loaded}, {"give bread 2.guard", ""}, {"purge mob 3000", purged}},
       "M 0 3000 99 3001\nG 1 3002 99\n" + kSword + kSouthDoor},
      {"purge the only mobile and load one again",
       {{"purge mob guard", purged}, {"load mob guard", loaded}},
       "M 0 3000 99 3001\n" + kSword + kSouthDoor},
      {"purge an item",
       {{"purge obj 3020", "Item purged.\n"}, {"purge o 3020", kNotFound}},
       kGuard + kSouthDoor},
      {"purge all keeps the doors", {{"purge all", ""}}, kSouthDoor},
      {"purge with any word beginning with a", {{"purge anything", ""}}, kSouthDoor},
      {"a room without a node gets one, with the other doors 0",
       {{"south", kLook3003},
        {"doorstate n locked", "DoorState set\n"},
        {"load obj 3001", "Item loaded\n"}},
       kZone30Lines + "O 0 3001 99 3003\nD 0 3003 0 2\n"},
      {"the full look shows what was loaded",
       {{"load mob 3000", loaded},
        {"load obj bread", "Item loaded\n"},
        {"look",
         kRoom3001 + kGuardLook + kGuardLook + kSwordLook + "A loaf of bread lies here.\n"}},
       kGuard + "M 0 3000 99 3001\n" + kSword + "O 0 3002 99 3001\n" + kSouthDoor},
      {"look at shows what was worn and given",
       {{"wear 3001 guard fin", ""},
        {"wear bread guard light", ""},
        {"give 3012 guard", ""},
        {"look at guard",
         "The Mobile has equipted:\nwield : a parchment scroll\nfinger right : a long sword\n"
         "On invalid position: a loaf of bread\n"
         "You peek into the inventory:\nNonexisting Obj [3011].\na water skin\n"}},
       kGuard + "E 1 3001 99 1\nE 1 3002 99 0\nG 1 3012 99\n" + kSword + kSouthDoor},
      {"look in shows what was put",
       {{"put bread sword", ""}, {"look in sword", kSwordView + "a loaf of bread\n"}},
       kGuard + kSword + "P 1 3002 99 3020\n" + kSouthDoor},
      {"look in a direction shows the door state; purge all keeps it",
       {{"doorstate s locked", "DoorState set\n"},
        {"look s", kNothingSpecial + "Door (door oak) Key [3021] is locked.\n"},
        {"purge all", ""},
        {"look s", kNothingSpecial + "Door (door oak) Key [3021] is locked.\n"},
        {"look", kRoom3001}},
       "D 0 3001 2 2\n"},
  };
  for (const ChangeCase& c : cases) {
    Session s;
    // The empty answer accepts the save at quit; without the save the file would still hold the
    // fixture's lines.
    Script sc = script(c.steps, "");
    EXPECT_EQ(s.run(sc.input).out, sc.output) << c.name;
    // Comparing the complete file also shows that the save keeps the other zones as they were.
    EXPECT_EQ(s.file("tzon.zon"), zone_file(c.zone30)) << c.name;
  }
}

// Zone 30 places a mobile and an item that the world files lack before the
// guard and the sword: they have no names, so patterns pass them by, while
// numbers still find them.
TEST(SimCommands, PatternsInTheRoomReadNamesFromTheFiles) {
  // The nameless pair has to stand first: if patterns counted it, `1.*` would stop at 3999 instead
  // of reaching the guard or the sword.
  const std::string zone =
      zone_file("M 0 3999 1 3001\n" + kGuard + "O 0 3999 1 3001\n" + kSword + kSouthDoor);
  Session s(Overlay{{"tzon.zon", zone}});
  // Things without a record are still shown, by number and in their place, so the session's
  // opening look differs from the fixture's and has to be handed to the script.
  const std::string look = kRoom3001 + "Nonexisting Mob [3999].\n" + kGuardLook +
                           "Nonexisting Obj [3999].\n" + kSwordLook;
  // The nameless mobile takes no count, so `1.*` is the guard and `2.*` finds nothing. Looking at
  // 3999 by number works and shows empty lists, since no G, E or P line follows its load.
  Script sc = script(
      {
          {"look at 1.*", kGuardView},
          // Both of the guard's keywords match, and it counts once.
          {"look at 2.*", kNotFound},
          {"look at sturdy", kGuardView},
          {"look at 3999", "The Mobile has equipted:\nYou peek into the inventory:\n"},
          {"look in 1.*", kSwordView},
          {"look in 2.*", kNotFound},
          {"look in 3999", "The Item contains:\n"},
      },
      std::nullopt, startup_showing(look));
  EXPECT_EQ(s.run(sc.input).out, sc.output);
}

}  // namespace

}  // namespace sim_commands_test
