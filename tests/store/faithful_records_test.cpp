// A save changes only what the builder changed: numbers the file holds come
// back as they were or the save is refused, parts the readers cannot take are
// kept, room parts may come in any order, typed numbers out of a field's range
// are refused, texts the editors take read back, and repeated record numbers
// are reported at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session.h"

namespace faithful_records_test {

namespace {

// The fixture file `file` with its first `from` replaced by `to`.
std::string fixture_with(const std::string& file, const std::string& from, const std::string& to) {
  return replaced(fixture_file(file), from, to);
}

// `text` with every LF made CR LF.
std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// The line (from 1) of `text` that holds the character at `at`.
int line_at(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The line on which the first `part` begins.
int line_of_part(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  return at == std::string::npos ? 0 : line_at(text, at);
}

TEST(FaithfulRecords, ItemValuesHold32Bits) {
  const std::string items =
      fixture_with("tobj.obj", "5 0 0 0\n1 5 1\n", "52385 -40000 0 7\n1 5 1\n");
  Session s(Overlay{{"tobj.obj", items}});
  RunResult r = s.run("ishow 3002\niedit 3002\n2\nbread rye\n0\n\nquit\ny\n");
  EXPECT_NE(r.out.find("13.) Values[0..3]  : 52385 -40000 0 7\n"), std::string::npos);
  EXPECT_EQ(s.file("tobj.obj"), replaced(items, "bread loaf~", "bread rye~"));
}

// A number its field cannot hold: the file keeps it, the save is refused with
// the record and the field named, and the editor says so when it opens.
TEST(FaithfulRecords, NumbersAFieldCannotHoldRefuseTheSave) {
  const struct {
    const char* name;
    const char* file;
    std::string from, to;
    const char* input;
    const char* message;
  } cases[] = {
      {"item weight", "tobj.obj", "5 0 0 0\n1 5 1\n", "5 0 0 0\n70000 5 1\n",
       "iedit 3002\n2\nbread rye\n0\n", "*** Item #3002, weight: the file's 70000 does not fit"},
      {"item cost below 0", "tobj.obj", "5 0 0 0\n1 5 1\n", "5 0 0 0\n1 -1 1\n",
       "iedit 3002\n2\nbread rye\n0\n", "*** Item #3002, cost: the file's -1 does not fit"},
      {"item flags as letters", "tobj.obj", "19 0 1\n", "19 ab 1\n",
       "iedit 3002\n2\nbread rye\n0\n", "*** Item #3002, extra flags: the file holds no number"},
      {"item value beyond 32 bits", "tobj.obj", "5 0 0 0\n", "5 4294967296 0 0\n",
       "iedit 3002\n2\nbread rye\n0\n",
       "*** Item #3002, value: the file's 4294967296 does not fit"},
      {"mobile level", "tmob.mob", "5 18 9 1d10+5", "300 18 9 1d10+5", "medit 3001\n8\n77\n0\n",
       "*** Mobile #3001, level: the file's 300 does not fit"},
      {"mobile gold below 0", "tmob.mob", "20 300\n", "-1 300\n", "medit 3001\n8\n77\n0\n",
       "*** Mobile #3001, gold: the file's -1 does not fit"},
      {"mobile dice without an add", "tmob.mob", "1d10+5", "1d10", "medit 3001\n8\n77\n0\n",
       "*** Mobile #3001, hit dice: the file holds no number"},
      {"room exit target", "twld.wld", "0 -1 3001\nS\n#3003", "0 -1 68536\nS\n#3003",
       "redit 3002\n2\nNew\n0\n", "*** Room #3002, exit target: the file's 68536 does not fit"},
      {"room flags beyond 32 bits", "twld.wld", "30 8 1\n", "30 4294967304 1\n",
       "redit 3001\n2\nNew\n0\n", "*** Room #3001, flags: the file's 4294967304 does not fit"},
      {"zone top room", "tzon.zon", "3099 15 2\n", "70000 15 2\n", "zedit 30\n4\n25\n0\n",
       "*** Zone #30, top room: the file's 70000 does not fit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string contents = fixture_with(c.file, c.from, c.to);
    Session s(Overlay{{c.file, contents}});
    RunResult r = s.run(std::string(c.input) + "quit\ny\n");
    EXPECT_NE(r.out.find(std::string(c.message) + ": not written.\n"), std::string::npos);
    EXPECT_EQ(r.out.find("the changes (YES/no)? "), std::string::npos);
    EXPECT_EQ(s.file(c.file), contents);
    if (std::string(c.file) != "tzon.zon") {
      EXPECT_NE(
          r.err.find(std::string(c.message) + "; it cannot be saved until the file is mended.\n"),
          std::string::npos);
    }
  }
}

// What a reader cannot take is written back as it stood, and the editor says
// from which line on that holds.
TEST(FaithfulRecords, PartsTheReadersCannotTakeAreKept) {
  const struct {
    const char* name;
    const char* file;
    std::string from, to;  // puts the unread part in
    std::string unread;    // where it begins
    const char* input;     // changes one field
    std::string edit_from, edit_to;
    const char* kind;
    int virt;
  } cases[] = {
      {"an item's E after its A", "tobj.obj", "5 0 0 0\n1 5 1\n",
       "5 0 0 0\n1 5 1\nA\n1 1\nE\nseal~\nA baker's seal.\n~\n", "E\nseal~",
       "iedit 3002\n2\nbread rye\n0\n\n", "bread loaf~", "bread rye~", "Item", 3002},
      {"a mobile's stray lines", "tmob.mob", "20 300\n8 8 2\n", "20 300\n8 8 2\nstray line\n~\n",
       "stray line", "medit 3001\n8\n77\n0\n\n", "0 0 1000 S", "0 0 77 S", "Mobile", 3001},
      {"a room's part without its letter", "twld.wld", "0 -1 3001\nS\n#3003",
       "0 -1 3001\n~\nhatch~\n1 5 3009\nS\n#3003", "~\nhatch~", "redit 3002\n2\nNew\n0\n\n",
       "The North Avenue~", "New~", "Room", 3002},
      {"a room's direction 7 part that is not whole", "twld.wld", "0 -1 3001\nS\n#3003",
       "0 -1 3001\nD7\nLost.\n~\n~\n0 -1\nS\n#3003", "D7\nLost.", "redit 3002\n2\nNew\n0\n\n",
       "The North Avenue~", "New~", "Room", 3002},
      {"a blank line before a room's kept part", "twld.wld", "0 -1 3001\nS\n#3003",
       "0 -1 3001\n\nsign~\nA sign.\n~\nS\n#3003", "sign~", "redit 3002\n2\nNew\n0\n\n",
       "The North Avenue~", "New~", "Room", 3002},
      {"more after a room's S", "twld.wld", "0 -1 3001\nS\n#3003",
       "0 -1 3001\nS\nstray line\n#3003", "S\nstray line", "redit 3002\n2\nNew\n0\n\n",
       "The North Avenue~", "New~", "Room", 3002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string contents = fixture_with(c.file, c.from, c.to);
    Session s(Overlay{{c.file, contents}});
    RunResult r = s.run(std::string(c.input) + "quit\ny\n");
    EXPECT_EQ(s.file(c.file), replaced(contents, c.edit_from, c.edit_to));
    const std::string note = "*** " + std::string(c.kind) + " #" + std::to_string(c.virt) +
                             ": from line " + std::to_string(line_of_part(contents, c.unread)) +
                             " on this tool cannot read the record; a save keeps those lines as "
                             "they stand.\n";
    EXPECT_NE(r.err.find(note), std::string::npos) << r.err;
  }
}

// A whole exit part in a direction beyond the six is kept in its place and
// hides none of the parts after it: they are shown, walked and saved.
TEST(FaithfulRecords, AnExitBeyondTheSixIsKeptAndTheRestRead) {
  const std::string d7 = "D7\nLost.\n~\n~\n0 -1 3009\n";
  const std::string rooms = fixture_with("twld.wld", "30 0 1\nD2\n", "30 0 1\n" + d7 + "D2\n");
  Session s(Overlay{{"twld.wld", rooms}});
  RunResult r = s.run("rshow 3002\ngoto 3002\nsouth\nredit 3002\n2\nNew\n0\n\nquit\ny\n");
  EXPECT_NE(r.out.find(" 9.)  Exit-South to : [3001]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(startup_look()), r.out.rfind(startup_look())) << "south leads to 3001";
  EXPECT_EQ(s.file("twld.wld"), replaced(rooms, "The North Avenue~", "New~"));
  EXPECT_NE(
      r.err.find("*** Room #3002: this tool cannot hold the part at line " +
                 std::to_string(line_of_part(rooms, d7)) + "; a save keeps it as it stands.\n"),
      std::string::npos)
      << r.err;
}

TEST(FaithfulRecords, RoomExitsMayFollowExtraDescriptions) {
  const std::string rooms =
      fixture_with("twld.wld", "30 0 1\nD2\n", "30 0 1\nE\nsign~\nA sign.\n~\nE\npost~\n~\nD2\n");
  Session s(Overlay{{"twld.wld", rooms}});
  RunResult r = s.run("rshow 3002\nredit 3002\n2\nNew\n0\n\nquit\ny\n");
  EXPECT_NE(r.out.find(" 9.)  Exit-South to : [3001]"), std::string::npos) << r.out;
  EXPECT_EQ(s.file("twld.wld"), replaced(rooms, "The North Avenue~", "New~"));
}

// Typed numbers out of a field's range are refused with the field's own
// message; new records take the numbers 0..32767 only.
TEST(FaithfulRecords, TypedNumbersOutOfRangeAreRefused) {
  const char* const range = "*** Numbers of new records go from 0 to 32767!\n";
  const struct {
    const char* input;
    std::string shows;
  } cases[] = {
      {"redit 3001\n7\n1\n68536\n0\n0\n", "New Number : ** Illegal input\n"},
      {"redit 3001\n7\n1\n-2\n0\n0\n", "New Number : ** Illegal input\n"},
      {"redit 3001\n7\n4\n32768\n0\n0\n", "(-1 for <NO LOCK>) : ** Illegal input\n"},
      {"redit 3001\n4\n70000\n0\n", "Enter new zone number: Zone number unchanged.\n"},
      {"redit 3001\n6\n65537\n0\n", "Sector type not changed!\n"},
      {"redit 3001\n5\n65537\n0\n0\n", "Ilegal Input. Try again.\n"},
      {"iedit 3002\n1\n40000\n0\n", "New Number (3002):** Illegal input\n"},
      {"medit 3001\n1\n-5\n0\n", "New Number (3001):** Illegal input\n"},
      {"redit 3001\n1\n68537\n0\n", "New Number (3001):** Illegal input\n"},
      {"medit 3001\n8\n40000\n0\n", "Enter new alignment: Alignment unchanged."},
      {"medit 3001\n15\n2147483648\n0\n", "Enter new ExpPoints: ExpPoints unchanged."},
      {"medit 3001\n12\n4294967297\n\n\n0\n",
       "Enter new number of dices: Number of dices unchanged.\n"},
      {"iedit 3001\n14\n1\n40000\n\n0\n0\n", "Which modifier (2): Modifier unchanged.\n"},
      {"iclone 3001 -5\n", range},
      {"mclone 3001 40000\n", range},
      {"rclone 3001 32768\n", range},
      {"icreate 40000\n", range},
      {"medit 68537\n", range},
      {"zclone 30 99999\n", range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Session s;
    RunResult r = s.run(std::string(c.input) + "quit\ny\n");
    EXPECT_NE(r.out.find(c.shows), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("(YES/no)? "), std::string::npos);
    for (const char* file : {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"})
      EXPECT_EQ(s.file(file), fixture_file(file)) << file;
  }
}

// A definition list longer than its 8-bit field can count: the names beyond
// the field's range are refused, not wrapped.
TEST(FaithfulRecords, ChoicesBeyondAnEightBitField) {
  std::string long_list = "299\n";
  for (int i = 0; i <= 299; ++i) long_list += "NAME" + std::to_string(i) + "~\n";
  Session s(
      Overlay{{"itypes.def", long_list}, {"iapplies.def", long_list}, {"mpos.def", long_list}});
  RunResult r = s.run(
      "iedit 3002\n6\n128\n14\n200\n\n0\n0\n"
      "medit 3001\n16\n256\n0\nquit\ny\n");
  EXPECT_NE(r.out.find("Please enter Number of type (NAME19):Type unchanged.\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Which 1. apply (NAME0): Apply unchanged.\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("):Position unchanged.\n"), std::string::npos);
  for (const char* file : {"tobj.obj", "tmob.mob"}) EXPECT_EQ(s.file(file), fixture_file(file));
}

// The keyboard counts a text as the file reader will: whatever is taken
// reads back at the next start.
TEST(FaithfulRecords, TextsAtTheLimitReadBack) {
  const std::string longest = std::string(4094, 'a');  // its file line "a...a~\n" is 4096 long
  Session s;
  RunResult r = s.run("redit 3001\n3\n" + longest + "~\n0\n\nquit\ny\n");
  ASSERT_NE(s.file("twld.wld")->find(longest + "~\n"), std::string::npos);
  RunResult again = s.run("rshow 3001\nquit\ny\n");
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.out.find(longest), std::string::npos);

  // A longer one is refused with the reader's message, the rest of it up to
  // its ~ line dropped, and the editor goes on with the old text: the
  // session and its unsaved zone survive it.
  for (const std::string& typed : {longest + "a~\n", "first\n" + longest + "\nmore\n~\n"}) {
    Session over;
    RunResult refused =
        over.run("load obj bread\nredit 3001\n3\n" + typed + "0\nno\nlook\nquit\ny\n\n");
    EXPECT_EQ(refused.status, 0);
    const size_t error = refused.out.find("***ERROR: fread_string: string too large\n");
    ASSERT_NE(error, std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("Room-Values", error), std::string::npos) << "the menu again";
    EXPECT_NE(refused.out.find("A loaf of bread lies here.", error), std::string::npos);
    EXPECT_EQ(over.file("twld.wld"), fixture_file("twld.wld"));
    EXPECT_NE(over.file("tzon.zon")->find("O 0 3002 99 3001\n"), std::string::npos);
  }
}

// A world file whose lines end in CR LF keeps them: the record a save writes
// ends its lines so too, and the session shows and saves what it does on LF.
TEST(FaithfulRecords, CrLfFilesKeepTheirLineEnds) {
  const struct {
    const char* file;
    const char* input;
  } cases[] = {
      {"tobj.obj", "iedit 3002\n2\nbread rye\n0\n\n"},
      {"tmob.mob", "medit 3001\n8\n77\n0\n\n"},
      {"twld.wld", "redit 3001\n2\nNew\n0\n\n"},
      {"tzon.zon", "zedit 30\n4\n25\n0\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string input = std::string(c.input) + "quit\ny\n";
    Session lf;
    const RunResult lf_run = lf.run(input);
    const std::string saved = lf.file(c.file).value_or("");
    ASSERT_NE(saved, fixture_file(c.file));  // the edit was saved
    Session crlf(Overlay{{c.file, with_crlf(fixture_file(c.file))}});
    const RunResult crlf_run = crlf.run(input);
    EXPECT_EQ(crlf_run.out, lf_run.out);
    EXPECT_EQ(crlf.file(c.file), with_crlf(saved));
  }
}

TEST(FaithfulRecords, RepeatedNumbersAreReportedAtStartUp) {
  const std::string items = fixture_file("tobj.obj");
  const std::string bread =
      items.substr(items.find("#3002\n"), items.find("#3005\n") - items.find("#3002\n"));
  const std::string twice = replaced(items, "#3005\n", bread + "#3005\n");
  const std::string mobiles = fixture_with("tmob.mob", "#3010\n", "#3002\n");
  Session s(Overlay{{"tobj.obj", twice}, {"tmob.mob", mobiles}});
  RunResult r = s.run("quit\ny\n");
  EXPECT_EQ(r.out, session_out({}));
  auto report = [](const char* file, const std::string& text) {
    return "*** " + std::string(file) + ", line " +
           std::to_string(line_at(text, text.rfind("#3002\n"))) +
           ": #3002 is used again (first on line " + std::to_string(line_of_part(text, "#3002\n")) +
           ").\n";
  };
  EXPECT_EQ(r.err, report("tobj.obj", twice) + report("tmob.mob", mobiles));
}

}  // namespace

}  // namespace faithful_records_test
