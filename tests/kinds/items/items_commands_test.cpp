// Sessions for the item commands: arguments, lookups, the displays and
// lists, and what creating, cloning and deleting leave in the item file.
#include <gtest/gtest.h>

#include "item_files.h"
#include "session.h"

namespace items_commands_test {

namespace {

// Feeds command lines to sessions of the program and compares the output, then the item file left
// behind. The constants hold the wanted displays and prompts; run_commands joins its commands into
// one input, so a later command sees what an earlier one created or deleted. Wanted files are
// derived from the fixture by adding, replacing or dropping single records, so a change to another
// record fails the comparison as well.
const std::string kShow3001 =
    "\nItem-Values:\n------------\n"
    "1.)  Item-Nr       : 3001\n"
    "2.)  Item-NameList : sword long\n"
    "3.)  Item-ShortDesc: a long sword\n"
    "4.)  Item-LongDesc : A long sword lies here.\n"
    "5.)  Item-ActDesc  : You swing the long sword.\n\rIt sings through the air.\n\r\n"
    "6.)  Item-Type     : WEAPON\n"
    "7.)  Item-Extras   : MAGIC  \n"
    "8.)  Item-Wear     : TAKE  WIELD  \n"
    "9.)  Item-Weigth   : 10\n"
    "10.) Item-Cost     : 100\n"
    "11.) Item-Cost/Day : 10\n"
    "12.) Item-Timer    : 0\n"
    "13.) Values[0..3]  : 0 3 8 3\n"
    "14.) Item-Apply    : STR (2) - HITROLL (-1)\n"
    "15.) Item-Affects  : None\n"
    "16.) Item-ExtraDesc-> Set   (Not viewed)\n";

const std::string kShow3010 =
    "\nItem-Values:\n------------\n"
    "1.)  Item-Nr       : 3010\n"
    "2.)  Item-NameList : scroll parchment\n"
    "3.)  Item-ShortDesc: a parchment scroll\n"
    "4.)  Item-LongDesc : A parchment scroll lies rolled up here.\n"
    "5.)  Item-ActDesc  -> Set   (Not viewed)\n"
    "6.)  Item-Type     : SCROLL\n"
    "7.)  Item-Extras   : None\n"
    "8.)  Item-Wear     : TAKE  \n"
    "9.)  Item-Weigth   : 1\n"
    "10.) Item-Cost     : 50\n"
    "11.) Item-Cost/Day : 5\n"
    "12.) Item-Timer    : 0\n"
    "13.) Values[0..3]  : 12 1 7 -1\n"
    "14.) Item-Apply    : NONE (0) - NONE (0)\n"
    "15.) Item-Affects  : None\n"
    "16.) Item-ExtraDesc: <NOT SET>\n";

const std::string kShow3020 =
    "\nItem-Values:\n------------\n"
    "1.)  Item-Nr       : 3020\n"
    "2.)  Item-NameList : sword short\n"
    "3.)  Item-ShortDesc: a short sword\n"
    "4.)  Item-LongDesc : A short sword lies here.\n"
    "5.)  Item-ActDesc  : <NOT SET>\n"
    "6.)  Item-Type     : WEAPON\n"
    "7.)  Item-Extras   : None\n"
    "8.)  Item-Wear     : TAKE  WIELD  \n"
    "9.)  Item-Weigth   : 8\n"
    "10.) Item-Cost     : 60\n"
    "11.) Item-Cost/Day : 6\n"
    "12.) Item-Timer    : 0\n"
    "13.) Values[0..3]  : 0 2 6 11\n"
    "14.) Item-Apply    : NONE (0) - NONE (0)\n"
    "15.) Item-Affects  : None\n"
    "16.) Item-ExtraDesc: <NOT SET>\n";

const std::string kListHead = "Obj-Nr  Name\n-------------------------\n";
// The file also has a #19999 entry after these, which the list leaves out.
const std::string kAll =
    kListHead +
    "[3001] sword long\n[3002] bread loaf\n[3005] chest wooden\n[3010] scroll parchment\n"
    "[3012] skin water\n[3020] sword short\n";

// Capitals mark the default: an empty line creates here, and declines at the delete prompt below.
const std::string kCreatePrompt = "Do you really want to CREATE/CLONE the item (YES/no)? ";
const std::string kDeletePrompt = "Do you really want to DELETE the item (yes/NO)? ";
const std::string kUsed = "Given Item-Number is already used! Clone canceled.\n";
const std::string kOutOfRange = "*** Numbers of new records go from 0 to 32767!\n";

// Type 13 is TRASH in the editor's type list, the lone tilde is an absent action description, and
// the last line holds weight, cost and cost per day.
const std::string kDummy3003 =
    "#3003\ndummy fake~\na dummy fake~\na dummy fake floats through the database here.~\n"
    "~\n13 0 1\n0 0 0 0\n1 1 1\n";

struct Command {
  std::string line;  // with the answers it reads
  std::string out;
};

// Runs the commands in one session; gives the item file afterwards.
std::string run_commands(const std::vector<Command>& commands) {
  Session s;
  std::string input;
  std::vector<std::string> outputs;
  for (const Command& c : commands) {
    // The line end added here completes the last answer, so "icreate 3003\n" sends the command and
    // then an empty line.
    input += c.line + "\n";
    outputs.push_back(c.out);
  }
  RunResult r = s.run(input + "quit\ny\n");
  EXPECT_EQ(r.out, session_out(outputs));
  // A missing file becomes an empty text, so the caller's comparison reports it.
  return s.file("tobj.obj").value_or("");
}

// A pattern may carry a count in front: sword matches 3001 and 3020, so 2.sword gives 3020 and
// 3.sword finds nothing. Words after the first argument are ignored, as in the line with 3010 and
// 3001.
TEST(ItemCommands, Show) {
  const std::string file = run_commands({
      {"ishow 3001", kShow3001},
      {"ishow 3001x", kShow3001},  // digits first: a number
      {"ishow 68537", kNotFound},  // 3001 + 65536: no virtual number, a pattern
      {"ishow 3010 3001", kShow3010},
      {"ishow sword", kShow3001},
      {"ishow 2.sword", kShow3020},
      {"ishow 3.sword", kNotFound},
      {"ishow 0.sword", kNotFound},
      {"ishow x.sword", kNotFound},
      {"ishow Sword", kNotFound},  // patterns are case-sensitive
      {"ishow 0", kNotFound},      // virtual number 0: no such item
      {"ishow 00", kNotFound},     // a pattern
      {"ishow -5", kNotFound},     // a pattern
      {"ishow 65535", kNotFound},  // low 16 bits negative: a pattern
      {"ishow", "*** Syntax: ISHOW <ItemNr|[Nr.]Pattern>\n"},
  });
  EXPECT_EQ(file, fixture_file("tobj.obj"));
}

TEST(ItemCommands, ShowsWhatTheListsDoNotName) {
  std::string rec = record_of(fixture_file("tobj.obj"), 3002);
  // Type 30 lies past the 22 named types, and the appended location 40 past the 24 named applies;
  // the modifier 3 is still shown beside the unknown name.
  rec.replace(rec.find("19 0 1"), 6, "30 0 1");
  Session s(Overlay{{"tobj.obj", with_record(fixture_file("tobj.obj"), 3002, rec + "A\n40 3\n")}});
  const std::string out = s.run("ishow 3002\nquit\ny\n").out;
  EXPECT_NE(out.find("6.)  Item-Type     : *UNKNOWN* - PLEASE REPORT OR UPDATE -ITYPES.DEF-!!!\n"),
            std::string::npos);
  EXPECT_NE(out.find("14.) Item-Apply    : *UNKNOWN* (3) - NONE (0)\n"), std::string::npos);
}

// A pattern is matched against single keywords, not the whole name list: *d finds "sword long"
// through sword. ilist ignores its arguments, while ifind without one is a syntax error. A search
// without a match prints the heading alone.
TEST(ItemCommands, FindAndList) {
  run_commands({
      {"ilist", kAll},
      {"ilist any words", kAll},
      {"ifind sw*", kListHead + "[3001] sword long\n[3020] sword short\n"},
      {"ifind *d", kListHead + "[3001] sword long\n[3002] bread loaf\n[3020] sword short\n"},
      {"ifind [bs]*", kListHead + "[3001] sword long\n[3002] bread loaf\n"
                                  "[3010] scroll parchment\n[3012] skin water\n"
                                  "[3020] sword short\n"},
      {"ifind 2.sword", kListHead},  // the word is the pattern as a whole
      {"ifind Sword", kListHead},
      {"ifind", "*** Syntax: IFIND <SearchPattern>\n"},
  });
}

TEST(ItemCommands, Clone) {
  const std::string syntax =
      "*** Syntax: ICLONE <ItemNr> <ItemNr> or ICLONE <[Nr.]Pattern> <ItemNr>\n";
  // Item 3000 does not exist, yet cloning it to -5 or 40000 gives the range message, so the target
  // number is checked before the source is looked up. Of the confirmed clones, sword takes the
  // first match, 3001, and the closing list shows both new items in number order.
  const std::string file = run_commands({
      {"iclone", syntax},
      {"iclone 3001", syntax},
      {"iclone 3001 abc", syntax},
      {"iclone nothing 3050", kNotFound},
      {"iclone 3001 3002", kUsed},
      {"iclone 3000 -5", kOutOfRange},
      {"iclone 3000 40000", kOutOfRange},
      {"iclone 3001 68537", kOutOfRange},  // not 3001 + 65536 cut to 3001
      {"iclone 3002 3003\nn",
       "Cloning Item from [3002] to [3003].\n" + kCreatePrompt + "Not Done.\n"},
      {"iclone sword 3050\n", "Cloning Item from [3001] to [3050].\n" + kCreatePrompt},
      {"iclone 3002 0\ny", "Cloning Item from [3002] to [0].\n" + kCreatePrompt},
      {"ilist",
       kListHead + "[0000] bread loaf\n" + kAll.substr(kListHead.size()) + "[3050] sword long\n"},
  });
  // The clone of 3001 holds its extra descriptions in the file's order.
  const std::string clone3050 =
      changed(record_of(fixture_file("tobj.obj"), 3001), "#3001", "#3050");
  std::string clone0 = record_of(fixture_file("tobj.obj"), 3002);
  // The number is written without padding: #0 in the file, though the list shows [0000].
  clone0.replace(0, 5, "#0");
  std::string want = fixture_file("tobj.obj");
  // Records stand in number order, so 3050 goes in before the closing #19999 and 0 in front of the
  // rest.
  want.insert(want.find("#19999"), clone3050);
  EXPECT_EQ(file, clone0 + want);
}

TEST(ItemCommands, CreateAndPurge) {
  // The first ipurge 3002 is declined by its empty line, so the item still exists for the second,
  // which is confirmed.
  const std::string file = run_commands({
      {"icreate", "*** Syntax: ICREATE <ItemNumber>\n"},
      {"icreate sword", "*** Syntax: ICREATE <ItemNumber>\n"},
      {"icreate 3.5", "*** Syntax: ICREATE <ItemNumber>\n"},
      {"icreate 3001", kUsed},
      {"icreate 3003\n", "Creating Dummy-Item at [3003].\n" + kCreatePrompt},
      {"ipurge", "*** Syntax: IPURGE <ItemNumber>\n"},
      {"ipurge sword", "*** Syntax: IPURGE <ItemNumber>\n"},
      {"ipurge 3333", kNotFound},
      {"ipurge 3002\n", kDeletePrompt + "Not Done.\n"},
      {"ipurge 3002\ny", kDeletePrompt},
      {"ishow 3002", kNotFound},
  });
  // An empty replacement drops record 3002; the new record goes in before 3005, its successor in
  // number order.
  EXPECT_EQ(file, inserted(with_record(fixture_file("tobj.obj"), 3002, ""), 3005, kDummy3003));
}

TEST(ItemCommands, EditFindsOrCreates) {
  const std::string menu = "Enter: 0 to quit, 1-16 to edit.\n";
  const std::string file = run_commands({
      {"iedit", "*** Syntax: IEDIT <ItemNumber>  or  IEDIT <[Nr.]Pattern>\n"},
      {"iedit nothing", kNotFound},
      {"iedit 3003\nn", "Creating Dummy-Item at [3003].\n" + kCreatePrompt + "Not Done.\n"},
      {"ie 2.sword\n0", kShow3020 + menu},
      {"iedit 3010\n0", kShow3010 + menu},
  });
  // Viewing, declining a creation and leaving the menu write nothing.
  EXPECT_EQ(file, fixture_file("tobj.obj"));

  Session s;
  // The empty line accepts the creation, and the 0 then leaves the menu.
  RunResult r = s.run("iedit 3003\n\n0\nquit\ny\n");
  // rfind from position 0 tests for a prefix; the rest of the display is not compared here.
  EXPECT_EQ(r.out.rfind(startup() + "> Creating Dummy-Item at [3003].\n" + kCreatePrompt +
                            "\nItem-Values:\n------------\n1.)  Item-Nr       : 3003\n",
                        0),
            0u);
  EXPECT_EQ(r.out.find("SAVE"), std::string::npos);  // nothing edited, nothing asked
  // The dummy is in the file although no SAVE was asked: accepting the creation is enough to store
  // it.
  EXPECT_EQ(s.file("tobj.obj"), inserted(fixture_file("tobj.obj"), 3005, kDummy3003));
}

TEST(ItemCommands, Help) {
  Session s;
  const std::string ishow = "ISHOW <ItemNr|[Nr.]Pattern>\n\r  Shows every field of an item.\n\r";
  // Help accepts a prefix in either case: IS gives the same text as ishow, and i gives ICLONE.
  EXPECT_EQ(s.run("help ishow\nhelp IS\nhelp i\nquit\ny\n").out,
            session_out({ishow, ishow,
                         "ICLONE <ItemNr> <ItemNr>\n\r  Copies an item to a new number.\n\r"}));
}

}  // namespace

}  // namespace items_commands_test
