// Session tests of a list over a damaged world file: a list prints its lines
// in blocks, and reading a damaged record can end the program.
#include <gtest/gtest.h>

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

}  // namespace

}  // namespace lists_test
