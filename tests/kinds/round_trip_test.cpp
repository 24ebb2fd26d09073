// One change of each kind in a world written the way builders write theirs:
// every file comes back as it was except where the change is.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace round_trip_test {

namespace {

// Item 3002 with values beyond 16 bits, and item 3012 twice.
std::string items() {
  std::string text = fixture_file("tobj.obj");
  text = replaced(text, "5 0 0 0\n1 5 1\n", "52385 40000 -70000 7\n1 5 1\n");
  const size_t skin = text.find("#3012\n"), after = text.find("#3020\n");
  return text.insert(after, text.substr(skin, after - skin));
}

// Room 3003 with its exits between and after several extra descriptions, and
// room 3002 with a part the reader cannot take.
std::string rooms() {
  std::string text = fixture_file("twld.wld");
  const size_t vault = text.find("#3003\n"), end = text.find("\n#", vault) + 1;
  const std::string mixed =
      "#3003\nThe Temple Vault~\nA cold vault beneath the temple.\n~\n30 9 0\n"
      "E\naltar~\nA plain stone altar.\n~\n"
      "D0\n~\ndoor oak~\n3 3021 3001\n"
      "E\ncandles~\nStubs of old candles.\n~\n"
      "E\ndust~\n~\n"
      "D5\nSteps lead down into darkness.\n~\n~\n0 -1 3004\n"
      "S\n";
  text.replace(vault, end - vault, mixed);
  return replaced(text, "0 -1 3001\nS\n#3003", "0 -1 3001\nX 12 lost part\nS\n#3003");
}

// Mobile 3001 followed by lines no reader takes.
std::string mobiles() {
  return replaced(fixture_file("tmob.mob"), "20 300\n8 8 2\n", "20 300\n8 8 2\nT 3004\n");
}

// Zone 30 as builders comment theirs: long commented lines, if-flags and
// max-exists of their own, a comment line and an R line.
std::string zones() {
  return replaced(
      fixture_file("tzon.zon"),
      "M 0 3000 5 3001\nE 1 3010 99 16\nG 1 3011 99\nO 0 3020 1 3001\nP 1 3021 99 3020\n",
      "M 0 3000 5 3001   the guard, who stands in the square from dawn until the bell rings\n"
      "E 2 3010 7 16     his spear, notched and old, worn in the hand he fights with\n"
      "* the purse he carries\n"
      "G 0 3011 500\n"
      "R 0 3001 3022\n"
      "O 0 3020 1 3001\n"
      "P 3 3021 12 3020  what lies in the chest\n");
}

TEST(RoundTrip, FilesChangeOnlyWhereTheBuilderChangedThem) {
  const std::string obj = items(), wld = rooms(), mob = mobiles(), zon = zones();
  Session s(Overlay{{"tobj.obj", obj}, {"twld.wld", wld}, {"tmob.mob", mob}, {"tzon.zon", zon}});
  RunResult r = s.run(
      "iedit 3002\n2\nbread rye\n0\n\n"
      "medit 3001\n8\n-200\n0\n\n"
      "redit 3003\n2\nThe Old Vault\n0\n\n"
      "load mob 3002\n"
      "quit\ny\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("#3012 is used again"), std::string::npos) << r.err;
  EXPECT_EQ(s.file("tobj.obj"), replaced(obj, "bread loaf~", "bread rye~"));
  EXPECT_EQ(s.file("tmob.mob"), replaced(mob, "0 0 1000 S", "0 0 -200 S"));
  EXPECT_EQ(s.file("twld.wld"), replaced(wld, "The Temple Vault~", "The Old Vault~"));
  EXPECT_EQ(s.file("tzon.zon"),
            replaced(zon, "G 0 3011 500\n", "G 0 3011 500\nM 0 3002 99 3001\n"));

  // What was written reads back, and reading it changes nothing.
  RunResult again = s.run("ishow 3002\nrshow 3003\nquit\ny\n");
  EXPECT_NE(again.out.find("13.) Values[0..3]  : 52385 40000 -70000 7\n"), std::string::npos);
  EXPECT_NE(again.out.find("The Old Vault"), std::string::npos);
  EXPECT_EQ(s.file("twld.wld"), replaced(wld, "The Temple Vault~", "The Old Vault~"));
}

}  // namespace

}  // namespace round_trip_test
