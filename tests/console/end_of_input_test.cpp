// A long builder session, cut after each of its lines in turn: whatever line
// the input ends after, the tool ends by itself, at once, without a crash,
// and every world file still indexes cleanly.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "item_files.h"
#include "rescue_files.h"
#include "session.h"
#include "world_check.h"

namespace end_of_input_test {

namespace {

// Every editor with its sub-menus, then the simulation and the zone commands.
const std::vector<std::string> kSession = {
    // the item editor: every field, the applies, the extra descriptions
    "iedit 3001", "2", "sword long old", "3", "an old long sword", "4",
    "An old long sword lies here.", "5", "It swings.", "~", "6", "5", "7", "1", "0", "8", "2", "0",
    "9", "11", "10", "120", "11", "12", "12", "3", "13", "2", "6", "3", "14", "1", "2", "5", "3",
    "15", "1", "0", "16", "1", "key", "2", "A key is cut into the blade.", "~", "3", "1", "rune",
    "2", "A rune.", "~", "5", "y", "0", "0", "y", "icreate 3030", "y", "iclone 3001 3031", "y",
    "ipurge 3031", "y",
    // the mobile editor
    "medit 3000", "2", "guard big", "3", "the big guard", "4", "A big guard stands here.", "~", "5",
    "He is big.", "~", "6", "2", "0", "7", "3", "0", "8", "-200", "9", "12", "10", "14", "11", "3",
    "12", "3", "8", "5", "13", "2", "4", "1", "14", "150", "15", "1200", "16", "6", "17", "7", "18",
    "2", "0", "y", "mcreate 3020", "y", "mclone 3000 3021", "y", "mpurge 3021", "y",
    // the room editor: a new exit with every exit field, extra descriptions
    "redit 3002", "2", "The Wide Avenue", "3", "The avenue is wide.", "~", "4", "30", "5", "4", "0",
    "6", "2", "10", "y", "1", "3001", "2", "A lane leads west.", "~", "3", "gate iron", "4", "3020",
    "5", "1", "0", "0", "7", "6", "y", "13", "1", "statue", "2", "A statue.", "~", "3", "1",
    "bench", "0", "0", "y", "rcreate 3060", "y", "rclone 3002 3061", "y", "rpurge 3061", "y",
    // the zone editor and commands
    "zedit 30", "2", "The Square Zone", "3", "3199", "4", "25", "5", "1", "0", "y", "zcreate 40",
    "y", "zclone 30 41", "y", "zpurge 41", "y",
    // the simulation, leaving the zone with unsaved changes
    "goto 3001", "look", "exits", "look north", "load mob 3010", "load obj 3012", "give 3020 3010",
    "wear 3002 3010 light", "put 3005 3012", "look at 3010", "look in 3012",
    "doorstate north closed", "north", "south", "purge obj 3012", "east", "y", "west",
    "load mob 3000", "purge all", "load obj 3020", "ilist", "mfind *", "rshow 3001", "help goto",
    "!", "quit", "y"};

// What the whole session must pass through, so that the cuts fall in every menu.
const char* const kVisited[] = {"Which 1. apply",
                                "Enter New ActionDesc",
                                "Enter new number of dices",
                                "Do You want to open this exit",
                                "New Number (-1 for <NO LOCK>)",
                                "Enter: 1-2 to edit, 3 to goto",
                                "Enter: 0 to quit, 1-5 to edit.",
                                "Mobile loaded",
                                "Item loaded",
                                "The Mobile has equipted:",
                                "The Item contains:",
                                "Are you sure (yes/NO)? "};

const char* const kWorldFiles[] = {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"};

TEST(EndOfInput, TheWholeSessionPassesEveryMenu) {
  Session whole;
  std::string input;
  for (const std::string& line : kSession) input += line + "\n";
  RunResult r = whole.run(input);
  for (const char* seen : kVisited) EXPECT_NE(r.out.find(seen), std::string::npos) << seen;
}

// The cuts in groups, which ctest runs side by side: group g cuts after
// lines g * kCutsPerGroup and on.
constexpr size_t kCutsPerGroup = 12;
class EndOfInputCuts : public testing::TestWithParam<size_t> {};

TEST_P(EndOfInputCuts, AfterAnyLineTheToolEndsAndTheWorldIndexes) {
  const size_t first = GetParam() * kCutsPerGroup;
  std::string input;
  for (size_t line = 0; line < first; ++line) input += kSession[line] + "\n";
  int tried = 0;
  for (size_t cut = first; cut < first + kCutsPerGroup && cut <= kSession.size(); ++cut) {
    SCOPED_TRACE("input cut after line " + std::to_string(cut));
    Session s;
    const auto started = std::chrono::steady_clock::now();
    RunResult r = s.run(input, 5);
    const auto took = std::chrono::steady_clock::now() - started;
    ++tried;
    EXPECT_FALSE(r.timed_out);
    // Ending must not wait for anything: the limit stays below the 3 s a save
    // waits for a busy scratch file, with room for a loaded machine.
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    EXPECT_EQ(r.status, 0);
    for (const char* name : kWorldFiles) EXPECT_TRUE(indexes_cleanly(*s.file(name))) << name;
    if (cut < kSession.size()) input += kSession[cut] + "\n";
  }
  std::printf("inputs tried: %d\n", tried);
}

INSTANTIATE_TEST_SUITE_P(Groups, EndOfInputCuts,
                         testing::Range<size_t>(0, kSession.size() / kCutsPerGroup + 1));

// A text that the input cuts off (no ~ line yet) is unfinished: its record is
// not saved but kept in a rescue file, and the session ends as at any end of
// input, which answers the zone's question with its default. The rescued
// record, put back in place of the file's record of its number (as --help
// says), gives the file the finished session saves.
TEST(EndOfInput, ATextCutOffIsNotSavedButRescued) {
  struct Case {
    const char* what;
    const char* world;
    int virt;
    std::string typed;   // after a load that changes the zone
    std::string finish;  // what finishes the text and saves; empty when nothing is cut
    const char* told;    // the line that says so
  };
  const Case cases[] = {
      {"a room's description", "twld.wld", 3001, "redit 3001\n3\nline one\nline two\n", "~\n0\n\n",
       "the input ended inside a text of Room #3001: it is not saved"},
      {"an item's extra description", "tobj.obj", 3001,
       "iedit 3001\n16\n1\nkey\n2\nA key is cut\ninto the blade.\n", "~\n0\n0\n\n",
       "the input ended inside a text of Item #3001: it is not saved"},
      {"a mobile's description after its name", "tmob.mob", 3000,
       "medit 3000\n2\nguard big\n5\nHe is big.", "\n~\n0\n\n",
       "the input ended inside a text of Mobile #3000: it is not saved"},
      {"a finished text, the input ending at the menu", "twld.wld", 3001,
       "redit 3001\n3\nline one\n~\n", "", nullptr},
  };
  const std::string load = "load mob 3000\n";
  Session zone_saved;
  zone_saved.run(load);
  ASSERT_NE(zone_saved.file("tzon.zon"), fixture_file("tzon.zon"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session finished;
    finished.run(load + c.typed + c.finish);
    const std::string saved = finished.file(c.world).value_or("");
    ASSERT_NE(saved, fixture_file(c.world));

    Session s;
    RunResult r = s.run(load + c.typed);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(s.file("tzon.zon"), zone_saved.file("tzon.zon"));
    std::optional<std::string> kept = rescued(s, r.err);
    if (c.finish.empty()) {
      EXPECT_EQ(s.file(c.world), saved);
      EXPECT_FALSE(kept) << r.err;
      continue;
    }
    EXPECT_EQ(s.file(c.world), fixture_file(c.world));
    EXPECT_EQ(r.err.rfind(std::string("orvocli: ") + c.told + "\n" + kRescueNamed, 0), 0u) << r.err;
    ASSERT_TRUE(kept) << r.err;
    EXPECT_EQ(*kept, record_of(saved, c.virt));
    EXPECT_EQ(with_record(fixture_file(c.world), c.virt, *kept), saved);
  }
}

}  // namespace

}  // namespace end_of_input_test
