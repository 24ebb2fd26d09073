// Sessions for the item editor: the dialogue of every field, refused input,
// the SAVE question, and the item record written afterwards.
#include <gtest/gtest.h>

#include <cstdio>

#include "item_files.h"
#include "session.h"

namespace items_editor_test {

namespace {

// Drives the item editor with scripted answers and checks what follows each menu prompt and what
// the item file holds afterwards. A case gives the answers, the wanted steps and the changed
// record; check runs it in a session of its own through edit, which cuts the output at the menu
// prompts and leaves the item display out. The lists the editor prints are rebuilt from name
// vectors, whose order therefore matters. A last step that begins with the SAVE question means the
// editor counted a change; an empty one means it asked nothing.
const std::string kMenu = "Enter: 0 to quit, 1-16 to edit.\n";
const std::string kSave = "Do you really want to SAVE the changes (YES/no)? ";
const std::string kToggle = "Enter 0 to quit or the Number to toggle :";

// A definition list as the editors print it: two names to a line.
std::string columns(const std::vector<std::string>& names) {
  std::string s;
  char line[128];
  // Steps over pairs; the printed numbers start at 1. An unpaired last name gets a line of its own
  // without padding, as FOLLOW does, number 23 of the affects.
  for (size_t i = 0; i < names.size(); i += 2) {
    const int n = static_cast<int>(i) + 1;
    if (i + 1 < names.size())
      std::snprintf(line, sizeof line, "%.2d.) %-34.34s %.2d.) %-34.34s\n", n, names[i].c_str(),
                    n + 1, names[i + 1].c_str());
    else
      std::snprintf(line, sizeof line, "%.2d.) %s\n", n, names[i].c_str());
    s += line;
  }
  return s;
}

// The spell chooser's list: every name padded, a blank after odd numbers.
std::string spell_columns(const std::vector<std::string>& names) {
  std::string s;
  char cell[64];
  for (size_t i = 0; i < names.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%.2d.) %-34.34s", static_cast<int>(i) + 1, names[i].c_str());
    s += cell;
    s += i % 2 ? "\n" : " ";
  }
  // After an odd count the last cell already has its padding and a blank behind it, so just the
  // line end is still due.
  return names.size() % 2 ? s + "\n" : s;
}

// A type number is its place in this list counted from 1, so FOOD is the 19 in the bread record,
// and 23 is refused.
const std::vector<std::string> kTypes = {
    "LIGHT",           "SCROLL", "WAND", "STAFF", "WEAPON", "FIRE WEAPON", "MISSILE",   "TREASURE",
    "ARMOR",           "POTION", "WORN", "OTHER", "TRASH",  "TRAP",        "CONTAINER", "NOTE",
    "DRINK CONTAINER", "KEY",    "FOOD", "MONEY", "PEN",    "BOAT"};
const std::vector<std::string> kExtras = {"GLOW",  "HUM",       "DARK",      "LOCK",
                                          "EVIL",  "INVISIBLE", "MAGIC",     "NODROP",
                                          "BLESS", "ANTI-GOOD", "ANTI-EVIL", "ANTI-NEUTRAL"};
// Place n stands for bit n - 1: TAKE is 1 and FINGER is 2, so both together are stored as 3.
const std::vector<std::string> kWears = {"TAKE",       "FINGER", "NECK",  "BODY",  "HEAD",
                                         "LEGS",       "FEET",   "HANDS", "ARMS",  "SHIELD",
                                         "ABOUT BODY", "WAIST",  "WRIST", "WIELD", "HOLD"};
const std::vector<std::string> kAffects = {
    "BLIND",        "INVISIBLE",  "DETECT-EVIL",  "DETECT-INVISIBLE",
    "DETECT-MAGIC", "SENSE-LIFE", "HOLD",         "SANCTUARY",
    "GROUP",        "CURSE",      "FLAMING",      "POISON",
    "PROTECT-EVIL", "PARALYSIS",  "MORDEN-SWORD", "FLAMING-SHIELD",
    "SLEEP",        "DODGE",      "SNEAK",        "HIDE",
    "FEAR",         "CHARM",      "FOLLOW"};
const std::vector<std::string> kApplies = {
    "STR",     "DEX",         "INT",        "WIS",          "CON",           "SEX",
    "CLASS",   "LEVEL",       "AGE",        "CHAR-WEIGHT",  "CHAR-HEIGHT",   "MANA",
    "HIT",     "MOVE",        "GOLD",       "EXP",          "ARMOR",         "HITROLL",
    "DAMROLL", "SAVING-PARA", "SAVING-ROD", "SAVING-PETRI", "SAVING-BREATH", "SAVING-SPELL"};
// Stored liquid numbers start at 0 while the printed ones start at 1: WINE is chosen as 3 and
// stored as 2.
const std::vector<std::string> kLiquids = {"WATER",
                                           "BEER",
                                           "WINE",
                                           "ALE",
                                           "DARK ALE",
                                           "WHISKY",
                                           "LEMONADE",
                                           "FIREBREATHER",
                                           "LOCAL SPECIALITY",
                                           "SLIME MOLD JUICE",
                                           "MILK",
                                           "TEA",
                                           "COFFEE",
                                           "BLOOD",
                                           "SALT WATER",
                                           "CLEAR WATER"};
// The place in this list is not the spell number: fireball is fifth here, but the scroll holds it
// as 7.
const std::vector<std::string> kScrollSpells = {
    "armor",        "teleport",   "bless",      "blindness", "fireball",
    "colour spray", "cure light", "cure blind", "heal",      "detect invisibility",
    "identify",     "sanctuary",  "sleep"};

std::string fixture_record(int virt) {
  return record_of(fixture_file("tobj.obj"), virt);
}

// The sub-menu of field 16 for one extra description.
std::string sub(const std::string& keywords, const std::string& description, bool last) {
  // Choice 3 walks on when another entry follows and makes a dummy entry when last is true, so its
  // line tells which will happen.
  return "1.) Keywords    : " + keywords + "\n2.) Description : " + description +
         "\n3.) Next        " + (last ? ": <NOT SET>\n" : "-> Set   (Not viewed)\n") +
         "5.) Delete this entry.\n"
         "Enter: 1-2 to edit, 3 to goto/create next, 0 to quit and 5 to delete.\n";
}

// There is one step per showing of the menu, so the last holds what follows the 0 that leaves the
// editor: the SAVE question or an empty text.
struct Edit {
  std::vector<std::string> steps;  // what follows each menu prompt, the display left out
  std::string file;
};

// Runs `iedit virt` with the answers; the item file starts with `start` as
// the record of `virt` when given.
Edit edit(int virt, const std::string& answers, const std::string& start = "",
          Overlay overlay = {}) {
  if (!start.empty()) overlay["tobj.obj"] = with_record(fixture_file("tobj.obj"), virt, start);
  Session s(overlay);
  RunResult r = s.run("iedit " + std::to_string(virt) + "\n" + answers + "quit\ny\n");
  const std::string tail = "\n> Are you sure (yes/NO)? \n";
  EXPECT_TRUE(r.out.size() >= tail.size() &&
              r.out.compare(r.out.size() - tail.size(), tail.size(), tail) == 0)
      << r.out;
  // With an output shorter than tail the check above has failed and the difference wraps to a huge
  // count, so substr keeps the whole text.
  const std::string out = r.out.substr(0, r.out.size() - tail.size());
  Edit e;
  for (size_t at = out.find(kMenu); at != std::string::npos;) {
    at += kMenu.size();
    size_t next = out.find(kMenu, at);
    std::string step = out.substr(at, next == std::string::npos ? std::string::npos : next - at);
    // The cut takes the line end before Item-Values with it, so a step can end without one, as
    // "Weight unchanged." does. After the last prompt no display follows; find then gives npos and
    // the text stays whole.
    e.steps.push_back(step.substr(0, step.find("\nItem-Values:\n")));
    at = next;
  }
  e.file = s.file("tobj.obj").value_or("");
  return e;
}

// An empty after stands for the record as it was, which is start when that is given, so an item
// that ends up deleted cannot be written as a case.
struct FieldCase {
  const char* name;
  int virt;
  std::string answers;  // after "iedit virt", up to the SAVE answer
  std::vector<std::string> steps;
  std::string after = "";  // the record afterwards; empty: as it was
  std::string start = "";  // the record before; empty: the fixture's
  Overlay overlay = {};
};

void check(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Edit e = edit(c.virt, c.answers, c.start, c.overlay);
    EXPECT_EQ(e.steps, c.steps);
    const std::string before = c.start.empty() ? fixture_record(c.virt) : c.start;
    const std::string want = c.after.empty() ? before : c.after;
    // The whole file is compared, so a save that touched another record fails too.
    EXPECT_EQ(e.file, with_record(fixture_file("tobj.obj"), c.virt, want));
  }
}

TEST(ItemEditor, PlainNumbers) {
  const std::string bread = fixture_record(3002);
  // Zero is a value and is saved; an empty line or a number out of range keeps the old value and
  // counts as no change, so no SAVE question follows. The ranges differ: 65535 is still a weight,
  // while 32768 is too much for the timer. 4294967305 is 2^32 + 9, which would open the weight
  // field if it were cut to 32 bits.
  check({
      {"zero typed",
       3002,
       "9\n0\n0\n\n",
       {"Old weight: 1\nEnter new weight: ", kSave},
       changed(bread, "1 5 1\n", "0 5 1\n")},
      {"not a number",
       3002,
       "9\nx\n0\n",
       {"Old weight: 1\nEnter new weight: Weight unchanged.", ""}},
      {"weight beyond 16 bits",
       3002,
       "9\n70000\n0\n",
       {"Old weight: 1\nEnter new weight: Weight unchanged.", ""}},
      {"weight at its limit",
       3002,
       "9\n65535\n0\n\n",
       {"Old weight: 1\nEnter new weight: ", kSave},
       changed(bread, "1 5 1\n", "65535 5 1\n")},
      {"cost below 0", 3002, "10\n-1\n0\n", {"Old cost: 5\nEnter new cost: Cost unchanged.", ""}},
      {"cost beyond 32 bits",
       3002,
       "10\n4294967296\n0\n",
       {"Old cost: 5\nEnter new cost: Cost unchanged.", ""}},
      {"cost at its limit",
       3002,
       "10\n4294967295\n0\n\n",
       {"Old cost: 5\nEnter new cost: ", kSave},
       changed(bread, "1 5 1\n", "1 4294967295 1\n")},
      {"timer beyond 16 bits",
       3002,
       "12\n32768\n0\n",
       {"Old timer: 0\nEnter new timer: Timer unchanged.", ""}},
      {"menu number beyond 32 bits",
       3002,
       "4294967305\n0\n",
       {"** Illegal input. Try again!\n", ""}},
      {"empty answer",
       3002,
       "11\n\n0\n",
       {"Old cost per day: 1\nEnter new cost per day: Cost per day unchanged.", ""}},
      {"save refused",
       3002,
       "9\n0\n0\nn\n",
       {"Old weight: 1\nEnter new weight: ", kSave + "Not Done.\n"}},
      {"menu number out of range", 3002, "17\n0\n", {"** Illegal input. Try again!\n", ""}},
  });
}

TEST(ItemEditor, TimerIsNotKept) {
  Session s;
  RunResult r = s.run("iedit 3002\n12\n5\n0\n\nishow 3002\nquit\ny\n");
  EXPECT_NE(r.out.find("Old timer: 0\nEnter new timer: \nItem-Values:"), std::string::npos);
  EXPECT_NE(r.out.find("12.) Item-Timer    : 5\n"), std::string::npos);  // while editing
  EXPECT_NE(r.out.find(kSave + "\n> \nItem-Values:"), std::string::npos);
  EXPECT_NE(r.out.rfind("12.) Item-Timer    : 0\n"), std::string::npos);
  // The display before the edit has timer 0 as well, so finding it is not enough; the last one has
  // to come after the 5.
  EXPECT_GT(r.out.rfind("12.) Item-Timer    : 0\n"), r.out.find("12.) Item-Timer    : 5\n"));
  // The save was accepted, yet the file is unchanged: the timer is not written.
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
}

TEST(ItemEditor, OneLineTexts) {
  const std::string bread = fixture_record(3002);
  // An empty line keeps the old text, and so does a line whose first character after any blanks is
  // # or $. Neither counts as a change. The refusal names the field, so its wording differs from
  // case to case.
  check({
      {"name",
       3002,
       "2\nbread rye\n0\n\n",
       {"Old Name List: bread loaf\nEnter New List :", kSave},
       changed(bread, "bread loaf~", "bread rye~")},
      {"empty line",
       3002,
       "3\n\n0\n",
       {"Old ShortDesc: a loaf of bread\nEnter New ShortDesc :Description unchanged.\n", ""}},
      {"line starting a record",
       3002,
       "4\n#bad\n0\n",
       {"Old LongDesc: A loaf of bread lies here.\nEnter New LongDesc :"
        "*** LongDesc: a line may not begin with '#' or '$'.\nDescription unchanged.\n",
        ""}},
      {"blanks before a dollar",
       3002,
       "2\n  $x\n0\n",
       {"Old Name List: bread loaf\nEnter New List :"
        "*** Name List: a line may not begin with '#' or '$'.\nDescription unchanged.\n",
        ""}},
  });
}

TEST(ItemEditor, ActionDescription) {
  const std::string scroll = fixture_record(3010);
  const std::string ask = "Enter New ActionDesc (End with ~):\n";
  // The text runs to the tilde, and a refused line is reported after that, so no rest of the text
  // is taken for a menu choice. A lone tilde clears the description. Clearing an absent text or
  // having one refused still brings the SAVE question, although the record stays as it was.
  check({
      {"set",
       3002,
       "5\nline one\nline two\n~\n0\n\n",
       {"Old ActionDesc: <NOT SET>\n" + ask, kSave},
       changed(fixture_record(3002), "here.~\n~\n", "here.~\nline one\nline two\n~\n")},
      {"cleared",
       3010,
       "5\n~\n0\n\n",
       {"Old ActionDesc:\nThe ink is still fresh.\n\r\n" + ask + "Description cleared.\n", kSave},
       changed(scroll, "The ink is still fresh.\n~\n", "~\n")},
      {"cleared when absent asks to save",
       3002,
       "5\n~\n0\n\n",
       {"Old ActionDesc: <NOT SET>\n" + ask + "Description cleared.\n", kSave}},
      {"refused line keeps the text",
       3010,
       "5\nfine\n$ not\n~\n0\n\n",
       {"Old ActionDesc:\nThe ink is still fresh.\n\r\n" + ask +
            "*** ActionDesc: a line may not begin with '#' or '$'.\n",
        kSave}},
  });
}

TEST(ItemEditor, Type) {
  const std::string bread = fixture_record(3002);
  const std::string odd = changed(bread, "19 0 1", "30 0 1");
  // The first number of "19 0 1" is the type; choosing 8 makes it TREASURE and leaves the other
  // two alone.
  check({
      {"chosen",
       3002,
       "6\n8\n0\n\n",
       {"Old Type:FOOD\n" + columns(kTypes) + "Please enter Number of type (FOOD):", kSave},
       changed(bread, "19 0 1", "8 0 1")},
      {"beyond the list",
       3002,
       "6\n23\n0\n",
       {"Old Type:FOOD\n" + columns(kTypes) +
            "Please enter Number of type (FOOD):Type unchanged.\n",
        ""}},
      {"unknown type",
       3002,
       "6\n\n0\n",
       {"Old Type:*UNKNOWN* - PLEASE REPORT OR UPDATE -ITYPES.DEF-!!!\n" + columns(kTypes) +
            "Please enter Number of type (*UNKNOWN*):Type unchanged.\n",
        ""},
       "",
       odd},
  });
}

TEST(ItemEditor, BitSets) {
  const std::string bread = fixture_record(3002);
  // The list is printed once, then the current set before each answer. Setting MAGIC and clearing
  // it again leaves the record as it was but still asks to save: the toggling counts, not the
  // result. Of the two zeros, the first ends the toggling and the second leaves the menu.
  check({
      {"toggled twice is still a change",
       3002,
       "7\n7\n7\n13\n0\n0\n\n",
       {columns(kExtras) + "\nOld Extras:None\n" + kToggle + "\nOld Extras:MAGIC  \n" + kToggle +
            "\nOld Extras:None\n" + kToggle + "Ilegal Input. Try again.\n\nOld Extras:None\n" +
            kToggle,
        kSave}},
      {"wear position added",
       3002,
       "8\n2\n0\n0\n\n",
       {columns(kWears) + "\nOld Wears:TAKE  \n" + kToggle + "\nOld Wears:TAKE  FINGER  \n" +
            kToggle,
        kSave},
       changed(bread, "19 0 1", "19 0 3")},
      // With AffBitVector off the affect bits are edited but not written.
      {"affects",
       3002,
       "15\n1\n24\n0\n0\n\n",
       {columns(kAffects) + "\nOld Affects:None\n" + kToggle + "\nOld Affects:BLIND  \n" + kToggle +
            "Illegal Input. Try again.\n\nOld Affects:BLIND  \n" + kToggle,
        kSave}},
  });
}

TEST(ItemEditor, ValuesByMeaning) {
  // The stored number is not the place in this list: slash is second and stored as 3, pierce is
  // fifth and stored as 11.
  const std::string weapons = "01.) whip\n02.) slash\n03.) crush\n04.) pound\n05.) pierce\n";
  // The container's 5 is bits 0 and 2, CLOSEABLE and CLOSED. Toggling 3 takes away 4 and toggling
  // 1 takes away 1, so 0 is stored; 9 is refused.
  const std::string flags = columns({"CLOSEABLE", "PICKPROOF", "CLOSED", "LOCKED"});
  // An empty line keeps the value asked for. For the scroll the level stays 12, choice 3 makes the
  // first spell bless, 14 is past the 13 offered and leaves fireball, and the third stays -1. A
  // value without a name, such as weapon type 99 or liquid 40, survives a refused choice. Trash
  // uses no value and type 30 is unknown, so both go back to the menu without reading an answer.
  check({
      {"plain numbers",
       3002,
       "13\n0\n\n0\n\n",
       {"Hours of food (5):Poisoned (0):Value unchanged.\n", kSave},
       changed(fixture_record(3002), "5 0 0 0", "0 0 0 0")},
      {"spells of a scroll",
       3010,
       "13\n\n3\n14\n\n0\n\n",
       {"Level of spells (12):Value unchanged.\n" + spell_columns(kScrollSpells) +
            "Spell 1 (armor) " + spell_columns(kScrollSpells) +
            "Spell 2 (fireball) Spell-Type unchanged.\n" + spell_columns(kScrollSpells) +
            "Spell 3 (UNKNOWN OR ILLEGAL) Spell-Type unchanged.\n",
        kSave},
       changed(fixture_record(3010), "12 1 7 -1", "12 3 7 -1")},
      {"weapon type",
       3001,
       "13\n\n\n5\n0\n\n",
       {"Number of damage dice (3):Value unchanged.\nSize of damage dice (8):Value unchanged.\n" +
            weapons + "Weapon type (slash):",
        kSave},
       changed(kSaved3001, "0 3 8 3", "0 3 8 11")},
      {"weapon type not in the list",
       3020,
       "13\n\n\n9\n0\n",
       {"Number of damage dice (2):Value unchanged.\nSize of damage dice (6):Value unchanged.\n" +
            weapons + "Weapon type (invalid):Weapon-Type unchanged.\n",
        ""},
       "",
       changed(fixture_record(3020), "0 2 6 11", "0 2 6 99")},
      {"container flags",
       3005,
       "13\n\n3\n1\n9\n0\n\n0\n\n",
       {"Capacity (50):Value unchanged.\n" + flags + "Container flags (CLOSEABLE  CLOSED  ).\n" +
            kToggle + "Container flags (CLOSEABLE  ).\n" + kToggle + "Container flags (None).\n" +
            kToggle + "Ilegal Input. Try again.\nContainer flags (None).\n" + kToggle +
            "Key number (3007):Value unchanged.\n",
        kSave},
       changed(fixture_record(3005), "50 5 3007 0", "50 0 3007 0")},
      {"liquid",
       3012,
       "13\n\n\n3\n\n0\n\n",
       {"Capacity (20):Value unchanged.\nContains (10):Value unchanged.\n" + columns(kLiquids) +
            "Liquid type (WATER): Poisoned (0):Value unchanged.\n",
        kSave},
       changed(fixture_record(3012), "20 10 0 0", "20 10 2 0")},
      {"liquid not in the list",
       3012,
       "13\n\n\n17\n\n0\n",
       {"Capacity (20):Value unchanged.\nContains (10):Value unchanged.\n" + columns(kLiquids) +
            "Liquid type (*UNKNOWN*): Liquid-Type unchanged.\nPoisoned (0):Value unchanged.\n",
        ""},
       "",
       changed(fixture_record(3012), "20 10 0 0", "20 10 40 0")},
      {"no value used",
       3002,
       "13\n0\n",
       {"", ""},
       "",
       changed(fixture_record(3002), "19 0 1", "13 0 1")},
      {"unknown type",
       3002,
       "13\n0\n",
       {"*UNKNOWN* - PLEASE REPORT OR UPDATE -ITYPES.DEF-!!!\n", ""},
       "",
       changed(fixture_record(3002), "19 0 1", "30 0 1")},
  });
}

TEST(ItemEditor, ValueMeaningsFromOddDefinitions) {
  // Three spells offered: two on the first line, the third alone. A spell
  // value for a type that has no spells, and an edit code nobody knows.
  const Overlay defs = {
      {"ispells.def",
       "1 0 1 0 0 1\narmor~\n3 0 1 0 0 1\nbless~\n7 0 0 0 0 1\nfireball~\n"
       "9 0 1 0 0 1\nsleep~\n"},
      {"itvals.def", "2 1 1\nSpell 1~\n19 1 1\nSpell~\n19 2 7\nOdd~\n-1\n"},
  };
  // The food case wants this four times; ispells.def above holds four spells.
  const std::string error = "** ERROR IN -ITVALS.DEF-. PLEASE REPORT OR CORRECT!!!\n";
  // Fireball has 0 as its third number where the other spells have 1, and it is not offered for
  // the scroll. That makes sleep the third choice, and its own number, 9, is stored. For food
  // nothing is offered, so the answer 1 is refused; the entry with code 7 prints its message and
  // reads no answer, which leaves the 0 for the menu.
  check({
      {"three spells",
       3010,
       "13\n3\n0\n\n",
       {spell_columns({"armor", "bless", "sleep"}) + "Spell 1 (armor) ", kSave},
       changed(fixture_record(3010), "12 1 7 -1", "12 9 7 -1"),
       "",
       defs},
      {"spells for food",
       3002,
       "13\n1\n0\n",
       {error + error + error + error +
            "Spell (UNKNOWN OR ILLEGAL) Spell-Type unchanged.\n"
            "** UNKNOWN VALUES-SPECIAL!! PLEASE REPORT OR CORRECT YOUR -ITVALS.DEF-!\n",
        ""},
       "",
       "",
       defs},
  });
}

TEST(ItemEditor, Applies) {
  const std::string head = columns(kApplies) + "0.) None\n";
  const std::string bread = fixture_record(3002);
  // The location is asked first, and the modifier just when the slot then holds a location. So 0
  // for the second slot removes HITROLL without a further question, and an empty line at STR keeps
  // it and goes on to the modifier, 2 to 5. Going through the slots counts as a change even when
  // nothing is altered: the refused 25 and -1 still lead to the SAVE question. An unused first
  // slot is not written, so INT in the second gives a single A entry.
  check({
      {"keep the first, clear the second",
       3001,
       "14\n\n5\n0\n0\n\n",
       {head + "Which 1. apply (STR): Apply unchanged.\nWhich modifier (2): "
               "Which 2. apply (HITROLL): ",
        kSave},
       changed(kSaved3001, "A\n1 2\nA\n18 -1\n", "A\n1 5\n")},
      {"empty slot kept is a change",
       3002,
       "14\n\n3\n\n0\n\n",
       {head + "Which 1. apply (NONE): Apply unchanged.\nWhich 2. apply (NONE): "
               "Which modifier (0): Modifier unchanged.\n",
        kSave},
       bread + "A\n3 0\n"},
      {"beyond the list",
       3002,
       "14\n25\n-1\n0\nn\n",
       {head + "Which 1. apply (NONE): Apply unchanged.\nWhich 2. apply (NONE): Apply unchanged.\n",
        kSave + "Not Done.\n"}},
      {"location not in the list",
       3002,
       "14\n\n\n\n0\n\n",
       {head + "Which 1. apply (*UNKNOWN*): Apply unchanged.\nWhich modifier (3): "
               "Modifier unchanged.\nWhich 2. apply (NONE): Apply unchanged.\n",
        kSave},
       "",
       bread + "A\n40 3\n"},
  });
}

TEST(ItemEditor, ExtraDescriptions) {
  const std::string dummy = "This is a Dummy, please make me valid!!";
  // Runes is shown before blade when the entries are walked with 3; a new entry goes behind both.
  const std::string blade = "The blade is notched.\n\r", runes = "The runes read: strike true.\n\r";
  // The bread has no entries, so choosing field 16 makes one, and that alone asks to save.
  // Deleting shows the next entry after y and the same one after n; with the last one gone the
  // sub-menu closes by itself, so the following 0 is for the item menu. A lone tilde keeps the old
  // description here, while it clears an action description. An unknown choice such as 7 just
  // shows the sub-menu again.
  check({
      {"a dummy is made at once",
       3002,
       "16\n0\n0\n\n",
       {sub("dummy", dummy, true), kSave},
       fixture_record(3002) + "E\ndummy~\n" + dummy + "~\n"},
      {"walk, add and fill",
       3001,
       "16\n3\n3\n1\ngem\n2\nIt sparkles.\n~\n0\n0\n\n",
       {sub("runes", runes, false) + sub("blade", blade, true) + sub("dummy", dummy, true) +
            "Old keywords: dummy\nEnter new keywords :" + sub("gem", dummy, true) +
            "Old Description:\n" + dummy + "\nEnter New Description (End with ~):\n" +
            sub("gem", "It sparkles.\n\r", true),
        kSave},
       changed(kSaved3001, "A\n1 2", "E\ngem~\nIt sparkles.\n~\nA\n1 2")},
      {"delete all",
       3001,
       "16\n5\ny\n5\nn\n5\ny\n0\n\n",
       {sub("runes", runes, false) + "Are you sure (yes/NO)? " + sub("blade", blade, true) +
            "Are you sure (yes/NO)? " + sub("blade", blade, true) + "Are you sure (yes/NO)? ",
        kSave},
       changed(fixture_record(3001), fixture_record(3001).substr(fixture_record(3001).find("E\n")),
               "A\n1 2\nA\n18 -1\n")},
      {"refused and unchanged",
       3001,
       "16\n1\n#gem\n2\n~\n7\n0\n0\n",
       {sub("runes", runes, false) +
            "Old keywords: runes\nEnter new keywords :*** Keywords: a line may not begin with '#' "
            "or '$'.\nKeywords unchanged.\n" +
            sub("runes", runes, false) + "Old Description:\n" + runes +
            "\nEnter New Description (End with ~):\nDescription unchanged.\n" +
            sub("runes", runes, false) + sub("runes", runes, false),
        ""}},
  });
}

TEST(ItemEditor, Renumbering) {
  const std::string asked = "Current Item Number: #3002\nNew Number (3002):";
  // Field 1 makes a copy under the new number and leaves the item's own number alone. The answers
  // here make no copy, and no SAVE question follows them.
  check({
      {"empty answer", 3002, "1\n\n0\n", {asked + "Item-Nr Unchanged", ""}},
      {"not a number", 3002, "1\nx\n0\n", {asked + "** Illegal input\n", ""}},
      {"the same number", 3002, "1\n3002\n0\n", {asked + "Item-Nr Unchanged\n", ""}},
      {"a number in use",
       3002,
       "1\n3001\n0\n",
       {asked + "Given Item-Number is already used! Clone canceled.\n", ""}},
      {"clone declined",
       3002,
       "1\n3003\nn\n0\n",
       {asked + "Cloning Item from [3002] to [3003].\n"
                "Do you really want to CREATE/CLONE the item (YES/no)? Not Done.\n",
        ""}},
  });
  // A clone put before the item moves it one place on; the save still
  // replaces the item itself, and the clone keeps the name it had.
  Edit e = edit(3002, "1\n3000\n\n2\nbread rye\n0\n\n");
  EXPECT_EQ(e.steps, (std::vector<std::string>{
                         asked + "Cloning Item from [3002] to [3000].\n"
                                 "Do you really want to CREATE/CLONE the item (YES/no)? ",
                         "Old Name List: bread loaf\nEnter New List :", kSave}));
  const std::string bread = fixture_record(3002);
  // The clone stands before 3001 with the old name; the item keeps its number and gets the new
  // name.
  EXPECT_EQ(e.file, inserted(with_record(fixture_file("tobj.obj"), 3002,
                                         changed(bread, "bread loaf~", "bread rye~")),
                             3001, changed(bread, "#3002", "#3000")));
}

TEST(ItemEditor, EndOfInputSavesWhatWasDone) {
  // At the end of input every answer is an empty line: the menus end, and
  // the SAVE question takes its default.
  Session s;
  // The two 3s go from runes to blade and then to a new dummy entry. The input stops inside the
  // sub-menu, with no 0, no SAVE answer and no quit.
  RunResult r = s.run("iedit 3001\n16\n3\n3\n");
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0);
  // The dummy entry in the file shows that the default YES was taken.
  EXPECT_EQ(
      record_of(*s.file("tobj.obj"), 3001),
      changed(kSaved3001, "A\n1 2", "E\ndummy~\nThis is a Dummy, please make me valid!!~\nA\n1 2"));
}

}  // namespace

}  // namespace items_editor_test
