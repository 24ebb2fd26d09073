// Opening a world file at start-up: what interrupted saves left is removed,
// a missing file is created whole or not at all, and a file with more records
// than an index can count is refused.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "rescue_files.h"
#include "session.h"
#include "small_disk.h"

namespace world_open_test {

namespace {

// Each file gets one of two contents, so the final checks can tell an untouched file from a
// removed one. The error stream is compared whole, so a notice about any kept name would fail the
// test too.
TEST(WorldOpen, LeftoversOfInterruptedSavesAreRemovedAndNothingElse) {
  const char* const removed[] = {"tobj.obj.orvocli-Ab12Cd", "tmob.mob.orvocli-zz9ZZ0"};
  // Most of these names miss the removed pattern in one respect: a suffix of five or seven
  // characters instead of six, a dash inside it, another marker or none, or a letter before the
  // file name. The last one fits the pattern in full and stays because its lock is held.
  const char* const kept[] = {"tobj.obj.orvocli-Ab12C",   "tobj.obj.orvocli-Ab12Cde",
                              "tobj.obj.orvocli-Ab-2Cd",  "tobj.obj.backup",
                              "tobj.obj.Ab12Cd",          "tobj.obj.rescue-Ab12Cd",
                              "xtobj.obj.orvocli-Ab12Cd", "tobj.obj.orvocli-Held01"};
  Overlay overlay;
  for (const char* name : removed) overlay[name] = "#1\nhalf a copy";
  for (const char* name : kept) overlay[name] = "#1\nkept";
  Session s(overlay);
  // A save still running holds its fresh copy locked.
  int held = open((s.dir() + "/tobj.obj.orvocli-Held01").c_str(), O_RDONLY | O_CLOEXEC);
  // The lock belongs to this open file and lasts until the close after the run. A failed open ends
  // the test here as well, since flock refuses descriptor -1.
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  RunResult r = s.run("quit\ny\n");
  close(held);
  EXPECT_EQ(r.out, session_out({}));
  // The expected messages carry the path with symbolic links resolved, so a temporary directory
  // reached through a link still compares equal.
  const std::string dir = std::filesystem::canonical(s.dir()).string();
  EXPECT_EQ(r.err, "orvocli: removed what interrupted saves of tobj.obj left: " + dir +
                       "/tobj.obj.orvocli-Ab12Cd\n"
                       "orvocli: removed what interrupted saves of tmob.mob left: " +
                       dir + "/tmob.mob.orvocli-zz9ZZ0\n");
  for (const char* name : removed) EXPECT_FALSE(s.file(name)) << name;
  for (const char* name : kept) EXPECT_EQ(s.file(name), "#1\nkept") << name;
}

TEST(WorldOpen, CreatingAWorldFileOnAFullDiskLeavesNoFile) {
  // The item file alone is pointed into the directory that becomes the small disk, so the rest of
  // the session keeps its space.
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemFile full/tobj.obj\n"}});
  SmallDisk disk(s.dir() + "/full");
  if (!disk.mounted()) GTEST_SKIP() << "no memory file system can be mounted here (not root?)";
  disk.fill();
  // The empty first line takes the default answer, YES, to the question about creating the file.
  RunResult r = s.run("\nquit\ny\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "*** Can't open full/tobj.obj-file!\nWant to create a new one (YES/no)? "
            "*** Can't create full/tobj.obj-file!\n");
  EXPECT_NE(r.err.find("No space left on device\n"), std::string::npos) << r.err;
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(s.dir() + "/full"))
    left.push_back(e.path().filename().string());
  // Listing the whole directory also catches a temporary copy under another name, which a look at
  // tobj.obj alone would miss.
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
}

// An item file of `n` records numbered 0, 1, ...
std::string items(int n) {
  // The closing #32767 is an end mark and not counted: items(32767) holds records 0 to 32766,
  // which leaves number 32767 free for a create.
  std::string file;
  for (int v = 0; v < n; ++v)
    file += "#" + std::to_string(v) + "\nthing~\na thing~\nA thing lies here.~\n~\n13 0 1\n0 0 0 " +
            "0\n1 1 1\n";
  return file + "#32767\n$~\n";
}

TEST(WorldOpen, AFileWithMoreRecordsThanAnIndexCountsIsRefused) {
  // One record more than the limit of 32767, the smallest file that must be refused.
  Session s(Overlay{{"tobj.obj", items(32768)}});
  const std::string before = *s.file("tobj.obj");
  RunResult r = s.run("ilist\nquit\ny\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "*** tobj.obj-file holds 32768 records, more than an index can count (32767)!\n");
  EXPECT_EQ(s.file("tobj.obj"), before);
}

TEST(WorldOpen, ACreateIntoAFullIndexIsRefusedAndTheRecordKept) {
  Session s(Overlay{{"tobj.obj", items(32767)}});
  const std::string before = *s.file("tobj.obj");
  RunResult r = s.run("icreate 32767\nquit\ny\n", 30);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(
      r.out.ends_with("> Creating Dummy-Item at [32767].\n"
                      "*** tobj.obj holds 32767 records, as many as an index can count: "
                      "not written.\n\n> Are you sure (yes/NO)? \n"))
      << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
  EXPECT_EQ(s.file("tobj.obj"), before);
  // The refused record has to survive in the rescue file, starting with its own number line.
  std::optional<std::string> kept = rescued(s, r.err);
  ASSERT_TRUE(kept) << r.err;
  EXPECT_EQ(kept->rfind("#32767\n", 0), 0u);
}

}  // namespace

}  // namespace world_open_test
