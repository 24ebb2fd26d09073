// A file that cannot be opened at start-up is named on standard error with
// the system's reason, after the message on standard output, which stays as
// it was.
#include <gtest/gtest.h>

#include "session.h"

namespace causes_test {

namespace {

TEST(Causes, AFileThatCannotBeOpenedIsNamedWithTheReason) {
  const struct {
    const char* file;     // removed from the world
    const char* message;  // on standard output
  } cases[] = {
      {"itypes.def", "*** Can't open a *.def file!\n"},
      {"iweapons.def", "*** Can't open a *.def file!\n"},
      {"itvals.def", "*** Can't open a *.def file!\n"},
      {"ispells.def", "*** Can't open a *.def file!\n"},
      {"msex.def", "*** Can't open a *.def file!\n"},
      {"rdoors.def", "*** Can't open a *.def file!\n"},
      {"zdoors.def", "*** Can't open a *.def file!\n"},
      {"iconfig.def", "*** Error opening the configuration-file... using defaults.\n"},
      {"orvocli.hlp", "*** CAN'T OPEN HELP-FILE...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Session s(Overlay{{c.file, std::nullopt}});
    RunResult r = s.run("quit\ny\n");
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(r.err, std::string("orvocli: ") + c.file + ": No such file or directory\n");
  }
}

TEST(Causes, AMissingWorldFileIsNamedWithTheReasonBeforeTheOffer) {
  Session s(Overlay{{"twld.wld", std::nullopt}});
  RunResult r = s.run("n\n");
  EXPECT_EQ(r.out, "*** Can't open twld.wld-file!\nWant to create a new one (YES/no)? ");
  EXPECT_EQ(r.err, "orvocli: twld.wld: No such file or directory\n");
}

}  // namespace

}  // namespace causes_test
