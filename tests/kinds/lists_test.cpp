// Session tests of a list over a damaged world file: a list prints its lines
// in blocks, and reading a damaged record can end the program.
#include <gtest/gtest.h>

#include "rescue_files.h"
#include "session.h"

namespace lists_test {

namespace {

TEST(Lists, LinesBeforeADamagedRecordArePrintedBeforeTheEnd) {
  // The name of item 3003 runs on past any string's length: reading it ends
  // the program, after the lines of the items before it.
  const std::string whole = fixture_file("tobj.obj");
  const std::string damaged = "#3003\n" + std::string(5000, 'x') + "~\n";
  Session s(Overlay{{"tobj.obj", replaced(whole, "#3005\n", damaged + "#3005\n")}});
  const RunResult r = s.run("ilist\nquit\ny\n");

  const std::string listed = Session().run("ilist\nquit\ny\n").out;
  const std::string before = listed.substr(0, listed.find("[3005]"));
  EXPECT_EQ(r.out, before + "***ERROR: fread_string: string too large \n");
  EXPECT_EQ(r.status, 0);
}

// The end a damaged record takes does not take the builder's unsaved work in
// the active zone with it: that is kept in a rescue file, as at any other
// end that cannot ask.
TEST(Lists, ADamagedRecordEndsTheProgramWithTheActiveZoneKept) {
  const std::string whole = fixture_file("tobj.obj");
  const std::string damaged = "#3003\n" + std::string(5000, 'x') + "~\n";
  Session s(Overlay{{"tobj.obj", replaced(whole, "#3005\n", damaged + "#3005\n")}});
  const std::optional<std::string> zones = s.file("tzon.zon");
  const RunResult r = s.run("load mob 3001\nishow 3003\nquit\ny\n");
  EXPECT_NE(r.out.find("Mobile loaded"), std::string::npos);
  EXPECT_TRUE(r.out.ends_with("***ERROR: fread_string: string too large \n")) << r.out;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(s.file("tzon.zon"), zones);
  const std::optional<std::string> kept = rescued(s, r.err);
  ASSERT_TRUE(kept) << r.err;
  EXPECT_NE(kept->find("M 0 3001 "), std::string::npos) << *kept;
}

}  // namespace

}  // namespace lists_test
