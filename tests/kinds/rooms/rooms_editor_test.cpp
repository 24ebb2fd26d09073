// Sessions for the room editor: the room's fields, number change with clone,
// the exit sub-menu, the extra-description browser, with the room file after.
#include <gtest/gtest.h>

#include "room_displays.h"
#include "session.h"

namespace rooms_editor_test {

namespace {

using Fields = RoomFields;

const std::string kMenu = "Enter: 0 to quit, 1-13 to edit.\n";

// The room shown, then the menu prompt.
std::string shown(const Fields& f) {
  // The editor prints the room anew after a field has been edited, so expected outputs are chains
  // of this text and the field editors' own.
  return room_display(f) + kMenu;
}

// Asked on leaving the menu with 0, but only after an edit that counts as a change. An empty
// answer saves.
const std::string kSave = "Do you really want to save the changes (YES/no)? ";
// The fixture's room file; expected files are made from it by replacing just the part that an edit
// touches.
const std::string kWorld = fixture_file("twld.wld");

// Continuation lines are indented to the column where the text began: 17 is the width of `Old
// Description: ` and 22 that of ` 3.)  Room-Desc     : `. A text that ends in a line break
// therefore shows one more line, of blanks alone.
const std::string kBlanks17(17, ' '), kBlanks22(22, ' ');

// One string for each menu line, each with its line end. `with` replaces entries by their menu
// number, counted from 1.
const Fields k3002 = {
    " 1.)  Room-Nr       : 3002\n",
    " 2.)  Room-Name     : The North Avenue\n",
    " 3.)  Room-Desc     : A broad avenue runs north and south.\n" + kBlanks22 + "\n",
    " 4.)  Room-Zone     : 30\n",
    " 5.)  Room-Flags    : None\n",
    " 6.)  Room-Sector   : CITY\n",
    " 7.)  Exit-North to : <NOT SET>\n",
    " 8.)  Exit-East  to : <NOT SET>\n",
    " 9.)  Exit-South to : [3001] DoorFlags: None\n",
    "10.)  Exit-West  to : <NOT SET>\n",
    "11.)  Exit-Up    to : <NOT SET>\n",
    "12.)  Exit-Down  to : <NOT SET>\n",
    "13.)  Extra-Desc    : <NOT SET>\n",
};
// The line `30 0 1` holds zone, flags and sector. In the exit, `D2` is south and `0 -1 3001` holds
// door flags, key and target room.
const std::string kRecord3002 =
    "#3002\nThe North Avenue~\nA broad avenue runs north and south.\n~\n30 0 1\n"
    "D2\n~\n~\n0 -1 3001\nS\n";

// Flags are numbered from 1, so number n stands for bit n - 1. An entry that stands alone on the
// last line is not padded.
const std::string kRoomFlagList =
    "01.) DARK                               02.) DEATH                             \n"
    "03.) NO-MOB                             04.) INDOORS                           \n"
    "05.) LAWFUL                             06.) NEUTRAL                           \n"
    "07.) CHAOTIC                            08.) NO-MAGIC                          \n"
    "09.) TUNNEL                             10.) PRIVATE                           \n"
    "11.) GODROOM\n";
// Unlike the flags, sectors are numbered from 0, and the number typed is the one stored.
const std::string kSectorList =
    "00.) INSIDE                             01.) CITY                              \n"
    "02.) FIELD                              03.) FOREST                            \n"
    "04.) HILLS                              05.) MOUNTAIN                          \n"
    "06.) WATER-SWIM                         07.) WATER-NOSWIM                      \n"
    "08.) AIR                                09.) UNDERWATER                        \n";
const std::string kDoorFlagList =
    "01.) ISDOOR                             02.) PICKPROOF                         \n"
    "03.) CLOSED                             04.) LOCKED                            \n"
    "05.) SECRET\n";
const std::string kToggle = "Enter 0 to quit or the Number to toggle :";

// One trip through one field of room 3002.
struct FieldCase {
  // Printed when a row fails, to tell which one it was.
  const char* name;
  std::string input;   // the selection and the field editor's answers
  std::string out;     // what the field editor prints
  Fields after;        // the room shown afterwards
  // This field also decides whether the run answers a save question at all, so a row whose edit
  // counts as a change must fill it even if the record comes out the same.
  std::string record;  // room 3002 as saved; empty: nothing changed, no save
};

TEST(RoomEditor, RoomFields) {
  const std::string old_name = "Old Name : The North Avenue\nEnter New Name:";
  const std::string old_desc = "Old Description: A broad avenue runs north and south.\n" +
                               kBlanks17 + "\nEnter New Description (End with ~):\n";
  const std::string zone = "Old zone number: 30\nEnter new zone number: ";
  const std::string sector = kSectorList + "New number of sector type (CITY): ";
  const std::string refused = "a line may not begin with '#' or '$'.\n";
  // In the flags row 1 and 11 set DARK and GODROOM, 12 is refused, the second 1 clears DARK and 4
  // sets INDOORS, which leaves 8 + 1024 = 1032. Zone 0 and sector 0 are real values, not a lack of
  // input. A refused description line still leads to the save question, with the old text kept,
  // whereas a refused name does not. An empty answer for the number prints its message without a
  // line end, so the room follows on the same line.
  const FieldCase cases[] = {
      {"name", "2\nNorth Avenue\n", old_name,
       with(k3002, {{2, " 2.)  Room-Name     : North Avenue\n"}}),
       replaced(kRecord3002, "The North Avenue~", "North Avenue~")},
      {"empty name", "2\n\n", old_name + "Description unchanged.\n", k3002, ""},
      {"name that would start a record", "2\n#3005 x\n",
       old_name + "*** Room-Name: " + refused + "Description unchanged.\n", k3002, ""},
      {"description", "3\nCobbles shine.\nCarts rattle by.\n~\n", old_desc,
       with(k3002, {{3, " 3.)  Room-Desc     : Cobbles shine.\n" + kBlanks22 +
                            "Carts rattle by.\n" + kBlanks22 + "\n"}}),
       replaced(kRecord3002, "A broad avenue runs north and south.\n",
                "Cobbles shine.\nCarts rattle by.\n")},
      {"description cleared", "3\n~\n", old_desc + "Description cleared.\n",
       with(k3002, {{3, " 3.)  Room-Desc     : <NOT SET>\n"}}),
       replaced(kRecord3002, "A broad avenue runs north and south.\n~", "~")},
      {"description line that would end the file", "3\nfine\n$ not\n~\n",
       old_desc + "*** Room-Desc: " + refused, k3002, kRecord3002},
      {"zone", "4\n31\n", zone, with(k3002, {{4, " 4.)  Room-Zone     : 31\n"}}),
       replaced(kRecord3002, "30 0 1", "31 0 1")},
      {"zone 0", "4\n0\n", zone, with(k3002, {{4, " 4.)  Room-Zone     : 0\n"}}),
       replaced(kRecord3002, "30 0 1", "0 0 1")},
      {"negative zone", "4\n-1\n", zone + "Zone number unchanged.\n", k3002, ""},
      {"zone of letters", "4\nx\n", zone + "Zone number unchanged.\n", k3002, ""},
      {"zone beyond 16 bits", "4\n65536\n", zone + "Zone number unchanged.\n", k3002, ""},
      {"flags", "5\n1\n11\n12\n1\n4\n0\n",
       kRoomFlagList + "\nOld Flags:None\n" + kToggle + "\nOld Flags:DARK  \n" + kToggle +
           "\nOld Flags:DARK  GODROOM  \n" + kToggle + "Ilegal Input. Try again.\n" +
           "\nOld Flags:DARK  GODROOM  \n" + kToggle + "\nOld Flags:GODROOM  \n" + kToggle +
           "\nOld Flags:INDOORS  GODROOM  \n" + kToggle,
       with(k3002, {{5, " 5.)  Room-Flags    : INDOORS  GODROOM  \n"}}),
       replaced(kRecord3002, "30 0 1", "30 1032 1")},
      {"flags left alone", "5\n0\n", kRoomFlagList + "\nOld Flags:None\n" + kToggle, k3002, ""},
      {"first sector", "6\n0\n", sector, with(k3002, {{6, " 6.)  Room-Sector   : INSIDE\n"}}),
       replaced(kRecord3002, "30 0 1", "30 0 0")},
      {"last sector", "6\n9\n", sector, with(k3002, {{6, " 6.)  Room-Sector   : UNDERWATER\n"}}),
       replaced(kRecord3002, "30 0 1", "30 0 9")},
      {"sector rs_max", "6\n10\n", sector + "Sector type not changed!\n", k3002, ""},
      {"sector of letters", "6\nx\n", sector + "Sector type not changed!\n", k3002, ""},
      {"number unchanged", "1\n\n",
       "Current Room Number: #3002\nNew Number (3002):Room-Nr Unchanged", k3002, ""},
      {"same number", "1\n3002\n",
       "Current Room Number: #3002\nNew Number (3002):Room-Nr Unchanged\n", k3002, ""},
      {"number of letters", "1\nx\n",
       "Current Room Number: #3002\nNew Number (3002):** Illegal input\n", k3002, ""},
      {"number in use", "1\n3001\n",
       "Current Room Number: #3002\nNew Number (3002):"
       "Given Room-Number is already used! Clone canceled.\n",
       k3002, ""},
  };
  for (const FieldCase& c : cases) {
    Session s;
    bool saved = !c.record.empty();
    // The `y` is sent only when the save question is expected; otherwise the command prompt would
    // read it as a command. The `0` before it leaves the menu.
    RunResult r = s.run("redit 3002\n" + c.input + "0\n" + (saved ? "y\n" : "") + "quit\ny\n");
    EXPECT_EQ(r.out, session_out({shown(k3002) + c.out + shown(c.after) + (saved ? kSave : "")}))
        << c.name;
    // Comparing the whole file also shows that no other room was touched.
    EXPECT_EQ(s.file("twld.wld"), saved ? replaced(kWorld, kRecord3002, c.record) : kWorld)
        << c.name;
  }
}

// A selection outside 1 to 13 repeats only the prompt, not the room. The second `redit` stops in
// the middle of an edit, with no `0`, no answer and no `quit` left to read.
TEST(RoomEditor, IllegalSelectionsAndEndOfInput) {
  Session s;
  RunResult r = s.run("redit 3002\n14\n-1\n0\nredit 3002\n2\nLast Word\n");
  // A menu that kept asking after the end of input would never return, so the time limit is
  // checked first.
  EXPECT_FALSE(r.timed_out);
  // The `false` leaves out the usual ending of a session; the last prompt, at which the input runs
  // out, is added by hand.
  EXPECT_EQ(r.status, 0);
  // At the end of input the menu reads 0 and the save question an empty line,
  // which saves.
  EXPECT_EQ(r.out, session_out(
                       {shown(k3002) + "** Illegal input. Try again!\n" + kMenu +
                            "** Illegal input. Try again!\n" + kMenu,
                        shown(k3002) + "Old Name : The North Avenue\nEnter New Name:" +
                            shown(with(k3002, {{2, " 2.)  Room-Name     : Last Word\n"}})) + kSave},
                       false) +
                       "> ");
  EXPECT_EQ(s.file("twld.wld"), replaced(kWorld, "The North Avenue~", "Last Word~"));
}

TEST(RoomEditor, NumberChangeClonesAndTheSaveFindsTheRoomAgain) {
  // The clone 3000 goes before every room, so the edited room moves up by one
  // place; the save must still replace room 3003.
  Session s;
  // The name is changed to Vault, the room is cloned to 3000, the name is changed again and then
  // saved. The clone is written at once, with the unsaved name, and the editor stays on 3003.
  RunResult r = s.run("redit 3003\n2\nVault\n1\n3000\ny\n2\nDeep Vault\n0\ny\nquit\ny\n");
  const Fields vault = with(kFields3003, {{2, " 2.)  Room-Name     : Vault\n"}});
  EXPECT_EQ(
      r.out,
      session_out({shown(kFields3003) + "Old Name : The Temple Vault\nEnter New Name:" +
                   shown(vault) + "Current Room Number: #3003\nNew Number (3003):" +
                   "Cloning Room from [3003] to [3000].\n"
                   "Do you really want to CREATE/CLONE the room (YES/no)? " +
                   shown(vault) + "Old Name : Vault\nEnter New Name:" +
                   shown(with(kFields3003, {{2, " 2.)  Room-Name     : Deep Vault\n"}})) + kSave}));
  // The record as the fixture holds it. It serves as the text to be replaced and as the pattern
  // for both expected records.
  const std::string record3003 =
      "#3003\nThe Temple Vault~\nA cold vault beneath the temple.\n~\n30 9 0\n"
      "D0\n~\ndoor oak~\n3 3021 3001\nS\n";
  // The clone differs from its source in number and name alone; its exit, with key 3021 and target
  // 3001, is copied too.
  std::string clone = replaced(replaced(record3003, "#3003", "#3000"), "The Temple Vault", "Vault");
  // The clone stands ahead of the whole former file, because 3000 is lower than every room number
  // in it.
  EXPECT_EQ(
      s.file("twld.wld"),
      clone + replaced(kWorld, record3003, replaced(record3003, "The Temple Vault", "Deep Vault")));
}

// The exit sub-menu as printed. `desc`, `name`, `key` and `flags` must bring their own line ends,
// since a description can take several lines; `dir` comes padded to five characters.
std::string door(const char* dir, int to, const std::string& desc, const std::string& name,
                 const std::string& key, const std::string& flags) {
  return std::string(" 1.) Exit-") + dir + " to  : [" + std::to_string(to) + "]\n" +
         " 2.) Description    : " + desc + " 3.) Door-Name      : " + name +
         " 4.) Key-No         : " + key + " 5.) Door-Flags     : " + flags +
         " 6.) Purge This Exit\n" + "Enter: 0 to quit, 1-6 to edit.\n";
}

// An empty answer opens the exit, which starts with target 0, key 0 and no flags. For the target,
// an empty line and the present number leave it alone, -2 is refused and -1 is accepted. For the
// key, -1 means no lock. Number 6 is refused among the door flags, as there are five, and 9 is
// refused by the sub-menu. Two zeros are needed at the end, one for the sub-menu and one for the
// room menu.
TEST(RoomEditor, OpeningAndEditingAnExit) {
  Session s;
  RunResult r = s.run(
      "redit 3002\n10\n\n"
      "1\n3050\n1\n\n1\n-2\n1\n3050\n1\n-1\n1\n3050\n"
      "2\nA hut leans here.\n~\n3\ndoor hut\n3\n\n3\n$x\n4\n3040\n4\n-1\n5\n6\n1\n0\n9\n"
      "0\n0\ny\nquit\ny\n");
  const std::string nset = "<NOT SET>\n", none = "None\n";
  // The description starts in the same column as the room's, so it takes the same 22 blanks.
  const std::string hut = "A hut leans here.\n" + kBlanks22 + "\n";
  // Used while the target is 3050; the prompts for targets 0 and -1 are spelled out below.
  const std::string to_prompt = "Current Exit is to  Room: [3050]\nNew Number : ";
  EXPECT_EQ(
      r.out,
      session_out(
          {shown(k3002) + "Do You want to open this exit (YES/no) ?" +
           door("West ", 0, nset, nset, "0\n", none) +
           "Current Exit is to  Room: [0]\nNew Number : " +
           door("West ", 3050, nset, nset, "0\n", none) + to_prompt + "Exit Unchanged" +
           door("West ", 3050, nset, nset, "0\n", none) + to_prompt + "** Illegal input\n" +
           door("West ", 3050, nset, nset, "0\n", none) + to_prompt + "Exit Unchanged\n" +
           door("West ", 3050, nset, nset, "0\n", none) + to_prompt +
           door("West ", -1, nset, nset, "0\n", none) +
           "Current Exit is to  Room: [-1]\nNew Number : " +
           door("West ", 3050, nset, nset, "0\n", none) +
           "Old Description: <NOT SET>\nEnter New Description (End with ~):\n" +
           door("West ", 3050, hut, nset, "0\n", none) +
           "Old Door-Name : <NOT SET>\nEnter new name :" +
           door("West ", 3050, hut, "door hut\n", "0\n", none) +
           "Old Door-Name : door hut\nEnter new name :Door-Name unchanged.\n" +
           door("West ", 3050, hut, "door hut\n", "0\n", none) +
           "Old Door-Name : door hut\nEnter new name :"
           "*** Door-Name: a line may not begin with '#' or '$'.\nDoor-Name unchanged.\n" +
           door("West ", 3050, hut, "door hut\n", "0\n", none) +
           "Current Key-No : [0]\nNew Number (-1 for <NO LOCK>) : " +
           door("West ", 3050, hut, "door hut\n", "3040\n", none) +
           "Current Key-No : [3040]\nNew Number (-1 for <NO LOCK>) : " +
           door("West ", 3050, hut, "door hut\n", "<NO LOCK>\n", none) + kDoorFlagList +
           "\nOld Flags:None\n" + kToggle + "**Illegal Input. Try again.\n" + "\nOld Flags:None\n" +
           kToggle + "\nOld Flags:ISDOOR  \n" + kToggle +
           door("West ", 3050, hut, "door hut\n", "<NO LOCK>\n", "ISDOOR  \n") +
           "** Illegal input. Try again!\n" + "Enter: 0 to quit, 1-6 to edit.\n" +
           shown(
               with(k3002, {{10, "10.)  Exit-West  to : [3050] door hut DoorFlags: ISDOOR  \n"}})) +
           kSave}));
  // West is `D3` and is written after the existing south exit. Its last line holds flags 1 for
  // ISDOOR, key -1 for no lock and target 3050.
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, kRecord3002,
                     replaced(kRecord3002, "S\n",
                              "D3\nA hut leans here.\n~\ndoor hut~\n1 -1 3050\nS\n")));
}

TEST(RoomEditor, RemovingAndReopeningAnExit) {
  // A removed exit loses its texts but keeps target, key and flags; a letter
  // leaves the sub-menu.
  Session s;
  // Exit 9 is purged only at the second try, since `n` declines and an empty line agrees; a purge
  // goes straight back to the room. `no` then leaves the exit closed, `y` opens it again, and `x`
  // leaves the sub-menu as 0 would.
  RunResult r = s.run("redit 3001\n9\n6\nn\n6\n\n9\nno\n9\ny\nx\n0\ny\nquit\ny\n");
  const std::string nset = "<NOT SET>\n", flags = "ISDOOR  PICKPROOF  \n";
  const std::string purge = "Do you really want to purge this exit (YES/no) ? ";
  // A removed exit looks just like one that never existed, though its numbers are still held for
  // reopening.
  const Fields removed = with(kFields3001, {{9, " 9.)  Exit-South to : <NOT SET>\n"}});
  EXPECT_EQ(
      r.out,
      session_out({shown(kFields3001) + door("South", 3003, nset, "door oak\n", "3021\n", flags) +
                   purge + "Not purged" + door("South", 3003, nset, "door oak\n", "3021\n", flags) +
                   purge + shown(removed) + "Do You want to open this exit (YES/no) ?" +
                   shown(removed) + "Do You want to open this exit (YES/no) ?" +
                   door("South", 3003, nset, nset, "3021\n", flags) +
                   shown(with(kFields3001, {{9,
                                             " 9.)  Exit-South to : [3003] Key(3021) "
                                             "DoorFlags: ISDOOR  PICKPROOF  \n"}})) +
                   kSave}));
  // Only the door name is gone from the file. The numbers stay `3 3021 3003`, where 3 is ISDOOR
  // (1) plus PICKPROOF (2).
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, "D2\n~\ndoor oak~\n3 3021 3003\nE\n", "D2\n~\n~\n3 3021 3003\nE\n"));
}

// The browser's view of one extra description.
std::string node(const std::string& key, const std::string& desc, bool next) {
  // `next` tells whether another entry follows. Without one, selecting 3 creates it, which is how
  // the browsing test makes its list grow.
  return "1.) Keywords    : " + key + "\n2.) Description : " + desc + "3.) Next        " +
         (next ? "-> Set   (Not viewed)\n" : ":<NOT SET>\n") +
         "4.) Delete this entry.\n"
         "Enter: 1-2 to edit, 3 to goto/create next, 0 to quit and 4 to delete.\n";
}

// The text as displayed, with a line end; in the file the `~` follows the last word directly.
const std::string kDummyText = "This is a Dummy, please make me valid!!\n";

TEST(RoomEditor, ExtraDescriptionPlaceholder) {
  // Opening the browser on a room without extra descriptions and leaving at
  // once still leaves one placeholder, and the edit ends with the save.
  Session s;
  RunResult r = s.run("redit 3002\n13\n0\n0\ny\nquit\ny\n");
  EXPECT_EQ(r.out,
            session_out({shown(k3002) + node("dummy", kDummyText, false) +
                         shown(with(k3002, {{13, "13.)  Extra-Desc    : Set (Not viewed)\n"}})) +
                         kSave}));
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, kRecord3002,
                     replaced(kRecord3002, "S\n",
                              "E\ndummy~\nThis is a Dummy, please make me valid!!~\nS\n")));
}

TEST(RoomEditor, ExtraDescriptionBrowsing) {
  // Three descriptions are made; deleting the middle one shows the third,
  // re-entering starts at the first; deleting the last one leaves.
  Session s;
  // The list becomes alpha, beta and a third entry that keeps the keyword `dummy`, as an empty
  // line and `$x` are both refused. Deleting needs an explicit `y` or `yes`; the empty line after
  // the second 4 keeps the third entry. At the last visit 3 goes from alpha straight to the third
  // entry, because beta is gone, and deleting that one returns to the room.
  RunResult r = s.run(
      "redit 3002\n13\n1\nalpha\n3\n1\nbeta\n3\n1\n\n1\n$x\n2\nThird one.\n~\n5\n0\n"
      "13\n3\n4\ny\n4\n\n0\n13\n3\n4\nyes\n0\ny\nquit\ny\n");
  // Here the text starts in column 18, the width of `2.) Description : `, so the blank line is
  // shorter than the room's.
  const std::string third = "Third one.\n" + std::string(18, ' ') + "\n";
  const std::string set = "13.)  Extra-Desc    : Set (Not viewed)\n";
  EXPECT_EQ(
      r.out,
      session_out({shown(k3002) + node("dummy", kDummyText, false) +
                   "Old keywords: dummy\nEnter new keywords :" + node("alpha", kDummyText, false) +
                   node("dummy", kDummyText, false) + "Old keywords: dummy\nEnter new keywords :" +
                   node("beta", kDummyText, false) + node("dummy", kDummyText, false) +
                   "Old keywords: dummy\nEnter new keywords :Keywords unchanged.\n" +
                   node("dummy", kDummyText, false) +
                   "Old keywords: dummy\nEnter new keywords :"
                   "*** Keywords: a line may not begin with '#' or '$'.\nKeywords unchanged.\n" +
                   node("dummy", kDummyText, false) + "Old Description: " + kDummyText +
                   "Enter New Description (End with ~):\n" + node("dummy", third, false) +
                   "Illegal input, try again." + node("dummy", third, false) +
                   shown(with(k3002, {{13, set}})) + node("alpha", kDummyText, true) +
                   node("beta", kDummyText, true) + "Are you sure (yes/NO)? " +
                   node("dummy", third, false) + "Are you sure (yes/NO)? " +
                   node("dummy", third, false) + shown(with(k3002, {{13, set}})) +
                   node("alpha", kDummyText, true) + node("dummy", third, false) +
                   "Are you sure (yes/NO)? " + shown(with(k3002, {{13, set}})) + kSave}));
  // Of the three entries only alpha is left, still with the placeholder's text, since only its
  // keyword was edited.
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, kRecord3002,
                     replaced(kRecord3002, "S\n",
                              "E\nalpha~\nThis is a Dummy, please make me valid!!~\nS\n")));
}

// Once the list is empty the browser closes by itself and puts no placeholder in, unlike when it
// is opened on a room without entries. The whole `E` block goes from the file.
TEST(RoomEditor, DeletingTheOnlyExtraDescription) {
  Session s;
  RunResult r = s.run("redit 3001\n13\n4\ny\n0\ny\nquit\ny\n");
  EXPECT_EQ(
      r.out,
      session_out(
          {shown(kFields3001) +
           node("fountain", "The water is clear and cold.\n" + std::string(18, ' ') + "\n", false) +
           "Are you sure (yes/NO)? " +
           shown(with(kFields3001, {{13, "13.)  Extra-Desc    : <NOT SET>\n"}})) + kSave}));
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, "E\nfountain~\nThe water is clear and cold.\n~\n", ""));
}

// Edits live in the editor's copy until the save: the room is shown with zone 31, yet after `no`
// the file still has 30.
TEST(RoomEditor, RefusedSaveKeepsTheFile) {
  Session s;
  RunResult r = s.run("redit 3002\n4\n31\n0\nno\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({shown(k3002) + "Old zone number: 30\nEnter new zone number: " +
                                shown(with(k3002, {{4, " 4.)  Room-Zone     : 31\n"}})) + kSave +
                                "Not Done.\n"}));
  EXPECT_EQ(s.file("twld.wld"), kWorld);
}

}  // namespace

}  // namespace rooms_editor_test
