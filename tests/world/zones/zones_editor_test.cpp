// Sessions for the zone header editor: every field with its refusals, the
// save question both ways, renumbering, the active zone's own header, and
// headers with values the lists do not name.
#include <gtest/gtest.h>

#include "session.h"

namespace zones_editor_test {

namespace {

const std::string kMenu = "Enter: 0 to quit, 1-5 to edit.\n";
const std::string kSave = "Do you really want to SAVE the changes (YES/no)? ";
const std::string kCreate = "Do you really want to CREATE/CLONE the zone (YES/no)? ";
const std::string kEnd = "#99\n$~\n";

struct Header {
  std::string nr = "31", name = "The Annex", top = "3199", lifespan = "10", mode = "when empty";
};

// The header block, then the menu prompt.
std::string shown(const Header& h) {
  std::string s = "\nZone-Values:\n------------\n";
  s += "1.)  Zone-Nr       : " + h.nr + "\n";
  s += "2.)  Zone-Name     : " + h.name + "\n";
  s += "3.)  Zone-Top      : " + h.top + "\n";
  s += "4.)  Zone-Lifespan : " + h.lifespan + "\n";
  s += "5.)  Zone-ResetMode: " + h.mode + "\n";
  return s + kMenu;
}

// Zone 31 with reset commands of its own, which a save writes back.
const std::string kFixture = fixture_file("tzon.zon");
const std::string kZone30 = kFixture.substr(0, kFixture.find("#31"));
const std::string kZone31 = "#31\nThe Annex~\n3199 10 1\nM 0 3005 2 3100\nG 1 3011 99\nS\n";
const std::string kZones = kZone30 + kZone31 + kEnd;

const std::string kModeList =
    "00.) never                              01.) when empty                        \n"
    "02.) always\n";

// One trip through one field of zone 31.
struct FieldCase {
  const char* name;
  std::string input;  // the selection and the field editor's answers
  std::string out;    // what the field editor prints
  Header after;       // the header shown afterwards
  std::string file;   // the zone file after the save was confirmed; empty: no save question
};

TEST(ZoneEditor, Fields) {
  const std::string number = "Current Zone Number: #31\nNew Number (31):";
  const std::string name = "Old Name List: The Annex\nEnter New List :";
  const std::string refused = "a line may not begin with '#' or '$'.\n";
  const std::string top = "Old Top-Room: 3199\nEnter new Top-Room: ";
  const std::string life = "Old Lifespan: 10\nEnter new Lifespan: ";
  const std::string mode =
      "Old Reset-Mode:when empty\n" + kModeList + "Please enter Number of Reset-Mode (when empty):";
  auto zone31 = [](const std::string& from, const std::string& to) {
    return replaced(kZones, kZone31, replaced(kZone31, from, to));
  };
  const FieldCase cases[] = {
      {"number left empty", "1\n\n", number + "Zone-Nr Unchanged", {}, ""},
      {"same number", "1\n31\n", number + "Zone-Nr Unchanged\n", {}, ""},
      {"number of letters", "1\nx\n", number + "** Illegal input\n", {}, ""},
      {"number in use",
       "1\n30\n",
       number + "Given Zone-Number is already used! Clone canceled.\n",
       {},
       ""},
      {"name", "2\nAnnex of the Temple\n", name, Header{.name = "Annex of the Temple"},
       zone31("The Annex~", "Annex of the Temple~")},
      {"name left empty", "2\n\n", name + "Description unchanged.\n", {}, ""},
      {"name that would start a record",
       "2\n#32 Annex\n",
       name + "*** Zone-Name: " + refused + "Description unchanged.\n",
       {},
       ""},
      {"name that would end the file",
       "2\n  $ Annex\n",
       name + "*** Zone-Name: " + refused + "Description unchanged.\n",
       {},
       ""},
      {"top", "3\n3150\n", top, Header{.top = "3150"}, zone31("3199 10 1", "3150 10 1")},
      {"top 0", "3\n0\n", top, Header{.top = "0"}, zone31("3199 10 1", "0 10 1")},
      {"top beyond 16 bits", "3\n65537\n", top + "Top-Room unchanged.", {}, ""},
      {"top left empty", "3\n\n", top + "Top-Room unchanged.", {}, ""},
      {"top of letters", "3\nx\n", top + "Top-Room unchanged.", {}, ""},
      {"negative top", "3\n-1\n", top + "Top-Room unchanged.", {}, ""},
      {"top wrapping to 0", "3\n65536\n", top + "Top-Room unchanged.", {}, ""},
      {"top wrapping below 0", "3\n32768\n", top + "Top-Room unchanged.", {}, ""},
      {"lifespan", "4\n25\n", life, Header{.lifespan = "25"}, zone31("3199 10 1", "3199 25 1")},
      {"lifespan 0", "4\n0\n", life, Header{.lifespan = "0"}, zone31("3199 10 1", "3199 0 1")},
      {"lifespan left empty", "4\n\n", life + "Lifespan unchanged.", {}, ""},
      {"negative lifespan", "4\n-3\n", life + "Lifespan unchanged.", {}, ""},
      {"first reset mode", "5\n0\n", mode, Header{.mode = "never"},
       zone31("3199 10 1", "3199 10 0")},
      {"last reset mode", "5\n2\n", mode, Header{.mode = "always"},
       zone31("3199 10 1", "3199 10 2")},
      {"reset mode beyond the list", "5\n3\n", mode + "Reset-Mode unchanged.\n", {}, ""},
      {"negative reset mode", "5\n-1\n", mode + "Reset-Mode unchanged.\n", {}, ""},
      {"reset mode of letters", "5\nx\n", mode + "Reset-Mode unchanged.\n", {}, ""},
      {"reset mode left empty", "5\n\n", mode + "Reset-Mode unchanged.\n", {}, ""},
  };
  for (const FieldCase& c : cases) {
    const std::string trip = shown({}) + c.out + shown(c.after);
    if (c.file.empty()) {
      Session s(Overlay{{"tzon.zon", kZones}});
      EXPECT_EQ(s.run("zedit 31\n" + c.input + "0\nquit\ny\n").out, session_out({trip})) << c.name;
      EXPECT_EQ(s.file("tzon.zon"), kZones) << c.name;
      continue;
    }
    for (const char* answer : {"\n", "no\n"}) {
      Session s(Overlay{{"tzon.zon", kZones}});
      bool saved = answer[0] == '\n';
      RunResult r = s.run("zedit 31\n" + c.input + "0\n" + answer + "quit\ny\n");
      EXPECT_EQ(r.out, session_out({trip + kSave + (saved ? "" : "Not Done.\n")}))
          << c.name << " " << answer;
      EXPECT_EQ(s.file("tzon.zon"), saved ? c.file : kZones) << c.name << " " << answer;
    }
  }
}

TEST(ZoneEditor, MenuChoices) {
  // Numbers outside the menu are refused; a line that is no number leaves it,
  // and so does the end of the input.
  Session s(Overlay{{"tzon.zon", kZones}});
  RunResult r = s.run("zedit 31\n6\n-1\nx\nzedit 31\n4\n12");
  const std::string illegal = "** Illegal input. Try again!\n";
  EXPECT_EQ(r.out, session_out({shown({}) + illegal + kMenu + illegal + kMenu,
                                shown({}) + "Old Lifespan: 10\nEnter new Lifespan: " +
                                    shown(Header{.lifespan = "12"}) + kSave},
                               false) +
                       "> ");
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(s.file("tzon.zon"), replaced(kZones, "3199 10 1", "3199 12 1"));
}

TEST(ZoneEditor, RenumberingInsertsACopyAndTheEditedZoneIsSaved) {
  // The copy takes the edits made before it and comes before zone 31, which
  // moves one place up: the save must find zone 31 where it now is.
  Session s(Overlay{{"tzon.zon", kZones}});
  RunResult r = s.run("zedit 31\n3\n3100\n1\n29\n\n2\nAnnex Hall\n0\n\nquit\ny\n");
  const Header top_changed{.top = "3100"}, renamed{.name = "Annex Hall", .top = "3100"};
  EXPECT_EQ(
      r.out,
      session_out({shown({}) + "Old Top-Room: 3199\nEnter new Top-Room: " + shown(top_changed) +
                   "Current Zone Number: #31\nNew Number (31):"
                   "Cloning Zone from [31] to [29].\n" +
                   kCreate + shown(top_changed) +
                   "Old Name List: The Annex\nEnter New List :" + shown(renamed) + kSave}));
  EXPECT_EQ(s.file("tzon.zon"),
            "#29\nThe Annex~\n3100 10 1\nS\n" + kZone30 +
                "#31\nAnnex Hall~\n3100 10 1\nM 0 3005 2 3100\nG 1 3011 99\nS\n" + kEnd);
}

TEST(ZoneEditor, RenumberingAloneSavesNothingMore) {
  Session s(Overlay{{"tzon.zon", kZones}});
  RunResult r = s.run("zedit 31\n1\n40\n\n0\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({shown({}) +
                                "Current Zone Number: #31\nNew Number (31):"
                                "Cloning Zone from [31] to [40].\n" +
                                kCreate + shown({})}));
  EXPECT_EQ(s.file("tzon.zon"), replaced(kZones, kEnd, "#40\nThe Annex~\n3199 10 1\nS\n" + kEnd));
}

// Zone 30 is active after start-up. It also places an item in room 3002;
// purging that room drops the item from the active zone's model only, so a
// save that writes the record read by the editor would still hold it.
const std::string kZone30With3002 =
    replaced(kZones, "D 0 3001 2 1\n", "D 0 3001 2 1\nO 0 3022 1 3002\n");

TEST(ZoneEditor, TheActiveZonesHeaderIsSavedWithItsModel) {
  const std::string purge = "rpurge 3002\ny\n";
  const std::string edit = "zedit 30\n2\nProving Grounds\n0\n";
  const Header h30{"30", "Testing Grounds", "3099", "15", "always"};
  Header renamed = h30;
  renamed.name = "Proving Grounds";
  const std::string trip =
      shown(h30) + "Old Name List: Testing Grounds\nEnter New List :" + shown(renamed) + kSave;
  const std::string purged = "Do you really want to delete the room (yes/NO)? ";
  for (const char* answer : {"\n", "n\n"}) {
    Session s(Overlay{{"tzon.zon", kZone30With3002}});
    bool saved = answer[0] == '\n';
    RunResult r = s.run(purge + edit + answer + "quit\ny\n");
    EXPECT_EQ(r.out, session_out({purged, trip + (saved ? "" : "Not Done.\n")})) << answer;
    EXPECT_EQ(s.file("tzon.zon"),
              saved ? replaced(kZones, "Testing Grounds~", "Proving Grounds~") : kZone30With3002)
        << answer;
  }
}

TEST(ZoneEditor, OpeningReportsCommandsThatCannotBeAttached) {
  // The model is built as the editor opens the zone; a save writes back the
  // line that could not be attached where it stood.
  const std::string lonely =
      replaced(kZones, "#31\nThe Annex~\n3199 10 1\n", "#31\nThe Annex~\n3199 10 1\nG 1 3012 99\n");
  Session s(Overlay{{"tzon.zon", lonely}});
  RunResult r = s.run("zedit 31\n4\n11\n0\n\nquit\ny\n");
  EXPECT_EQ(r.out, session_out({"*** Error in Zonefile, lonely G-command!! Ignoring.\n" +
                                shown({}) + "Old Lifespan: 10\nEnter new Lifespan: " +
                                shown(Header{.lifespan = "11"}) + kSave}));
  EXPECT_EQ(s.file("tzon.zon"), replaced(lonely, "3199 10 1", "3199 11 1"));
}

TEST(ZoneEditor, ValuesWithoutNames) {
  // No name, and a reset mode beyond the three the list names.
  const std::string odd = kZone30 + "#32\n~\n5 5 3\nS\n" + kEnd;
  const std::string unknown = "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZRESETS.DEF-!!!";
  Header h{"32", "(null)", "5", "5", unknown};
  Header always = h;
  always.mode = "always";
  const std::string mode_field = "Old Reset-Mode:" + unknown + "\n" + kModeList +
                                 "Please enter Number of Reset-Mode (*UNKNOWN*):";
  Session s(Overlay{{"tzon.zon", odd}});
  RunResult r = s.run("zlist\nzshow 32\nzedit 32\n2\n\n5\n3\n5\n2\n0\n\nquit\ny\n");
  EXPECT_EQ(
      r.out,
      session_out({"Zone-Nr  Name\n-------------------------\n[0030] Testing Grounds\n",
                   shown(h).substr(0, shown(h).size() - kMenu.size()),
                   shown(h) + "Old Name List: (null)\nEnter New List :" +
                       "Description unchanged.\n" + shown(h) + mode_field +
                       "Reset-Mode unchanged.\n" + shown(h) + mode_field + shown(always) + kSave}));
  EXPECT_EQ(s.file("tzon.zon"), kZone30 + "#32\n~\n5 5 2\nS\n" + kEnd);
}

}  // namespace

}  // namespace zones_editor_test
