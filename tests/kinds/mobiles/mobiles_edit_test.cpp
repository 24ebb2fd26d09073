// Sessions for the mobile editor: every field editor with its prompts and
// refusals, the menu, the number change and the save.
#include <gtest/gtest.h>

#include "mobiles_fixture.h"
#include "session.h"

namespace mobiles_edit_test {

namespace {

// Printed again after a field editor or a refused selection. Answers are not echoed, so in the
// expected output a prompt without a newline runs straight into the text that follows it.
const std::string kMenu = "Enter: 0 to quit, 1-18 to edit.\n";
// An empty line or y saves, n or no does not.
const std::string kSaveQ = "Do you really want to SAVE the changes (YES/no)? ";
const std::string kCreateQ = "Do you really want to CREATE/CLONE the mobile (YES/no)? ";
const std::string kToggle = "Enter 0 to quit or the Number to toggle :";

// Numbered from 0: the number typed is the number stored, so choosing 3, stunned, puts a 3 into
// the record.
const std::string kPositionList =
    "00.) dead                               01.) mortally wounded                  \n"
    "02.) incapacitated                      03.) stunned                           \n"
    "04.) sleeping                           05.) resting                           \n"
    "06.) sitting                            07.) fighting                          \n"
    "08.) standing                           09.) floating                          \n";
const std::string kSexList =
    "00.) neutral                            01.) male                              \n"
    "02.) female\n";
// Numbered from 1, because 0 leaves the editor. Each entry toggles one bit, entry 1 the lowest:
// SPECIAL is 1 in the record, SENTINEL would be 2. The list ends at 12, so 13 is refused.
const std::string kActionList =
    "01.) SPECIAL                            02.) SENTINEL                          \n"
    "03.) SCAVENGER                          04.) ISNPC                             \n"
    "05.) NICE-THIEF                         06.) AGGRESSIVE                        \n"
    "07.) STAY-ZONE                          08.) WIMPY                             \n"
    "09.) AGGRESSIVE-EVIL                    10.) AGGRESSIVE-GOOD                   \n"
    "11.) AGGRESSIVE-NEUTRAL                 12.) MEMORY                            \n";
// Numbered like the actions: DETECT-INVISIBLE is entry 4 with bit value 8, which mobile 3010
// starts with. Toggling BLIND, entry 1, makes that 9.
const std::string kAffectList =
    "01.) BLIND                              02.) INVISIBLE                         \n"
    "03.) DETECT-EVIL                        04.) DETECT-INVISIBLE                  \n"
    "05.) DETECT-MAGIC                       06.) SENSE-LIFE                        \n"
    "07.) HOLD                               08.) SANCTUARY                         \n"
    "09.) GROUP                              10.) CURSE                             \n"
    "11.) FLAMING                            12.) POISON                            \n"
    "13.) PROTECT-EVIL                       14.) PARALYSIS                         \n"
    "15.) MORDEN-SWORD                       16.) FLAMING-SHIELD                    \n"
    "17.) SLEEP                              18.) DODGE                             \n"
    "19.) SNEAK                              20.) HIDE                              \n"
    "21.) FEAR                               22.) CHARM                             \n"
    "23.) FOLLOW\n";

// Mobile 3010 is the last one in the fixture file, so an expected file is this, then the 3010
// record, then kMobEnd.
const std::string kBefore3010 = kRec3000 + kRec3001 + kRec3002;

// One field editor run on mobile 3010, then the menu left with 0 and a save
// question answered y.
struct FieldCase {
  // Each answer carries its own newline. The test puts the medit command in front and adds the 0
  // that leaves the menu.
  const char* keys;                    // typed at the menu: the selection and the answers
  std::string dialogue;                // what the field editor prints
  // An empty shown_from means the list must come back just as it was, which is how refusals are
  // checked.
  std::string shown_from, shown_to;    // the change in the field list; none when empty
  std::string record_from, record_to;  // the change in the record; none when empty
  // Decides whether a y is sent, so it must match what the editor does: if the question came
  // unexpectedly, the quit that follows would be taken as its answer.
  bool asks_save;                      // the edit ends with the save question
};

TEST(MobileEditor, FieldEditors) {
  const std::string desc_prompt = "Enter New Description (End with ~):\n";
  // The text is read up to a ~, so an answer may have several lines. In the field list each of
  // them ends with "\n\r", while the record holds a plain "\n"; that is why the two expected texts
  // of the two-line case differ.
  const std::string long_prompt =
      "Old LongDesc: A gate guard leans on his spear.\nEnter New LongDesc (End with ~):\n";
  // The cases put the field's name in front, as in "*** ShortDesc:". A text line that begins with
  // '#' would look like the start of a record when the file is read again.
  const std::string refused = " a line may not begin with '#' or '$'.\nDescription unchanged.\n";
  // Asked in three steps: number of dices, size, added points. An empty line keeps that one part,
  // so the answers 2, empty and -3 turn 1d8+0 into 2d8+-3. The plus sign is fixed text, hence both
  // signs before a negative addition.
  const std::string hit = "Old Hitpoints: 1d8+0\nEnter new number of dices: ";
  const std::string dam = "Old Damage: 1d4+1\nEnter new number of dices: ";
  const std::string position =
      "Old Position:standing\n" + kPositionList + "Please enter Number of position (standing):";
  const std::string defpos = "Old Default Position:standing\n" + kPositionList +
                             "Please enter Number of position (standing):";
  const std::string sex = "Old Sex:male\n" + kSexList + "Please enter Number of Sex (male):";
  const std::string number = "Current Mobile Number: #3010\nNew Number (3010):";
  const std::string name = "Old Name List: guard gate\nEnter New List :";
  const std::string shortd = "Old ShortDesc: the gate guard\nEnter New ShortDesc :";
  // Mobile 3010 has no description, so its record has a lone ~ after the long one, and an edit
  // fills that place.
  const std::string no_desc = "Old Description: <NOT SET>\n" + desc_prompt;
  // Typing the old value again still counts as an edit and asks to save, as the alignment case
  // with 0 shows; an empty line does not. Some refused numbers would look valid if they were cut:
  // a level of 300 would become 44 in eight bits, 4294967297 would become 1 in thirty-two, and an
  // armor of 70000 would become 4464 in sixteen.
  const FieldCase cases[] = {
      {"1\n\n", number + "Mobile-Nr Unchanged", "", "", "", "", false},
      {"1\nabc\n", number + "** Illegal input\n", "", "", "", "", false},
      {"1\n3010\n", number + "Mobile-Nr Unchanged\n", "", "", "", "", false},
      {"1\n3000\n", number + "Given Mobile-Number is already used! Clone canceled.\n", "", "", "",
       "", false},
      {"2\nguard tall\n", name, "guard gate", "guard tall", "guard gate~", "guard tall~", true},
      {"2\n\n", name + "Description unchanged.\n", "", "", "", "", false},
      {"2\n#1 guard\n", name + "*** Name List:" + refused, "", "", "", "", false},
      {"3\nthe tall guard\n", shortd, "the gate guard", "the tall guard", "the gate guard~",
       "the tall guard~", true},
      {"3\n$ guard\n", shortd + "*** ShortDesc:" + refused, "", "", "", "", false},
      {"4\nA tall guard\nstands here.\n~\n", long_prompt, "A gate guard leans on his spear.",
       "A tall guard\n\rstands here.\n\r", "A gate guard leans on his spear.~\n",
       "A tall guard\nstands here.\n~\n", true},
      {"4\n~\n", long_prompt + "Description unchanged.\n", "", "", "", "", false},
      {"4\nfirst\n$5 more\n~\n", long_prompt + "*** LongDesc:" + refused, "", "", "", "", false},
      {"5\nHe yawns.~\n", no_desc, "<NOT SET>", "He yawns.", "spear.~\n~\n",
       "spear.~\nHe yawns.~\n", true},
      // The description editor always ends with the save question.
      {"5\n~\n", no_desc + "Description cleared.\n", "", "", "", "", true},
      {"5\none\n#two\n~\n", no_desc + "*** Description:" + refused, "", "", "", "", true},
      // Toggled twice: the same bits, but still saved.
      {"6\n3\n3\n0\n",
       kActionList + "\nOld Actions:None\n" + kToggle + "\nOld Actions:SCAVENGER  \n" + kToggle +
           "\nOld Actions:None\n" + kToggle,
       "", "", "", "", true},
      {"6\n1\n13\n0\n",
       kActionList + "\nOld Actions:None\n" + kToggle + "\nOld Actions:SPECIAL  \n" + kToggle +
           "Ilegal Input. Try again.\n\nOld Actions:SPECIAL  \n" + kToggle,
       "None\n7.)", "SPECIAL  \n7.)", "0 8 0 S", "1 8 0 S", true},
      {"7\n1\n24\n0\n",
       kAffectList + "\nOld Affects:DETECT-INVISIBLE  \n" + kToggle +
           "\nOld Affects:BLIND  DETECT-INVISIBLE  \n" + kToggle +
           "Illegal Input. Try again.\n\nOld Affects:BLIND  DETECT-INVISIBLE  \n" + kToggle,
       ": DETECT-INVISIBLE", ": BLIND  DETECT-INVISIBLE", "0 8 0 S", "0 9 0 S", true},
      {"8\n-350\n", "Old alignment: 0\nEnter new alignment: ", "Alignment: 0", "Alignment: -350",
       "0 8 0 S", "0 8 -350 S", true},
      {"8\n0\n", "Old alignment: 0\nEnter new alignment: ", "", "", "", "", true},
      {"8\n\n", "Old alignment: 0\nEnter new alignment: Alignment unchanged.", "", "", "", "",
       false},
      {"9\n-1\n", "Old level: 3\nEnter new level: Level unchanged.", "", "", "", "", false},
      // Out of the field's range 0..255: refused, never cut.
      {"9\n40000\n", "Old level: 3\nEnter new level: Level unchanged.", "", "", "", "", false},
      {"9\n300\n", "Old level: 3\nEnter new level: Level unchanged.", "", "", "", "", false},
      {"9\n4294967297\n", "Old level: 3\nEnter new level: Level unchanged.", "", "", "", "", false},
      {"9\n255\n", "Old level: 3\nEnter new level: ", "Level    : 3", "Level    : 255", "3 19 7 ",
       "255 19 7 ", true},
      {"10\n0\n", "Old thac0: 19\nEnter new thac0: ", "Thac0    : 19", "Thac0    : 0", "3 19 7 ",
       "3 0 7 ", true},
      {"11\n70000\n", "Old armor: 7\nEnter new armor: Armor unchanged.", "", "", "", "", false},
      {"11\n-32768\n", "Old armor: 7\nEnter new armor: ", "ArmorCl. : 7", "ArmorCl. : -32768",
       "3 19 7 ", "3 19 -32768 ", true},
      {"11\nx\n", "Old armor: 7\nEnter new armor: Armor unchanged.", "", "", "", "", false},
      {"12\n2\n\n-3\n",
       hit + "Enter new size of dice: Size of dice unchanged.\nEnter new hit-add: ", "1d8+0",
       "2d8+-3", "1d8+0", "2d8+-3", true},
      {"13\n\n\n\n",
       dam + "Number of dices unchanged.\nEnter new size of dice: Size of dice unchanged.\n"
             "Enter new dam-add: Dam-add unchanged.",
       "", "", "", "", false},
      {"13\n3\n6\n0\n", dam + "Enter new size of dice: Enter new dam-add: ", "1d4+1", "3d6+0",
       "1d4+1", "3d6+0", true},
      // Gold is written unsigned: 0..4294967295, nothing is cut or wrapped.
      {"14\n-1\n", "Old gold: 5\nEnter new gold: Gold unchanged.", "", "", "", "", false},
      {"14\n99999999999\n", "Old gold: 5\nEnter new gold: Gold unchanged.", "", "", "", "", false},
      {"14\n4294967295\n", "Old gold: 5\nEnter new gold: ", "Gold     : 5", "Gold     : 4294967295",
       "5 50\n", "4294967295 50\n", true},
      {"14\n\n", "Old gold: 5\nEnter new gold: Gold unchanged.", "", "", "", "", false},
      {"15\n-5\n", "Old ExpPoints: 50\nEnter new ExpPoints: ", "ExpPoints: 50", "ExpPoints: -5",
       "5 50\n", "5 -5\n", true},
      {"15\nten\n", "Old ExpPoints: 50\nEnter new ExpPoints: ExpPoints unchanged.", "", "", "", "",
       false},
      {"16\n3\n", position, "Position : standing", "Position : stunned", "8 8 1\n", "3 8 1\n",
       true},
      {"16\n10\n", position + "Position unchanged.\n", "", "", "", "", false},
      {"17\n0\n", defpos, "DefPos   : standing", "DefPos   : dead", "8 8 1\n", "8 0 1\n", true},
      {"17\n-1\n", defpos + "Default Position unchanged.\n", "", "", "", "", false},
      {"18\n2\n", sex, "Sex      : male", "Sex      : female", "8 8 1\n", "8 8 2\n", true},
      {"18\n\n", sex + "Sex unchanged.\n", "", "", "", "", false},
  };
  for (const FieldCase& c : cases) {
    // A new session per case, so that no edit carries over into the next one.
    Session s;
    // The expected list and record are each made from the fixture's by one replacement, so
    // everything outside the edited field must stay the same character for character.
    std::string shown =
        c.shown_from.empty() ? kShow3010 : replaced(kShow3010, c.shown_from, c.shown_to);
    std::string record =
        c.record_from.empty() ? kRec3010 : replaced(kRec3010, c.record_from, c.record_to);
    std::string input = "medit 3010\n" + std::string(c.keys) + "0\n" + (c.asks_save ? "y\n" : "");
    // The field list appears twice, before the edit and after it, and the dialogue stands between
    // the two.
    EXPECT_EQ(s.run(input + "quit\ny\n").out, session_out({kShow3010 + kMenu + c.dialogue + shown +
                                                           kMenu + (c.asks_save ? kSaveQ : "")}))
        << c.keys;
    EXPECT_EQ(s.file("tmob.mob"), kBefore3010 + record + kMobEnd) << c.keys;
  }
}

TEST(MobileEditor, MenuAnswersThatAreNoSelection) {
  struct MenuCase {
    const char* keys;
    std::string out;
  };
  // 19 and -1 lie outside the menu and bring it back with a message. x brings no message: it
  // leaves the menu, as 0 does.
  const MenuCase cases[] = {
      {"19\n-1\nx\n",
       kMenu + "** Illegal input. Try again!\n" + kMenu + "** Illegal input. Try again!\n" + kMenu},
      {"", kMenu},  // end of input ends the edit
  };
  for (const MenuCase& c : cases) {
    Session s;
    RunResult r = s.run("medit 3010\n" + std::string(c.keys));
    // A menu that kept asking at the end of input would never stop, so the run has to finish by
    // itself here, without a 0 or a quit.
    EXPECT_FALSE(r.timed_out) << c.keys;
    // The last "> " is the command prompt that follows the edit, where the input ends.
    EXPECT_EQ(r.out, session_out({kShow3010 + c.out}, false) + "> ") << c.keys;
    EXPECT_EQ(s.file("tmob.mob"), kTmob) << c.keys;
  }
}

struct SaveCase {
  const char* name;
  const char* input;
  std::string out;
  // The whole mobile file, so the order of the records is checked too.
  std::string file;
};

TEST(MobileEditor, NumberChangeAndSave) {
  const std::string number = "Current Mobile Number: #3010\nNew Number (3010):";
  // A number change makes a copy under the new number and leaves 3010 in the file. The editor goes
  // on with 3010, as the field list after the question shows.
  const std::string clone = "Cloning Mobile from [3010] to [3004].\n" + kCreateQ;
  const std::string align = "Old alignment: 0\nEnter new alignment: ";
  const std::string shown7 = replaced(kShow3010, "Alignment: 0", "Alignment: 7");
  const std::string rec7 = replaced(kRec3010, "0 8 0 S", "0 8 7 S");
  const std::string start = kShow3010 + kMenu;
  // In the second case the inputs are 1 and 3004, an empty line to create, 8 and 7, 0, and an
  // empty line to save. The copy is made before the edit, so #3004 keeps alignment 0 and #3010
  // gets 7. In the third case the copy takes the 7, and after the no #3010 keeps its 0. A copy is
  // written on its own question, so it stays whatever the save question gets, and a number change
  // alone leaves nothing to save.
  const SaveCase cases[] = {
      {"save refused keeps the file", "8\n7\n0\nn\n",
       start + align + shown7 + kMenu + kSaveQ + "Not Done.\n", kTmob},
      // The clone goes before 3010; the save still replaces 3010.
      {"number change, then an edit, saved", "1\n3004\n\n8\n7\n0\n\n",
       start + number + clone + kShow3010 + kMenu + align + shown7 + kMenu + kSaveQ,
       kBefore3010 + replaced(kRec3010, "#3010", "#3004") + rec7 + kMobEnd},
      // The clone takes the unsaved change; the refused save leaves 3010.
      {"an edit, then a number change, save refused", "8\n7\n1\n3004\n\n0\nno\n",
       start + align + shown7 + kMenu + number + clone + shown7 + kMenu + kSaveQ + "Not Done.\n",
       kBefore3010 + replaced(rec7, "#3010", "#3004") + kRec3010 + kMobEnd},
      {"only the number changed: no save question", "1\n3004\ny\n0\n",
       start + number + clone + kShow3010 + kMenu,
       kBefore3010 + replaced(kRec3010, "#3010", "#3004") + kRec3010 + kMobEnd},
      {"clone refused", "1\n3004\nn\n0\n",
       start + number + clone + "Not Done.\n" + kShow3010 + kMenu, kTmob},
  };
  for (const SaveCase& c : cases) {
    Session s;
    EXPECT_EQ(s.run("medit 3010\n" + std::string(c.input) + "quit\ny\n").out, session_out({c.out}))
        << c.name;
    EXPECT_EQ(s.file("tmob.mob"), c.file) << c.name;
  }
}

TEST(MobileEditor, DetailedMobileKeepsItsLayout) {
  // Level and alignment of a detailed record are saved into its own lines.
  Session s;
  // Expected after both edits: the new alignment shows in this list, the new level does not.
  const std::string shown = replaced(kShow3002, "Alignment: -50", "Alignment: 7");
  // The mobile is picked by name here, not by number. The answers are 8 and 7, 9 and 12, 0 to
  // leave, and an empty line to save both changes at once.
  EXPECT_EQ(s.run("medit janitor\n8\n7\n9\n12\n0\n\nquit\ny\n").out,
            session_out({kShow3002 + kMenu + "Old alignment: -50\nEnter new alignment: " + shown +
                         kMenu + "Old level: 7\nEnter new level: " + shown + kMenu + kSaveQ}));
  std::string rec = replaced(kRec3002, "4 0 -50 X", "4 0 7 X");
  // The level is the fifth number here and goes from 7 to 12; the numbers around it must survive
  // the save.
  rec = replaced(rec, "8 8 1 3 7 0", "8 8 1 3 12 0");
  // 3002 stands between other records, so this also checks that a save leaves its neighbours as
  // they were.
  EXPECT_EQ(s.file("tmob.mob"), kRec3000 + kRec3001 + rec + kRec3010 + kMobEnd);
}

TEST(MobileEditor, PositionBeyondTheList) {
  // The field list and the "Old Position" line print this full text; the prompt puts just
  // "*UNKNOWN*" in its brackets.
  const std::string pos = "*UNKNOWN* - PLEASE REPORT OR UPDATE -MPOS.DEF-!!!\n";
  // The list ends at 9, so 12 has no name. The first number is the position; the second, the
  // default position, stays 8.
  const std::string rec = replaced(kRec3010, "8 8 1\n", "12 8 1\n");
  Session s(Overlay{{"tmob.mob", kBefore3010 + rec + kMobEnd}});
  const std::string before = replaced(kShow3010, "Position : standing\n", "Position : " + pos);
  // A value without a name must not block the editor: choosing 3 replaces the 12, and the field
  // list then shows "stunned".
  EXPECT_EQ(s.run("medit 3010\n16\n3\n0\ny\nquit\ny\n").out,
            session_out({before + kMenu + "Old Position:" + pos + kPositionList +
                         "Please enter Number of position (*UNKNOWN*):" +
                         replaced(kShow3010, "Position : standing", "Position : stunned") + kMenu +
                         kSaveQ}));
  EXPECT_EQ(s.file("tmob.mob"), kBefore3010 + replaced(kRec3010, "8 8 1\n", "3 8 1\n") + kMobEnd);
}

}  // namespace

}  // namespace mobiles_edit_test
