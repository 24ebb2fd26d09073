// Sessions for the mobile commands: arguments, lookups, the field list,
// creating, cloning and deleting, and the mobile file's start-up.
#include <gtest/gtest.h>

#include "mobiles_fixture.h"
#include "session.h"

namespace mobiles_test {

namespace {

// The capitals mark the default: an empty answer creates the mobile here but leaves it undeleted
// in the question below.
const std::string kCreateQ = "Do you really want to CREATE/CLONE the mobile (YES/no)? ";
const std::string kDeleteQ = "Do you really want to DELETE the mobile (yes/NO)? ";
// Shared by MFIND and MLIST, and printed even when no mobile follows.
const std::string kFindHead = "Mob-Nr  Name\n-------------------------\n";

// The other tests build their expected files from the kRec constants and kTmob. Should the fixture
// file drift from them, this test says so directly.
TEST(Mobiles, FixtureHoldsTheRecordsTheTestsName) {
  ASSERT_EQ(fixture_file("tmob.mob"), kTmob);
}

struct CommandCase {
  const char* line;
  std::string out;
};

// Each line gets a fresh session, and the mobile file must be byte for byte the same afterwards.
// Some rows pin down how arguments are read: `3010x` is taken as 3010, words after the first
// argument of MSHOW and MLIST are ignored, and MFIND has no `Nr.` prefix, so `2.guard` is a plain
// pattern that matches nothing.
TEST(Mobiles, CommandsThatChangeNothing) {
  const std::string clone = "*** Syntax: MCLONE <MobNr> <MobNr> or MCLONE <[Nr.]Pattern> <MobNr>\n";
  const std::string create = "*** Syntax: MCREATE <MobNumber>\n";
  const std::string purge = "*** Syntax: MPURGE <MobileNumber>\n";
  const CommandCase cases[] = {
      {"mclone", clone},
      {"mclone 3000", clone},
      {"mclone 3000 guard", clone},
      {"mclone nobody 5", kNotFound},
      {"mcreate", create},
      {"mcreate guard", create},
      {"mcreate 30.5", create},
      {"mcreate 3000", "Given Mobile-Number is already used! Clone canceled.\n"},
      {"medit", "*** Syntax: MEDIT <MobNr|[Nr.]Pattern>\n"},
      {"medit nobody", kNotFound},
      {"medit guard\n0", kShow3000 + "Enter: 0 to quit, 1-18 to edit.\n"},
      {"mfind", "*** Syntax: MFIND <SearchPattern>\n"},
      {"mpurge", purge},
      {"mpurge guard", purge},
      {"mpurge 9999", kNotFound},
      {"mshow", "*** Syntax: MSHOW <MobNr|[Nr.]Pattern>\n"},
      {"mshow 9999", kNotFound},
      {"mshow -5", kNotFound},
      {"mshow 0.guard", kNotFound},
      {"mshow x.guard", kNotFound},
      {"mshow 3.guard", kNotFound},
      {"mshow 3000", kShow3000},
      {"mshow guard", kShow3000},
      {"mshow 2.guard", kShow3010},
      {"mshow 2.*u*", kShow3010},  // two keywords of 3000 match; it counts once
      {"mshow 3010x", kShow3010},
      {"mshow 68546", kNotFound},  // 3010 + 2^16: no virtual number, a pattern
      {"mshow janitor", kShow3002},
      {"mshow 3000 3010", kShow3000},
      {"ms 3010", kShow3010},
      {"mlist", kMobList},
      {"mlist guard", kMobList},
      {"mfind g*", kFindHead + "[3000] guard sturdy\n[3010] guard gate\n"},
      {"mfind ?ate", kFindHead + "[3010] guard gate\n"},
      {"mfind x*", kFindHead},
      {"mfind 2.guard", kFindHead},
  };
  for (const CommandCase& c : cases) {
    Session s;
    // The `0` in the `medit guard` row is consumed by the edit menu, so `quit` still reaches the
    // command prompt.
    EXPECT_EQ(s.run(std::string(c.line) + "\nquit\ny\n").out, session_out({c.out})) << c.line;
    EXPECT_EQ(s.file("tmob.mob"), kTmob) << c.line;
  }
}

struct ChangeCase {
  const char* input;
  // One entry for each command in `input`, with the questions and answers of a command inside its
  // entry.
  std::vector<std::string> outs;
  std::string file;  // the mobile file afterwards
};

// Every change is checked twice: by what the session prints and by the whole file afterwards.
TEST(Mobiles, CreateCloneAndPurge) {
  // A new record goes in by number, so 3005 lands between 3002 and 3010 and not at the end.
  const std::string with3005 =
      kRec3000 + kRec3001 + kRec3002 + default_record(3005) + kRec3010 + kMobEnd;
  const std::string creating = "Creating Dummy-Mobile at [3005].\n" + kCreateQ;
  // The empty lines are answers to the questions: they confirm a creation or clone but decline a
  // purge. Number 0 is valid and goes before all others, while 5000 goes last but still ahead of
  // the end marker. Cloning onto a used number stops before the question, so that row supplies no
  // answer.
  const ChangeCase cases[] = {
      // The index follows every change: later lookups find the moved records.
      {"mcreate 3005\n\nmlist\nmshow 3010\n",
       {creating, replaced(kMobList, "[3010]", "[3005] noname monster\n[3010]"), kShow3010},
       with3005},
      {"mcreate 3005\nno\n", {creating + "Not Done.\n"}, kTmob},
      {"mcreate 5000\ny\n",
       {"Creating Dummy-Mobile at [5000].\n" + kCreateQ},
       kRec3000 + kRec3001 + kRec3002 + kRec3010 + default_record(5000) + kMobEnd},
      {"mcreate 0\n\n", {"Creating Dummy-Mobile at [0].\n" + kCreateQ}, default_record(0) + kTmob},
      // A detailed mobile is cloned with all its values, in its own layout.
      {"mclone janitor 3003\n\nmshow 3003\n",
       {"Cloning Mobile from [3002] to [3003].\n" + kCreateQ, replaced(kShow3002, "3002", "3003")},
       kRec3000 + kRec3001 + kRec3002 + replaced(kRec3002, "#3002", "#3003") + kRec3010 + kMobEnd},
      {"mclone 3000 0\n\n",
       {"Cloning Mobile from [3000] to [0].\n" + kCreateQ},
       replaced(kRec3000, "#3000", "#0") + kTmob},
      {"mclone 3000 3010\n", {"Given Mobile-Number is already used! Clone canceled.\n"}, kTmob},
      {"mpurge 3001\n\n", {kDeleteQ + "Not Done.\n"}, kTmob},
      {"mpurge 3001\nyes\nmshow 2.guard\n",
       {kDeleteQ, kShow3010},
       kRec3000 + kRec3002 + kRec3010 + kMobEnd},
      // medit of a missing number creates it first; declined, it stops there.
      {"medit 3005\nn\n", {creating + "Not Done.\n"}, kTmob},
      {"medit 3005\n\n0\n",
       {creating + kShowHead + "1.)  Mob-Nr       : 3005\n" +
        "2.)  Mob-NameList : noname monster\n3.)  Mob-ShortDesc: Noname Monster\n"
        "4.)  Mob-LongDesc : The Noname Monster is waiting here for nothing.\n"
        "5.)  Mob-Desc     : You see a dummy Monster.\n6.)  Mob-Actions  : None\n"
        "7.)  Mob-Affects  : None\n8.)  Mob-Alignment: 0\n9.)  Mob-Level    : 1\n"
        "10.) Mob-Thac0    : 1\n11.) Mob-ArmorCl. : 0\n12.) Mob-Hitpoints: 1d1+1\n"
        "13.) Mob-Damage   : 1d1+1\n14.) Mob-Gold     : 15\n15.) Mob-ExpPoints: 20\n"
        "16.) Mob-Position : floating\n17.) Mob-DefPos   : floating\n18.) Mob-Sex      : neutral\n"
        "Enter: 0 to quit, 1-18 to edit.\n"},
       with3005},
  };
  for (const ChangeCase& c : cases) {
    Session s;
    EXPECT_EQ(s.run(std::string(c.input) + "quit\ny\n").out, session_out(c.outs)) << c.input;
    EXPECT_EQ(s.file("tmob.mob"), c.file) << c.input;
  }
}

// With no mobile left the list is the bare heading, and the file must still accept a new record in
// front of its marker. The number 7 is listed padded to four digits, as `[0007]`.
TEST(Mobiles, PurgingTheLastMobileLeavesTheMarkerAndCreatingFillsIt) {
  Session s(Overlay{{"tmob.mob", kRec3010 + kMobEnd}});
  RunResult r = s.run("mpurge 3010\ny\nmlist\nmcreate 7\n\nmlist\nquit\ny\n");
  // The start-up text is passed in separately, because the overlay's mobile file lacks mobiles
  // that the fixture's has.
  EXPECT_EQ(r.out, session_out({kDeleteQ, kFindHead, "Creating Dummy-Mobile at [7].\n" + kCreateQ,
                                kFindHead + "[0007] noname monster\n"},
                               true, startup_showing(startup_look_without(false, true))));
  EXPECT_EQ(s.file("tmob.mob"), default_record(7) + kMobEnd);
}

TEST(Mobiles, ValuesBeyondTheirListsShowTheUnknownMessages) {
  // The message brings its own line end, so the expected lines below add none after it.
  const std::string pos = "*UNKNOWN* - PLEASE REPORT OR UPDATE -MPOS.DEF-!!!\n";
  const std::string sex = "*UNKNOWN* - PLEASE REPORT OR UPDATE -MSEX.DEF-!!!\n";
  const std::string tail3010 =
      "16.) Mob-Position : standing\n17.) Mob-DefPos   : standing\n"
      "18.) Mob-Sex      : male\n";
  {
    // The three values are position, default position and sex. 12 and 3 lie beyond their lists and
    // give the message, while 9 is still a listed position, `floating`.
    Session s(Overlay{{"tmob.mob", replaced(kRec3010, "8 8 1\n", "12 9 3\n") + kMobEnd}});
    EXPECT_EQ(
        s.run("mshow 3010\nquit\ny\n").out,
        session_out({replaced(kShow3010, tail3010,
                              "16.) Mob-Position : " + pos +
                                  "17.) Mob-DefPos   : floating\n18.) Mob-Sex      : " + sex)},
                    true, startup_showing(startup_look_without(false, true))));
  }
  // Without its lists nothing has a name.
  Session s(Overlay{
      {"mpos.def", std::nullopt}, {"msex.def", std::nullopt}, {"mactions.def", std::nullopt}});
  // A missing action list does not give the unknown message: the flag has no name to print, so the
  // line reads `None`.
  std::string shown = replaced(kShow3000, "SENTINEL  \n", "None\n");
  // The tail taken from 3010 also fits here, since 3000 ends in the same three lines.
  shown = replaced(
      shown, tail3010,
      "16.) Mob-Position : " + pos + "17.) Mob-DefPos   : " + pos + "18.) Mob-Sex      : " + sex);
  const std::string missing = "*** Can't open a *.def file!\n";
  // The complaint comes once for each of the three missing lists, ahead of the usual start-up
  // text, and the session goes on.
  EXPECT_EQ(s.run("mshow 3000\nquit\ny\n").out,
            session_out({shown}, true, missing + missing + missing + startup()));
}

TEST(Mobiles, MissingFileIsCreatedOnRequest) {
  const std::string ask = "*** Can't open tmob.mob-file!\nWant to create a new one (YES/no)? ";
  // Anything but a no counts as yes, even `x`. The new file holds one default mobile with number 0
  // and the end marker, and the session carries on with it.
  for (const char* answer : {"", "yes", "x"}) {
    Session s(Overlay{{"tmob.mob", std::nullopt}});
    RunResult r = s.run(std::string(answer) + "\nmlist\nquit\ny\n");
    EXPECT_EQ(r.out, session_out({kFindHead + "[0000] noname monster\n"}, true,
                                 ask + startup_showing(startup_look_without(false, true))))
        << answer;
    EXPECT_EQ(s.file("tmob.mob"), default_record(0) + kMobEnd) << answer;
  }
  for (const char* answer : {"n", "NO"}) {
    Session s(Overlay{{"tmob.mob", std::nullopt}});
    // A refusal ends the program with status 0 before it reads `mlist`, so the output stops at the
    // question and no file appears.
    RunResult r = s.run(std::string(answer) + "\nmlist\n");
    EXPECT_EQ(r.out, ask) << answer;
    EXPECT_EQ(r.status, 0) << answer;
    EXPECT_EQ(s.file("tmob.mob"), std::nullopt) << answer;
  }
}

}  // namespace

}  // namespace mobiles_test
