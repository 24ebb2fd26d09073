// A hard-linked world file written in place on a disk too full for it to
// grow: the save is refused before the file's first byte, the record goes
// to a rescue file, and the world file stays the old one under both names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "rescue_files.h"
#include "session.h"
#include "small_disk.h"

namespace full_disk_test {

namespace {

// The fixture's item file after lines that belong to no record, `size` bytes in all.
std::string items_of_size(size_t size) {
  const std::string items = fixture_file("tobj.obj");
  std::string lines;
  while (lines.size() + 71 + items.size() <= size) lines += std::string(70, '-') + "\n";
  lines += std::string(size - items.size() - lines.size() - 1, '-') + "\n";
  return lines + items;
}

struct FullDisk {
  const char* what;
  const char* config;  // where the item file and its scratch file are
  size_t left_free;    // bytes free on the disk when the session starts
};

TEST(FullDisk, AWriteInPlaceThatCannotGrowIsRefusedBeforeItsFirstByte) {
  const FullDisk cases[] = {
      {"the item file alone on a full disk", "MudName TestMud\nItemFile disk/tobj.obj\n", 0},
      {"item and scratch file on a disk with 16 KiB free",
       "MudName TestMud\nItemFile disk/tobj.obj\nItemTempFile disk/ietemp.obj\n", 16 * 1024},
  };
  for (const FullDisk& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(Overlay{{"iconfig.def", c.config}});
    SmallDisk disk(s.dir() + "/disk");
    if (!disk.mounted()) GTEST_SKIP() << "no memory file system can be mounted here (not root?)";
    const std::string old_file = items_of_size(4090);
    s.write("disk/tobj.obj", old_file);
    ASSERT_EQ(link((s.dir() + "/disk/tobj.obj").c_str(), (s.dir() + "/disk/tobj.link").c_str()), 0);
    disk.leave_free(c.left_free);
    ASSERT_EQ(disk.free_bytes(), c.left_free);

    const RunResult r = s.run("icreate 3099\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.ends_with("Can't reopen disk/tobj.obj-file for saving!\n")) << r.out;
    EXPECT_NE(r.err.find(": No space left on device\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("the next start of orvocli finishes this save"), std::string::npos)
        << r.err;
    EXPECT_EQ(s.file("disk/tobj.obj"), old_file);
    EXPECT_EQ(s.file("disk/tobj.link"), old_file);
    const std::optional<std::string> kept = rescued(s, r.err);
    ASSERT_TRUE(kept) << r.err;
    EXPECT_EQ(kept->rfind("#3099\n", 0), 0u) << *kept;

    // The next start, on the disk as full as before, finds nothing to finish.
    const RunResult next = s.run("quit\ny\n");
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.err.find("interrupted save"), std::string::npos) << next.err;
    EXPECT_EQ(s.file("disk/tobj.obj"), old_file);
  }
}

}  // namespace

}  // namespace full_disk_test
