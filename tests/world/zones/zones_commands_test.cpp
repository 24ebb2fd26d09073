// Sessions for the zone commands: lookups and their syntax, the header
// display, creating, cloning and purging, with the zone file afterwards.
#include <gtest/gtest.h>

#include "session.h"

namespace zones_commands_test {

namespace {

// Every expected file below is this text unchanged or edited by string operations, so the tests
// rely on its record order: zone 30, zone 31, then the end marker.
const std::string kZones = fixture_file("tzon.zon");  // zones 30 (active) and 31
// The marker has the shape of a zone record, with number 99 and a name starting with $. New
// records with higher numbers than the rest go in front of it, which is why tests replace kEnd
// with the new record plus kEnd.
const std::string kEnd = "#99\n$~\n";

// kListHead must stay above kListAll, since constants in one source file are initialised in the
// order they are written. A search without a match still prints this head and nothing more.
const std::string kListHead = "Zone-Nr  Name\n-------------------------\n";
const std::string kListAll = kListHead + "[0030] Testing Grounds\n[0031] The Annex\n";

// The mode is passed as the displayed word, while the zone file stores a number: 0 is never, 1 is
// when empty, 2 is always. Zone 31's file line "3199 10 1" therefore shows as top 3199, lifespan
// 10, "when empty".
std::string shown(int nr, const std::string& name, int top, int lifespan, const std::string& mode) {
  std::string s = "\nZone-Values:\n------------\n";
  s += "1.)  Zone-Nr       : " + std::to_string(nr) + "\n";
  s += "2.)  Zone-Name     : " + name + "\n";
  s += "3.)  Zone-Top      : " + std::to_string(top) + "\n";
  s += "4.)  Zone-Lifespan : " + std::to_string(lifespan) + "\n";
  s += "5.)  Zone-ResetMode: " + mode + "\n";
  return s;
}
const std::string kShow30 = shown(30, "Testing Grounds", 3099, 15, "always");
const std::string kShow31 = shown(31, "The Annex", 3199, 10, "when empty");

// The word in capitals is what an empty answer means, so a blank input line accepts CREATE and
// SAVE but refuses DELETE. The prompts end without a newline because the typed answer is not part
// of the captured output, so "Not Done." follows directly.
const std::string kCreate = "Do you really want to CREATE/CLONE the zone (YES/no)? ";
const std::string kDelete = "Do you really want to DELETE the zone (yes/NO)? ";
const std::string kSave = "Do you really want to SAVE the changes (YES/no)? ";

// Sends each line and expects its output; the zone file must stay as it was.
struct LineCase {
  const char* line;
  std::string out;
};

// All lines run in one session and the file is compared once at the end. A case must therefore not
// lead to a question, or the next case's line would be taken as its answer.
void expect_lines_leave_file(const std::vector<LineCase>& cases) {
  std::string input;
  std::vector<std::string> outs;
  for (const LineCase& c : cases) {
    input += std::string(c.line) + "\n";
    outs.push_back(c.out);
  }
  Session s;
  EXPECT_EQ(s.run(input + "quit\ny\n").out, session_out(outs));
  EXPECT_EQ(s.file("tzon.zon"), kZones);
}

TEST(ZoneCommands, SyntaxAndNothingFound) {
  const std::string clone =
      "*** Syntax: ZCLONE <ZoneNr> <ZoneNr> or ZCLONE <[Nr.]Pattern> <ZoneNr>\n";
  const std::string create = "*** Syntax: ZCREATE <ZoneNumber>\n";
  const std::string purge = "*** Syntax: ZPURGE <ZoneNumber>\n";
  // A target number already in use is refused before the CREATE question, so those cases need no
  // answer line. ZCREATE and ZPURGE accept plain numbers only, whereas ZSHOW and ZEDIT also take
  // patterns.
  expect_lines_leave_file({
      {"zclone", clone},
      {"zclone 30", clone},
      {"zclone 30 x", clone},
      {"zclone Nowhere 40", kNotFound},
      {"zclone 77 40", kNotFound},
      {"zcreate", create},
      {"zcreate Annex", create},
      {"zcreate 3.5", create},
      {"zcreate 31", "Given Zone-Number is already used! Clone canceled.\n"},
      {"zclone 30 31", "Given Zone-Number is already used! Clone canceled.\n"},
      {"zedit", "*** Syntax: ZEDIT <ZoneNr|[Nr.]Pattern>\n"},
      {"zedit Nowhere", kNotFound},
      {"zfind", "*** Syntax: ZFIND <SearchPattern>\n"},
      {"zpurge", purge},
      {"zpurge Annex", purge},
      {"zpurge 1.Annex", purge},
      {"zpurge 77", kNotFound},
      {"zpurge 99", kNotFound},  // the end marker is no zone
      {"zshow", "*** Syntax: ZSHOW <ZoneNr|[Nr.]Pattern>\n"},
      {"zshow 0", kNotFound},
      {"zshow 00", kNotFound},  // a pattern, matching no name word
      {"zshow -5", kNotFound},
  });
}

TEST(ZoneCommands, FindListAndShow) {
  // Patterns are matched against single words of the name: "Annex" finds "The Annex", and "T*"
  // finds both zones. For ZSHOW a count picks among the matches in list order, so 2.T* is zone 31
  // and 3.T* finds nothing. "31x" is read as 31, and further arguments are ignored.
  expect_lines_leave_file({
      {"zfind annex", kListHead},  // case counts
      {"zfind Annex", kListHead + "[0031] The Annex\n"},
      {"zfind T*", kListAll},
      {"zfind G*s", kListHead + "[0030] Testing Grounds\n"},
      {"zfind 1.Annex", kListHead},  // taken whole: no count is split off
      {"zfind Nothing*", kListHead},
      {"zlist", kListAll},
      {"zlist Annex more", kListAll},
      {"zshow 31", kShow31},
      {"zshow Annex", kShow31},
      {"zshow T*", kShow30},
      {"zshow 2.T*", kShow31},
      {"zshow 3.T*", kNotFound},
      {"zshow 0.T*", kNotFound},
      {"zshow x.Annex", kNotFound},
      {"zshow 31x 30", kShow31},
      {"zshow 65567", kNotFound},  // 31 + 2^16: no virtual number, a pattern
  });
}

TEST(ZoneCommands, CreateAndClone) {
  Session s;
  // The blank lines and the "y" accept the CREATE question, and "no" refuses it, so zone 32 must
  // not appear in the list. Zone 0 was not found in the lookup test, but can be shown here once it
  // exists.
  RunResult r = s.run(
      "zcreate 15\n\nzclone 30 100\ny\nzclone Annex 32\nno\nzclone 2.T* 0\n\nzlist\nzshow 0\n"
      "quit\ny\n");
  // The listing is in number order, not creation order: 0 and 15 come before 30, and 100 comes
  // last. A clone keeps the source's top as it is, so zone 0 still shows 3199.
  EXPECT_EQ(r.out,
            session_out({"Creating Dummy-Zone at [15].\n" + kCreate,
                         "Cloning Zone from [30] to [100].\n" + kCreate,
                         "Cloning Zone from [31] to [32].\n" + kCreate + "Not Done.\n",
                         "Cloning Zone from [31] to [0].\n" + kCreate,
                         kListHead + "[0000] The Annex\n[0015] Dummy-Zone\n[0030] Testing Grounds\n"
                                     "[0031] The Annex\n[0100] Testing Grounds\n",
                         shown(0, "The Annex", 3199, 10, "when empty")}));
  // Headers only: zone 30's reset commands stay with zone 30.
  EXPECT_EQ(s.file("tzon.zon"),
            "#0\nThe Annex~\n3199 10 1\nS\n#15\nDummy-Zone~\n1 0 0\nS\n" +
                replaced(kZones, kEnd, "#100\nTesting Grounds~\n3099 15 2\nS\n" + kEnd));
}

TEST(ZoneCommands, FileWithoutZones) {
  // The start room's zone 30 is missing, so the start-up look shows nothing placed.
  const std::string look =
      "The Temple Square [3001]\nYou stand in a wide square before the old temple.\n\r";
  Session s(Overlay{{"tzon.zon", kEnd}});
  // Number 99 counts as free although the end marker carries it. The new record goes before the
  // marker, leaving two records numbered 99 in a row.
  RunResult r = s.run("zlist\nzcreate 99\n\nzlist\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({kListHead, "Creating Dummy-Zone at [99].\n" + kCreate,
                                kListHead + "[0099] Dummy-Zone\n"},
                               true, startup_showing(look)));
  EXPECT_EQ(s.file("tzon.zon"), "#99\nDummy-Zone~\n1 0 0\nS\n" + kEnd);
}

TEST(ZoneCommands, EditCreatesAMissingZoneFirst) {
  const std::string menu = "Enter: 0 to quit, 1-5 to edit.\n";
  Session s;
  // Refusing the creation of zone 40 never opens the editor, so the next line is a command again.
  // For zone 0 the blank line accepts and the 0 leaves the menu; for Annex the blank line itself
  // leaves the menu. Nothing was edited, so no save question appears.
  RunResult r = s.run("zedit 40\nn\nzedit 0\n\n0\nzedit Annex\n\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({"Creating Dummy-Zone at [40].\n" + kCreate + "Not Done.\n",
                                "Creating Dummy-Zone at [0].\n" + kCreate +
                                    shown(0, "Dummy-Zone", 1, 0, "never") + menu,
                                kShow31 + menu}));
  // Zone 0 is in the file although nothing was saved from the editor: the creation writes the
  // record by itself.
  EXPECT_EQ(s.file("tzon.zon"), "#0\nDummy-Zone~\n1 0 0\nS\n" + kZones);
}

struct PurgeCase {
  const char* name;
  std::string input;
  // One entry for each command, not for each input line: the answers and menu choices a command
  // reads add their output to that command's entry.
  std::vector<std::string> outs;
  std::string file;
};

TEST(ZoneCommands, Purge) {
  // Splits the fixture so that zone30 + zone31 + kEnd gives kZones again, which lets a case drop
  // or replace one record and keep the other byte for byte.
  const std::string zone30 = kZones.substr(0, kZones.find("#31"));
  const std::string zone31 = kZones.substr(zone30.size(), kZones.find(kEnd) - zone30.size());
  const PurgeCase cases[] = {
      {"confirmed",
       "zpurge 31\ny\nzlist\n",
       {kDelete, kListHead + "[0030] Testing Grounds\n"},
       zone30 + kEnd},
      {"refused by an empty answer", "zpurge 31\n\n", {kDelete + "Not Done.\n"}, kZones},
      // The active zone goes with its record: a zone 30 made again and edited
      // is saved from the file, without the old zone's reset commands.
      {"the active zone",
       "zpurge 30\nyes\nzcreate 30\n\nzedit 30\n4\n7\n0\n\n",
       {kDelete, "Creating Dummy-Zone at [30].\n" + kCreate,
        shown(30, "Dummy-Zone", 1, 0, "never") + "Enter: 0 to quit, 1-5 to edit.\n" +
            "Old Lifespan: 0\nEnter new Lifespan: " + shown(30, "Dummy-Zone", 1, 7, "never") +
            "Enter: 0 to quit, 1-5 to edit.\n" + kSave},
       "#30\nDummy-Zone~\n1 7 0\nS\n" + zone31 + kEnd},
  };
  for (const PurgeCase& c : cases) {
    // Each case needs a fresh session, because a confirmed purge changes the zone file the next
    // case would start from.
    Session s;
    EXPECT_EQ(s.run(c.input + "quit\ny\n").out, session_out(c.outs)) << c.name;
    EXPECT_EQ(s.file("tzon.zon"), c.file) << c.name;
  }
}

}  // namespace

}  // namespace zones_commands_test
