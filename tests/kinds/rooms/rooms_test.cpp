// Sessions for the room commands: the new room file, lookups, both display
// forms, creating, cloning and purging, with the room file afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "room_displays.h"
#include "session.h"

namespace rooms_test {

namespace {

// The room file as the fixtures hold it. Tests that change nothing, or undo their change, compare
// the file with this text byte for byte.
const std::string kWorld = fixture_file("twld.wld");
// CompactRoomEdit 0 selects the full display, which spells out each exit and extra description.
// The compact one gives an exit a single line.
const std::string kFullDisplay = "MudName TestMud\nCompactRoomEdit 0\n";

const std::string kShow3001 = room_display(kFields3001);
// Its fields before the exits, which the full display shows otherwise.
const std::string kShow3001Head = kShow3001.substr(0, kShow3001.find(" 7.)"));

const std::string kShow3003 = room_display(kFields3003);

const std::string kListHead = "Room-Nr  Name\n-------------------------\n";
// In file order, which is also the order of the numbers. Tests that create or clone rooms rely on
// that order being kept.
const std::string kListAll =
    kListHead +
    "[3001] The Temple Square\n[3002] The North Avenue\n"
    "[3003] The Temple Vault\n[3050] A Lonely Hut\n[3100] The Annex Hall\n";

TEST(Rooms, MissingFileIsCreatedWithTheDefaultRoom) {
  Session s(Overlay{{"twld.wld", std::nullopt}});
  // The blank line at the start answers the question about a new file and takes its default, the
  // YES in capitals.
  RunResult r = s.run("\nrlist\nrshow 0\nquit\ny\n");
  const std::string ask = "*** Can't open twld.wld-file!\nWant to create a new one (YES/no)? ";
  EXPECT_EQ(
      r.out,
      session_out({kListHead + "[0000] A dummy room\n", room_display(dummy_room_fields(0))}, true,
                  ask + startup_showing("A dummy room [0]\nYou are standing inside a "
                                        "dummy room, which should get real.")));
  // The new file holds one room with number 0 and the end marker. The description has no line end
  // before its "~", unlike those of the fixture rooms.
  EXPECT_EQ(s.file("twld.wld"),
            "#0\nA dummy room~\nYou are standing inside a dummy room, which should get real.~\n"
            "0 0 0\nS\n#9999\n$~\n");
}

TEST(Rooms, RefusingTheNewFileEnds) {
  Session s(Overlay{{"twld.wld", std::nullopt}});
  // The rlist must never be carried out: the output stops at the question, and no room file is
  // left behind.
  RunResult r = s.run("n\nrlist\n");
  EXPECT_EQ(r.out, "*** Can't open twld.wld-file!\nWant to create a new one (YES/no)? ");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(s.file("twld.wld"), std::nullopt);
}

// The lines run one after another in one session. "2.Temple" means the second room whose name
// matches, here 3003 after 3001, so "3.Temple" finds nothing and neither does "0.Temple". Patterns
// heed upper and lower case. "3001x" is taken as 3001 and the word after it is ignored, as is the
// argument of rlist.
TEST(Rooms, CommandsAndTheirSyntax) {
  struct Case {
    const char* line;
    std::string out;
  } cases[] = {
      {"rclone", "*** Syntax: RCLONE <RoomNr> <RoomNr> or RCLONE <[Nr.]Pattern> <RoomNr>\n"},
      {"rclone 3001 x", "*** Syntax: RCLONE <RoomNr> <RoomNr> or RCLONE <[Nr.]Pattern> <RoomNr>\n"},
      {"rclone Nowhere 3005", kNotFound},
      {"rcreate", "*** Syntax: RCREATE <RoomNumber>\n"},
      {"rcreate 30.5", "*** Syntax: RCREATE <RoomNumber>\n"},
      {"rcreate 3001", "Given Room-Number is already used! Clone canceled.\n"},
      {"redit", "*** Syntax: REDIT <RoomNr|[Nr.]Pattern>\n"},
      {"redit Nowhere", kNotFound},
      {"rfind", "*** Syntax: RFIND <SearchPattern>\n"},
      {"rpurge", "*** Syntax: RPURGE <RoomNumber>\n"},
      {"rpurge Temple", "*** Syntax: RPURGE <RoomNumber>\n"},
      {"rpurge 4000", kNotFound},
      {"rshow", "*** Syntax: RSHOW <RoomNr|[Nr.]Pattern>\n"},
      {"rshow -5", kNotFound},
      {"rshow 0.Temple", kNotFound},
      {"rshow 3.Temple", kNotFound},
      {"rshow 2.Temple", kShow3003},
      {"rshow 3001x 3003", kShow3001},
      {"rfind avenue", kListHead},  // names only, not descriptions
      {"rfind Avenue", kListHead + "[3002] The North Avenue\n"},
      {"rfind T*", kListHead + "[3001] The Temple Square\n[3002] The North Avenue\n"
                               "[3003] The Temple Vault\n[3100] The Annex Hall\n"},
      {"rlist A*", kListAll},
      {"rpurge 3001", "Please leave the room before purging it.\n"},
  };
  // No line of the table may lead to a question, because the next command would then be read as
  // its answer. That is why rcreate and rpurge appear only in forms that are refused before they
  // ask.
  std::string input;
  std::vector<std::string> outs;
  for (const Case& c : cases) {
    input += std::string(c.line) + "\n";
    outs.push_back(c.out);
  }
  Session s;
  EXPECT_EQ(s.run(input + "quit\ny\n").out, session_out(outs));
  // None of these commands may change the room file, not even the refused rcreate, rclone and
  // rpurge.
  EXPECT_EQ(s.file("twld.wld"), kWorld);
}

TEST(Rooms, FullDisplay) {
  Session s(Overlay{{"iconfig.def", kFullDisplay}});
  // An exit that is set takes five lines, one that is not takes one. Key number -1 shows as <NO
  // LOCK>. In the extra description every line end is followed by the indent of the text column,
  // so a text that closes with a line end leaves a line of blanks.
  EXPECT_EQ(s.run("rshow 3001\nquit\ny\n").out,
            session_out({kShow3001Head + " 7.)  Exit-North to : [3002]\n"
                                         "      Desc          : A broad avenue leads north.\n\r\n"
                                         "      Door-Name     :<NOT SET>\n"
                                         "      Key-No        :<NO LOCK>\n"
                                         "      Door-Flags    : None\n"
                                         " 8.)  Exit-East  to : [3100]\n"
                                         "      Desc          :<NOT SET>\n"
                                         "      Door-Name     :<NOT SET>\n"
                                         "      Key-No        :<NO LOCK>\n"
                                         "      Door-Flags    : None\n"
                                         " 9.)  Exit-South to : [3003]\n"
                                         "      Desc          :<NOT SET>\n"
                                         "      Door-Name     : door oak\n"
                                         "      Key-No        : 3021\n"
                                         "      Door-Flags    : ISDOOR  PICKPROOF  \n"
                                         "10.)  Exit-West  to : <NOT SET>\n"
                                         "11.)  Exit-Up    to : <NOT SET>\n"
                                         "12.)  Exit-Down  to : <NOT SET>\n"
                                         "13.)  Extra-Desc    : \n"
                                         "            Keyword : fountain\n"
                                         "            Desc    : The water is clear and cold.\n"
                                         "                      \n"}));
}

// A room with values outside its lists, no description, a door to room 3
// with keywords and no lock, and two extra descriptions.
const std::string kOddWorld =
    "#10\nOdd Room~\n~\n31 2048 12\nD3\n~\nhatch~\n0 -1 3\n"
    "E\nfirst~\n~\nE\nsecond~\nTwo\nlines.\n~\nS\n"
    "#11\nSunken Room~\nDeep.~\n31 1 -1\nS\n#9999\n$~\n";
// Its start room has no description, printed as a C library prints a null text.
const std::string kOddLook = "Odd Room [10]\n(null)";

// Flag 2048 has no name in the list and shows as None, while sectors 12 and -1 both lie outside
// theirs and give the *UNKNOWN* text. The exit to room 3 is shown although this world has no such
// room.
TEST(Rooms, OddValuesInBothDisplays) {
  // Ends in the middle of the west exit's line, since the rest of that line is the first thing the
  // two displays show differently. Each case supplies it, then adds tail and its own form of the
  // extra descriptions.
  const std::string head =
      "\nRoom-Values:\n--------------\n"
      " 1.)  Room-Nr       : 10\n"
      " 2.)  Room-Name     : Odd Room\n"
      " 3.)  Room-Desc     : <NOT SET>\n"
      " 4.)  Room-Zone     : 31\n"
      " 5.)  Room-Flags    : None\n"
      " 6.)  Room-Sector   : *UNKNOWN* - PLEASE REPORT OR UPDATE -RSECTS.DEF-!!!\n"
      " 7.)  Exit-North to : <NOT SET>\n"
      " 8.)  Exit-East  to : <NOT SET>\n"
      " 9.)  Exit-South to : <NOT SET>\n"
      "10.)  Exit-West  to : ";
  const std::string tail =
      "11.)  Exit-Up    to : <NOT SET>\n"
      "12.)  Exit-Down  to : <NOT SET>\n"
      "13.)  Extra-Desc    : ";
  // Room 11 has neither exits nor extra descriptions, so both displays must print it alike and one
  // text serves both cases.
  const std::string show11 =
      "\nRoom-Values:\n--------------\n"
      " 1.)  Room-Nr       : 11\n"
      " 2.)  Room-Name     : Sunken Room\n"
      " 3.)  Room-Desc     : Deep.\n"
      " 4.)  Room-Zone     : 31\n"
      " 5.)  Room-Flags    : DARK  \n"
      " 6.)  Room-Sector   : *UNKNOWN* - PLEASE REPORT OR UPDATE -RSECTS.DEF-!!!\n"
      " 7.)  Exit-North to : <NOT SET>\n"
      " 8.)  Exit-East  to : <NOT SET>\n"
      " 9.)  Exit-South to : <NOT SET>\n"
      "10.)  Exit-West  to : <NOT SET>\n"
      "11.)  Exit-Up    to : <NOT SET>\n"
      "12.)  Exit-Down  to : <NOT SET>\n"
      "13.)  Extra-Desc    : <NOT SET>\n";
  struct Case {
    const char* config;
    std::string show10;
  } cases[] = {
      {"MudName TestMud\n", head + "[3] hatch DoorFlags: None\n" + tail + "Set (Not viewed)\n"},
      {kFullDisplay.c_str(), head +
                                 "[3]\n"
                                 "      Desc          :<NOT SET>\n"
                                 "      Door-Name     : hatch\n"
                                 "      Key-No        :<NO LOCK>\n"
                                 "      Door-Flags    : None\n" +
                                 tail +
                                 "\n"
                                 "            Keyword : first\n"
                                 "            Desc    : <NOT SET>\n"
                                 "            Keyword : second\n"
                                 "            Desc    : Two\n"
                                 "                      lines.\n"
                                 "                      \n"},
  };
  for (const Case& c : cases) {
    // The display form comes from the configuration file, so each case needs a session of its own
    // with that file laid over the fixtures.
    Session s(Overlay{{"iconfig.def", c.config}, {"twld.wld", kOddWorld}});
    EXPECT_EQ(s.run("rshow 10\nrshow 11\nquit\ny\n").out,
              session_out({c.show10, show11}, true, startup_showing(kOddLook)))
        << c.config;
  }
}

// The record rcreate makes: zone, flags and sector are 0, and there are no exits or extras. Only
// the number differs from the room of a newly made file.
const std::string kDummy3010 =
    "#3010\nA dummy room~\nYou are standing inside a dummy room, which should get real.~\n"
    "0 0 0\nS\n";

// A blank answer takes the default, which differs between the questions: YES for creating, NO for
// deleting. So the blank line after "rcreate 3010" makes the room, while the one after the first
// "rpurge 3002" keeps it and a second try with "y" is needed.
TEST(Rooms, CreateAndPurge) {
  Session s;
  RunResult r = s.run(
      "rcreate 3010\n\nrcreate 3011\nno\nrpurge 3002\n\nrpurge 3002\ny\nrlist\nrshow 3003\n"
      "quit\ny\n");
  EXPECT_EQ(
      r.out,
      session_out({"Creating Dummy-Room at [3010].\n"
                   "Do you really want to CREATE/CLONE the room (YES/no)? ",
                   "Creating Dummy-Room at [3011].\n"
                   "Do you really want to CREATE/CLONE the room (YES/no)? Not Done.\n",
                   "Do you really want to delete the room (yes/NO)? Not Done.\n",
                   "Do you really want to delete the room (yes/NO)? ",
                   kListHead + "[3001] The Temple Square\n[3003] The Temple Vault\n"
                               "[3010] A dummy room\n[3050] A Lonely Hut\n[3100] The Annex Hall\n",
                   kShow3003}));
  // The new room is put where its number belongs, between 3003 and 3050, not at the end.
  std::string want = replaced(kWorld, "#3050\n", kDummy3010 + "#3050\n");
  // Must match the fixture's record to the letter, as it is the text to be taken out of the
  // expected file.
  const std::string r3002 =
      "#3002\nThe North Avenue~\nA broad avenue runs north and south.\n~\n30 0 1\n"
      "D2\n~\n~\n0 -1 3001\nS\n";
  // Purging removes the record and nothing else: the north exit of room 3001 still names 3002
  // afterwards.
  EXPECT_EQ(s.file("twld.wld"), replaced(want, r3002, ""));
}

TEST(Rooms, TheCurrentRoomIsTheFirstRoomAtStartUp) {
  // Room 3000 goes before the start room; the start room stays the current
  // one, and the new first room can be purged.
  Session s;
  // "rpurge 3001" is refused without a question, so it has no answer line and the next line is
  // read as a command.
  RunResult r = s.run("rcreate 3000\ny\nrpurge 3001\nrpurge 3000\ny\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({"Creating Dummy-Room at [3000].\n"
                                "Do you really want to CREATE/CLONE the room (YES/no)? ",
                                "Please leave the room before purging it.\n",
                                "Do you really want to delete the room (yes/NO)? "}));
  // Creating room 3000 and purging it again must cancel out exactly, although the file was
  // rewritten each time.
  EXPECT_EQ(s.file("twld.wld"), kWorld);
}

TEST(Rooms, CloneCopiesExitsAndExtrasInFileOrder) {
  Session s(Overlay{{"twld.wld", kOddWorld}});
  // The source is given by pattern, once plain and once as "1.Sunken". Number 5 belongs before the
  // source room 10 and number 12 after the last room, so both ends of the file are covered.
  RunResult r = s.run("rclone Odd 5\ny\nrclone 1.Sunken 12\n\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({"Cloning Room from [10] to [5].\n"
                                "Do you really want to CREATE/CLONE the room (YES/no)? ",
                                "Cloning Room from [11] to [12].\n"
                                "Do you really want to CREATE/CLONE the room (YES/no)? "},
                               true, startup_showing(kOddLook)));
  // Apart from its number a clone is the same record as its source: the exit still leads to room
  // 3, the odd flags and sector are kept, and the extra descriptions stay in order. Room 12 goes
  // just before the end marker.
  EXPECT_EQ(s.file("twld.wld"),
            "#5\nOdd Room~\n~\n31 2048 12\nD3\n~\nhatch~\n0 -1 3\n"
            "E\nfirst~\n~\nE\nsecond~\nTwo\nlines.\n~\nS\n" +
                replaced(kOddWorld, "#9999\n", "#12\nSunken Room~\nDeep.~\n31 1 -1\nS\n#9999\n"));
}

TEST(Rooms, ScratchFileThatCannotBeMadeEndsWithoutChange) {
  Session s;
  // A directory with the scratch file's name stops that file from being opened for writing.
  std::filesystem::create_directory(s.dir() + "/retemp.wld");
  RunResult r = s.run("rpurge 3002\ny\nrlist\n");
  // The session ends at the message and the rlist after it is not run. There is no quit either, so
  // the expected text is put together by hand from the start-up text and one prompt.
  EXPECT_EQ(r.out, startup() +
                       "> Do you really want to delete the room (yes/NO)? "
                       "*** Can't open temporary room file!!!\n");
  EXPECT_EQ(r.status, 0);
  // The change was to go through the scratch file first, so a failure there leaves the room file
  // as it was.
  EXPECT_EQ(s.file("twld.wld"), kWorld);
}

TEST(Rooms, EditOfAMissingNumberCreatesItFirst) {
  Session s;
  // The first redit is refused with "n" and makes nothing. The second takes the default YES, shows
  // the new room with its menu, and "0" leaves the menu without an edit.
  RunResult r = s.run("redit 3020\nn\nredit 3020\n\n0\nquit\ny\n");
  const std::string create =
      "Creating Dummy-Room at [3020].\nDo you really want to CREATE/CLONE the room (YES/no)? ";
  EXPECT_EQ(r.out,
            session_out({create + "Not Done.\n", create + room_display(dummy_room_fields(3020)) +
                                                     "Enter: 0 to quit, 1-13 to edit.\n"}));
  // The room is kept although nothing in it was edited: creating it is a change of its own.
  EXPECT_EQ(s.file("twld.wld"),
            replaced(kWorld, "#3050\n", replaced(kDummy3010, "#3010", "#3020") + "#3050\n"));
}

}  // namespace

}  // namespace rooms_test
