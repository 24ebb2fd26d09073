// A save keeps the world file's identity: owner and group, mode, extended
// attributes (ACLs among them) and hard links; where a rename cannot keep
// them, or the directory may not be written, the file is written in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "rescue_files.h"
#include "session.h"

namespace identity_test {

namespace {

constexpr uid_t kOwner = 1001;
constexpr gid_t kGroup = 1002;
constexpr uid_t kNobody = 65534;

const std::string kNote = "kept";

// An access ACL giving user 1003 read and write, as the kernel stores it.
std::string access_acl() {
  auto entry = [](uint16_t tag, uint16_t perm, uint32_t id) {
    std::string e(8, '\0');
    e[0] = static_cast<char>(tag & 0xff), e[1] = static_cast<char>(tag >> 8);
    e[2] = static_cast<char>(perm);
    for (int i = 0; i < 4; ++i) e[4 + i] = static_cast<char>((id >> (8 * i)) & 0xff);
    return e;
  };
  const uint32_t none = 0xffffffff;
  return std::string("\x02\0\0\0", 4) + entry(0x01, 6, none) + entry(0x02, 6, 1003) +
         entry(0x04, 4, none) + entry(0x10, 6, none) + entry(0x20, 4, none);
}

std::string attribute(const std::string& path, const char* name) {
  char value[256];
  ssize_t n = getxattr(path.c_str(), name, value, sizeof value);
  return n < 0 ? std::string("(none)") : std::string(value, static_cast<size_t>(n));
}

// A world whose directory and files everyone may write, so that another user can save.
void open_to_all(const Session& s) {
  chmod(s.dir().c_str(), 0777);
  for (const auto& e : std::filesystem::directory_iterator(s.dir())) chmod(e.path().c_str(), 0666);
}

struct IdentityCase {
  const char* what;
  uid_t saver;     // 0: root
  bool hard_link;  // tobj.obj has a second name
  bool acl;        // it has an access ACL
};

TEST(Identity, ASaveKeepsOwnerGroupModeAttributesAndLinks) {
  if (geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const IdentityCase cases[] = {
      {"saved by root", 0, false, true},
      {"saved by another user", kNobody, false, false},
      {"a hard link, saved by root", 0, true, false},
      {"a hard link, saved by another user", kNobody, true, false},
  };
  for (const IdentityCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    open_to_all(s);
    const std::string world = s.dir() + "/tobj.obj";
    ASSERT_EQ(chown(world.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(chmod(world.c_str(), 0646), 0);
    if (setxattr(world.c_str(), "user.note", kNote.data(), kNote.size(), 0) != 0)
      GTEST_SKIP() << "this file system keeps no extended attributes";
    const std::string acl = access_acl();
    if (c.acl && setxattr(world.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
      GTEST_SKIP() << "this file system keeps no ACLs";
    struct stat before;
    ASSERT_EQ(stat(world.c_str(), &before), 0);
    if (c.hard_link) {
      ASSERT_EQ(link(world.c_str(), (s.dir() + "/tobj.link").c_str()), 0);
    }

    RunResult r = s.run("icreate 3099\n\nquit\ny\n", 10, {nullptr, {}, c.saver, c.saver});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string saved = *s.file("tobj.obj");
    EXPECT_NE(saved.find("#3099\n"), std::string::npos) << r.out;
    struct stat after;
    ASSERT_EQ(stat(world.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kGroup);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(attribute(world, "user.note"), kNote);
    if (c.acl) {
      EXPECT_EQ(attribute(world, "system.posix_acl_access"), acl);
    }
    if (c.hard_link) {
      EXPECT_EQ(s.file("tobj.link"), saved);
    }
  }
}

TEST(Identity, AWorldInADirectoryThatMayNotBeWrittenIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemFile ro/tobj.obj\n"},
                    {"ro/tobj.obj", fixture_file("tobj.obj")}});
  open_to_all(s);
  chmod((s.dir() + "/ro/tobj.obj").c_str(), 0666);
  chmod((s.dir() + "/ro").c_str(), 0555);
  RunResult r = s.run("icreate 3099\n\nquit\ny\n", 10, {nullptr, {}, kNobody, kNobody});
  EXPECT_EQ(r.out, session_out({"Creating Dummy-Item at [3099].\n"
                                "Do you really want to CREATE/CLONE the item (YES/no)? "}));
  EXPECT_NE(s.file("ro/tobj.obj")->find("#3099\n"), std::string::npos);
  // Nothing else of the save is left: its journal went once the write was done.
  for (const auto& e : std::filesystem::directory_iterator(s.dir()))
    EXPECT_EQ(e.path().filename().string().find(".orvocli-"), std::string::npos) << e.path();
}

TEST(Identity, AWorldFileThatMayNotBeWrittenIsRefusedBeforeTheQuestion) {
  if (geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemFile ro/tobj.obj\n"},
                    {"ro/tobj.obj", fixture_file("tobj.obj")}});
  open_to_all(s);
  chmod((s.dir() + "/ro/tobj.obj").c_str(), 0444);
  chmod((s.dir() + "/ro").c_str(), 0555);
  RunResult r = s.run("icreate 3099\nquit\ny\n", 10, {nullptr, {}, kNobody, kNobody});
  EXPECT_EQ(r.out, session_out({"Creating Dummy-Item at [3099].\n"
                                "*** ro/tobj.obj may not be written: not written.\n"}));
  EXPECT_NE(r.err.find("orvocli: ro/tobj.obj: Permission denied\n"), std::string::npos) << r.err;
  EXPECT_EQ(s.file("ro/tobj.obj"), fixture_file("tobj.obj"));
  // The world file's directory may not be written: the record is kept beside the scratch file.
  std::optional<std::string> kept = rescued(s, r.err);
  ASSERT_TRUE(kept) << r.err;
  EXPECT_EQ(kept->rfind("#3099\n", 0), 0u);
}

// The builder learns as the editor opens, not after the work, that the
// changes cannot be saved; standard output stays as it is.
TEST(Identity, AnEditorOnAWorldFileThatMayNotBeWrittenSaysSoAsItOpens) {
  if (geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const std::string input = "iedit 3001\n0\nmedit 3000\n0\nquit\ny\n";
  auto run_on = [&](mode_t mode, std::string& err) {
    Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemFile ro/tobj.obj\n"},
                      {"ro/tobj.obj", fixture_file("tobj.obj")}});
    open_to_all(s);
    chmod((s.dir() + "/ro/tobj.obj").c_str(), mode);
    chmod((s.dir() + "/ro").c_str(), 0755);
    RunResult r = s.run(input, 10, {nullptr, {}, kNobody, kNobody});
    err = r.err;
    return r.out;
  };
  std::string writable_err, read_only_err;
  const std::string writable = run_on(0666, writable_err);
  EXPECT_EQ(run_on(0444, read_only_err), writable);
  EXPECT_EQ(writable_err, "");
  EXPECT_EQ(read_only_err,
            "orvocli: ro/tobj.obj may not be written (Permission denied): what is changed here "
            "goes to a rescue file\n");
}

}  // namespace

}  // namespace identity_test
