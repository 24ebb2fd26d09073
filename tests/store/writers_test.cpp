// Two tools on one world, and a world file changed behind the tool's back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "running.h"
#include "session.h"

namespace writers_test {

namespace {

// The second tool is given a purge it could carry out, so an unchanged file shows that it stopped
// before reading commands.
TEST(Writers, ASecondToolOnTheSameWorldStopsBeforeChangingAnything) {
  Session s;
  Running first(s);
  // Waiting for the first prompt makes sure the first tool has the world open; without it the
  // second could get there first.
  ASSERT_TRUE(first.wait_for(startup() + "> "));
  const std::string before = *s.file("tobj.obj");
  RunResult second = s.run("ipurge 3001\ny\nquit\ny\n");
  EXPECT_EQ(second.out, "*** tobj.obj is in use by another orvocli.\n");
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(s.file("tobj.obj"), before);
  // The first tool still saves, and still holds the world after its save.
  first.send("icreate 3099\n\n");
  // The prompt after the question shows that the save is over, so the next run meets the lock as
  // the save left it.
  ASSERT_TRUE(first.wait_for("(YES/no)? \n> "));
  EXPECT_EQ(s.run("quit\ny\n").out, "*** tobj.obj is in use by another orvocli.\n");
  first.send("quit\ny\n");
  ASSERT_TRUE(first.wait_for("(yes/NO)? \n"));
  EXPECT_NE(s.file("tobj.obj")->find("#3099\n"), std::string::npos);
}

TEST(Writers, AFileChangedOutsideIsNeverWrittenAtStalePositions) {
  // The two changes differ in what they leave alone: the append keeps the same file but alters its
  // size, while the replacement keeps every byte but is a different file. Comparing contents alone
  // would miss the second.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"edited in place", [](const std::string& p) { std::ofstream(p, std::ios::app) << "\n"; }},
      {"replaced by another file",
       [](const std::string& p) {
         std::string copy = p + ".other";
         std::filesystem::copy_file(p, copy);
         std::filesystem::rename(copy, p);
       }},
  };
  for (const Case& c : cases) {
    Session s;
    Running tool(s);
    ASSERT_TRUE(tool.wait_for(startup() + "> ")) << c.name;
    c.change(s.dir() + "/tobj.obj");
    // Taken after the outside change, so the last check proves that this change survives and that
    // nothing of record 3099 was added.
    const std::string changed = *s.file("tobj.obj");
    tool.send("icreate 3099\n");
    ASSERT_TRUE(tool.wait_for("restart to reload it.\n\n> ")) << c.name;
    EXPECT_EQ(tool.out(), startup() +
                              "> Creating Dummy-Item at [3099].\n"
                              "*** tobj.obj was changed outside this session; restart to reload "
                              "it.\n\n> ")
        << c.name;
    tool.send("quit\ny\n");
    ASSERT_TRUE(tool.wait_for("(yes/NO)? \n")) << c.name;
    EXPECT_EQ(s.file("tobj.obj"), changed) << c.name;
  }
}

}  // namespace

}  // namespace writers_test
