// What Tab completes on a command line.
#include <gtest/gtest.h>

#include "deflist.h"
#include "iedit.h"
#include "lineinput.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "session.h"
#include "world_file_fixture.h"
#include "zedit.h"

// Candidates in a failure's message.
void PrintTo(const Candidate& c, std::ostream* os) {
  *os << c.word << " / " << c.shown;
}

namespace completion_test {

namespace {

using Words = std::vector<std::string>;

class Completion : public testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = std::string(ORVO_FIXTURES) + "/world/";
    const DefSource from{dir, session.defs.taken_from_install};
    ASSERT_EQ(GetADef("zwears.def", from, session.defs.zones.wears), 0);
    ASSERT_EQ(GetADef("zdoors.def", from, session.defs.zones.doors), 0);
  }

  // What Tab would put into the line, candidate by candidate.
  Words words_for(std::string_view line, size_t& start) const {
    Words words;
    for (const Candidate& c : complete_command_line(session, line, start)) words.push_back(c.word);
    return words;
  }

  Console console;
  SessionState session{console};
};

TEST_F(Completion, CommandNamesThenTheWordsTheirArgumentsTake) {
  struct Case {
    const char* line;
    size_t word_start;
    Words candidates;
  };
  const Case cases[] = {
      {"ilis", 0, {"ilist"}},
      {"  IL", 2, {"ilist"}},
      {"mc", 0, {"mclone", "mcreate"}},
      {"x", 0, {}},
      {"3", 0, {}},
      {"look ", 5, {"at", "in", "north", "east", "south", "west", "up", "down"}},
      {"l s", 2, {"south"}},
      {"doo e", 4, {"east"}},
      {"doorstate north c", 16, {"closed"}},
      {"doorstate north closed x", 23, {}},
      {"wear 3020 guard fi", 16, {"finger"}},  // "finger right" and "finger left" begin alike
      {"wear 3020 guard ne", 16, {"neck"}},
      {"wear 3020 guard f", 16, {"finger", "feet"}},
      {"wear 3020 n", 10, {}},  // the mobile word takes no names
      {"ishow 30", 6, {}},      // no item file is open here
      {"help il", 5, {"ilist"}},
      {"HELP z",
       5,
       {"zclone", "zcreate", "zedit", "zfind", "zlist", "zpurge", "zshow", "zcmds", "zreset"}},
      {"load o", 5, {"obj"}},
      {"purge ", 6, {"mob", "obj", "all"}},
      {"quux ab", 5, {}},
  };
  for (const Case& c : cases) {
    size_t start = 999;
    EXPECT_EQ(words_for(c.line, start), c.candidates) << c.line;
    EXPECT_EQ(start, c.word_start) << c.line;
  }
}

TEST_F(Completion, AnEmptyLineOffersEveryCommandInTableOrder) {
  size_t start = 999;
  Words all = words_for("", start);
  EXPECT_EQ(start, 0u);
  ASSERT_EQ(all.size(), 54u);
  EXPECT_EQ(all.front(), "cmds");
  EXPECT_EQ(all.back(), "zreset");
}

// The records the commands take, from the item, mobile and room files: a
// number completes to a number, a word to the words of the names, and the
// list shows the other.
TEST_F(Completion, RecordNumbersAndNameWords) {
  // An item whose name holds an escape: the line editor would draw that word as it is.
  const std::string items =
      replaced(fixture_file("tobj.obj"), "#3012\nskin water~", "#3012\nskin wa\033[2Jter~");
  OpenWorldFile item_file(session.files.items, "tobj.obj", "ietemp.obj", items,
                          [](Console& console, WorldFile& wf) { OpenObjFile(console, wf); });
  OpenWorldFile mob_file(session.files.mobiles, "tmob.mob", "metemp.mob", fixture_file("tmob.mob"),
                         [](Console& console, WorldFile& wf) { OpenMobFile(console, wf); });
  OpenWorldFile room_file(session.files.rooms, "twld.wld", "retemp.wld", fixture_file("twld.wld"),
                          [](Console& console, WorldFile& wf) { OpenRoomFile(console, wf); });
  struct Case {
    const char* line;
    std::vector<Candidate> candidates;
  };
  const Case cases[] = {
      {"ishow br", {{"bread", "bread [3002]"}}},
      {"iedit 300",
       {{"3001", "3001 sword long"}, {"3002", "3002 bread loaf"}, {"3005", "3005 chest wooden"}}},
      {"ipurge sw", {{"sword", "sword [3001]"}, {"sword", "sword [3020]"}}},
      {"iclone SH", {{"short", "short [3020]"}}},  // case does not count, as in command words
      {"iclone 3001 30", {}},                      // the new number is no record's
      {"ishow ", {}},                              // nothing typed: every record would fit
      {"ishow w", {{"wooden", "wooden [3005]"}}},  // not "wa\033[2Jter"
      {"ishow 3012", {{"3012", "3012 skin wa\033[2Jter"}}},  // listed through the shown stream
      {"mshow g", {{"guard", "guard [3000]"}, {"guard", "guard [3010]"}, {"gate", "gate [3010]"}}},
      {"goto Te", {{"Temple", "Temple [3001]"}, {"Temple", "Temple [3003]"}}},
      {"goto 31", {{"3100", "3100 The Annex Hall"}}},
      {"rshow A", {{"Avenue", "Avenue [3002]"}, {"A", "A [3050]"}, {"Annex", "Annex [3100]"}}},
      {"load mob pr", {{"priest", "priest [3001]"}}},
      {"loa o ch", {{"chest", "chest [3005]"}}},
      {"purge obj sc", {{"scroll", "scroll [3010]"}}},
      {"purge all x", {}},
      {"give sk", {{"skin", "skin [3012]"}}},
      {"wear 302", {{"3020", "3020 sword short"}}},
      {"put pa", {{"parchment", "parchment [3010]"}}},
      {"zshow 3", {}},  // no zone file is open here
  };
  for (const Case& c : cases) {
    size_t start = 999;
    EXPECT_EQ(complete_command_line(session, c.line, start), c.candidates) << c.line;
  }
}

}  // namespace

}  // namespace completion_test
