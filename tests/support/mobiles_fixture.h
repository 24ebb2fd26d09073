// The mobiles of the test world (tests/fixtures/world/tmob.mob), record by
// record and as the field list shows them.
#pragma once

#include <string>

// After the texts come actions 2, affects 0 and alignment 500, then level 10, thac0 15, armor 4
// and the two dice, gold and experience, and last position, default position and sex, as kShow3000
// lists them. The bonus in 2d8+-3 is negative: the plus sign is always written.
inline const std::string kRec3000 =
    "#3000\nguard sturdy~\nthe sturdy guard~\nA sturdy guard watches the square.\n~\n"
    "He looks bored.\nHis boots are muddy.\n~\n2 0 500 S\n10 15 4 2d8+-3 1d6+2\n100 900\n8 8 1\n";
// The lone ~ after the long description is an empty description.
inline const std::string kRec3001 =
    "#3001\npriest old~\nthe old priest~\nAn old priest prays here.~\n~\n0 0 1000 S\n"
    "5 18 9 1d10+5 1d4+0\n20 300\n8 8 2\n";
// A detailed record.
inline const std::string kRec3002 =
    "#3002\njanitor~\nthe janitor~\nA janitor sweeps the floor.~\n~\n4 0 -50 X\n"
    "13 12 11 14 15\n10 40\n5 7 60 100 300\n8 8 1 3 7 0 150 170\n-1 5 -1\n1 2 3 4 5\n";
// Shares the name guard with 3000, and leaves the numbers 3003 to 3009 free between the records.
// Affects 8 is listed as DETECT-INVISIBLE.
inline const std::string kRec3010 =
    "#3010\nguard gate~\nthe gate guard~\nA gate guard leans on his spear.~\n~\n0 8 0 S\n"
    "3 19 7 1d8+0 1d4+1\n5 50\n8 8 1\n";
// The end of the file: a number above those of the records, with $ where the names would stand.
inline const std::string kMobEnd = "#19999\n$~\n";
// Has to stay below the records it joins, since they are initialised in the order they are
// defined.
inline const std::string kTmob = kRec3000 + kRec3001 + kRec3002 + kRec3010 + kMobEnd;

// The default mobile under the number `nr`.
inline std::string default_record(int nr) {
  // Only the number varies: default_record(3005) begins with "#3005\nnoname monster~\n".
  return "#" + std::to_string(nr) +
         "\nnoname monster~\nNoname Monster~\nThe Noname Monster is waiting here for nothing.~\n"
         "You see a dummy Monster.~\n0 0 0 S\n1 1 0 1d1+1 1d1+1\n15 20\n9 9 0\n";
}

inline const std::string kShowHead = "\nMobile-Values:\n--------------\n";

// A text whose ~ stands on its own line ends in a newline, which is shown as \n\r before the row's
// own \n. That is why rows 4 and 5 end in \n\r\n, while the long description of 3002, closed on
// the same line, ends in a plain \n.
inline const std::string kShow3000 =
    kShowHead +
    "1.)  Mob-Nr       : 3000\n"
    "2.)  Mob-NameList : guard sturdy\n"
    "3.)  Mob-ShortDesc: the sturdy guard\n"
    "4.)  Mob-LongDesc : A sturdy guard watches the square.\n\r\n"
    "5.)  Mob-Desc     : He looks bored.\n\rHis boots are muddy.\n\r\n"
    "6.)  Mob-Actions  : SENTINEL  \n"
    "7.)  Mob-Affects  : None\n"
    "8.)  Mob-Alignment: 500\n"
    "9.)  Mob-Level    : 10\n"
    "10.) Mob-Thac0    : 15\n"
    "11.) Mob-ArmorCl. : 4\n"
    "12.) Mob-Hitpoints: 2d8+-3\n"
    "13.) Mob-Damage   : 1d6+2\n"
    "14.) Mob-Gold     : 100\n"
    "15.) Mob-ExpPoints: 900\n"
    "16.) Mob-Position : standing\n"
    "17.) Mob-DefPos   : standing\n"
    "18.) Mob-Sex      : male\n";

// The record is marked X instead of S, and the list breaks off after the alignment, with a notice
// in place of rows 9 to 18. The empty description is shown as <NOT SET>.
inline const std::string kShow3002 = kShowHead +
                                     "1.)  Mob-Nr       : 3002\n"
                                     "2.)  Mob-NameList : janitor\n"
                                     "3.)  Mob-ShortDesc: the janitor\n"
                                     "4.)  Mob-LongDesc : A janitor sweeps the floor.\n"
                                     "5.)  Mob-Desc     : <NOT SET>\n"
                                     "6.)  Mob-Actions  : SCAVENGER  \n"
                                     "7.)  Mob-Affects  : None\n"
                                     "8.)  Mob-Alignment: -50\n"
                                     "--> OLD MONSTERS NOT YET SUPPORTED! <--\n";

// The opposite case to 3000 in its flags: no actions, so row 6 reads None, and one affect in row
// 7.
inline const std::string kShow3010 = kShowHead +
                                     "1.)  Mob-Nr       : 3010\n"
                                     "2.)  Mob-NameList : guard gate\n"
                                     "3.)  Mob-ShortDesc: the gate guard\n"
                                     "4.)  Mob-LongDesc : A gate guard leans on his spear.\n"
                                     "5.)  Mob-Desc     : <NOT SET>\n"
                                     "6.)  Mob-Actions  : None\n"
                                     "7.)  Mob-Affects  : DETECT-INVISIBLE  \n"
                                     "8.)  Mob-Alignment: 0\n"
                                     "9.)  Mob-Level    : 3\n"
                                     "10.) Mob-Thac0    : 19\n"
                                     "11.) Mob-ArmorCl. : 7\n"
                                     "12.) Mob-Hitpoints: 1d8+0\n"
                                     "13.) Mob-Damage   : 1d4+1\n"
                                     "14.) Mob-Gold     : 5\n"
                                     "15.) Mob-ExpPoints: 50\n"
                                     "16.) Mob-Position : standing\n"
                                     "17.) Mob-DefPos   : standing\n"
                                     "18.) Mob-Sex      : male\n";

// Shows the name list of each mobile, not its short description, in the order of the records in
// kTmob.
inline const std::string kMobList =
    "Mob-Nr  Name\n-------------------------\n"
    "[3000] guard sturdy\n[3001] priest old\n[3002] janitor\n[3010] guard gate\n";
