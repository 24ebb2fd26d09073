// ipurge, mpurge and rpurge say on standard error what still names the
// record they deleted; standard output stays as it was.
#include <gtest/gtest.h>

#include "session.h"

namespace purge_warnings_test {

namespace {

struct PurgeCase {
  const char* input;    // the purge and its answer
  const char* warning;  // the line on standard error, or "" for none
};

const PurgeCase kCases[] = {
    {"ipurge 3020\nyes\n",
     "orvocli: 2 reset commands still name item 3020; orvocli check lists them\n"},
    {"ipurge 3010\nyes\n",
     "orvocli: 1 reset command still names item 3010; orvocli check lists them\n"},
    {"ipurge 3005\nyes\n", ""},  // nothing names it
    {"ipurge 3020\nno\n", ""},   // not deleted
    {"mpurge 3000\nyes\n",
     "orvocli: 1 reset command still names mobile 3000; orvocli check lists them\n"},
    {"mpurge 3000\n\n", ""},
    {"rpurge 3002\nyes\n", "orvocli: 1 exit still names room 3002; orvocli check lists them\n"},
};

TEST(PurgeWarnings, NameWhatStillNamesTheDeletedRecord) {
  for (const PurgeCase& c : kCases) {
    Session s;
    const std::string input = std::string(c.input) + "quit\ny\n";
    RunResult r = s.run(input);
    EXPECT_EQ(r.err, c.warning) << c.input;
    EXPECT_EQ(r.out.find("orvocli:"), std::string::npos) << c.input;
    EXPECT_EQ(r.status, 0) << c.input;
  }
}

TEST(PurgeWarnings, KeysAndExitsAreCounted) {
  Session s;
  // Item 3012 becomes the key of two exits of the fixture's doors.
  std::string rooms = *s.file("twld.wld");
  for (size_t at; (at = rooms.find(" 3021 ")) != std::string::npos;) rooms.replace(at, 6, " 3012 ");
  s.write("twld.wld", rooms);
  RunResult r = s.run("ipurge 3012\nyes\nrpurge 3100\nyes\nquit\ny\n");
  EXPECT_EQ(r.err,
            "orvocli: 2 keys still name item 3012; orvocli check lists them\n"
            "orvocli: 1 exit still names room 3100; orvocli check lists them\n");
}

TEST(PurgeWarnings, CountsOverFilesOfManyBlocks) {
  Session s;
  // Twelve thousand more rooms, well over a megabyte, each with an exit to 3002.
  std::string rooms = *s.file("twld.wld");
  std::string more;
  for (int v = 4000; v < 16000; ++v)
    more += "#" + std::to_string(v) +
            "\nA room of the long corridor~\nStone walls, and more stone.\n~\n" +
            "31 0 0\nD0\n~\n~\n0 -1 3002\nS\n";
  rooms.insert(rooms.find("#9999\n"), more);
  s.write("twld.wld", rooms);
  RunResult r = s.run("rpurge 3002\nyes\nquit\ny\n", 60);
  EXPECT_EQ(r.err, "orvocli: 12001 exits still name room 3002; orvocli check lists them\n");
}

TEST(PurgeWarnings, StandardOutputIsTheSessionsOwn) {
  // The same purge in a world where nothing names the item prints the same.
  Session named, unnamed;
  std::string zones = *unnamed.file("tzon.zon");
  const std::string lines = "E 1 3010 99 16\n";
  zones.erase(zones.find(lines), lines.size());
  unnamed.write("tzon.zon", zones);
  const std::string input = "ipurge 3010\nyes\nquit\ny\n";
  RunResult a = named.run(input), b = unnamed.run(input);
  EXPECT_NE(a.err, "");
  EXPECT_EQ(b.err, "");
  EXPECT_EQ(a.out, b.out);
}

}  // namespace

}  // namespace purge_warnings_test
