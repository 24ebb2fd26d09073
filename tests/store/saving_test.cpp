// Saves that meet the world changed outside, and refused saves that keep the
// builder's work in a rescue file.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "activezone.h"
#include "rescue_files.h"
#include "running.h"
#include "session.h"
#include "store.h"
#include "zedit.h"

namespace saving_test {

namespace {

// The line a refused save prints. The first test matches it whole, so a change in wording or in
// how the path is shown breaks that test.
const char* const kChanged =
    "*** tobj.obj was changed outside this session; restart to reload it.\n";

// Makes the file one byte longer and leaves it the same file. The unnamed stream closes at the end
// of the statement, so the byte is written before the caller goes on.
void append_line(const std::string& p) {
  std::ofstream(p, std::ios::app) << "\n";
}

// The rename puts a different file with the same bytes under the old name, so comparing lengths or
// contents would not show this change.
void replace_by_copy(const std::string& p) {
  std::string copy = p + ".other";
  std::filesystem::copy_file(p, copy);
  std::filesystem::rename(copy, p);
}

// The change comes after the question is out and before it is answered, so a check made before
// asking cannot catch it; the answer must lead to another one.
TEST(Saving, AnOutsideChangeWhileTheQuestionWaitsIsRefusedAndTheRecordKept) {
  const struct {
    const char* name;
    void (*change)(const std::string&);
  } cases[] = {{"edited in place", append_line}, {"replaced by another file", replace_by_copy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    Running tool(s);
    ASSERT_TRUE(tool.wait_for(startup() + "> "));
    tool.send("icreate 3099\n");
    const std::string asked =
        "> Creating Dummy-Item at [3099].\nDo you really want to CREATE/CLONE the item (YES/no)? ";
    ASSERT_TRUE(tool.wait_for(asked));
    c.change(s.dir() + "/tobj.obj");
    // Read after the change, so the comparison at the end shows that the outside edit survived
    // both the refused save and the quit.
    const std::string changed = *s.file("tobj.obj");
    tool.send("\n");
    ASSERT_TRUE(tool.wait_for("\n> "));
    EXPECT_EQ(tool.out(), startup() + asked + kChanged + "\n> ");
    tool.send("quit\ny\n");
    ASSERT_TRUE(tool.wait_for("(yes/NO)? \n"));
    tool.finish();
    EXPECT_EQ(s.file("tobj.obj"), changed);
    std::optional<std::string> kept = rescued(s, tool.err());
    ASSERT_TRUE(kept) << tool.err();
    // rfind with position 0 can match only at the start, so it gives 0 for a text beginning with
    // the record and npos for any other.
    EXPECT_EQ(kept->rfind("#3099\ndummy fake~\n", 0), 0u) << *kept;
  }
}

TEST(Saving, AZoneChangedOutsideKeepsTheSimulationAtQuit) {
  Session s;
  Running tool(s);
  ASSERT_TRUE(tool.wait_for(startup() + "> "));
  tool.send("load mob 3010\n");
  ASSERT_TRUE(tool.wait_for("Mobile loaded\n\n> "));
  // The mobile is loaded first, so the tool's zone already holds a change of its own when the file
  // changes under it.
  append_line(s.dir() + "/tzon.zon");
  const std::string changed = *s.file("tzon.zon");
  tool.send("quit\ny\n\n");
  ASSERT_TRUE(tool.wait_for("restart to reload it.\n"));
  tool.finish();
  EXPECT_EQ(s.file("tzon.zon"), changed);
  std::optional<std::string> kept = rescued(s, tool.err());
  ASSERT_TRUE(kept) << tool.err();
  // The zone's whole record, the loaded mobile with what was there before.
  EXPECT_EQ(kept->rfind("#30\n", 0), 0u) << *kept;
  EXPECT_NE(kept->find("M 0 3000 "), std::string::npos) << *kept;
  EXPECT_NE(kept->find("M 0 3010 "), std::string::npos) << *kept;
  // The S line closes a zone record; a rescue file cut short would fail here.
  EXPECT_TRUE(kept->ends_with("S\n")) << *kept;
}

// Each kind of refusal of a record the builder made, with the stream its
// message is on and what the rescue file must begin with.
TEST(Saving, EveryRefusedSaveNamesARescueFileHoldingTheRecord) {
  const struct {
    const char* what;
    Overlay overlay;
    const char* input;
    const char* message;  // on standard output
    const char* record;   // the rescue file's start
  } cases[] = {
      {"the scratch file cannot be made",
       {{"iconfig.def", "MudName TestMud\nItemTempFile no/such/dir/ietemp.obj\n"}},
       "icreate 3003\n\n",
       "Can't open temporary file!!!\n",
       "#3003\ndummy fake~\n"},
      {"the scratch path names a device",
       {{"iconfig.def", "MudName TestMud\nItemTempFile /dev/full\n"}},
       "icreate 3003\n\n",
       "Can't open temporary file!!!\n",
       "#3003\ndummy fake~\n"},
      {"the zone's scratch file cannot be made",
       {{"iconfig.def", "MudName TestMud\nZoneTempFile no/such/dir/z\n"}},
       "load mob 3010\nquit\ny\n\n",
       "Can't open temporary file!!!\n",
       "#30\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(c.overlay);
    RunResult r = s.run(c.input);
    EXPECT_EQ(r.status, 0);
    // The message must be the last output: no prompt follows it, so the session has ended, yet
    // with status 0.
    EXPECT_TRUE(r.out.ends_with(c.message)) << r.out;
    std::optional<std::string> kept = rescued(s, r.err);
    ASSERT_TRUE(kept) << r.err;
    EXPECT_EQ(kept->rfind(c.record, 0), 0u) << *kept;
  }
}

// /dev/full exists, so the cause on standard error is the kind of file it is, not a missing path.
// Standard output carries only the general message.
TEST(Saving, AFailedFileOperationNamesTheFileAndTheCause) {
  Session s(Overlay{{"iconfig.def", "MudName TestMud\nItemTempFile /dev/full\n"}});
  RunResult r = s.run("ipurge 3002\ny\n");
  EXPECT_EQ(r.out, startup() + "> Do you really want to DELETE the item (yes/NO)? " +
                       "Can't open temporary file!!!\n");
  EXPECT_NE(r.err.find("orvocli: /dev/full: not a regular file\n"), std::string::npos) << r.err;
  // A deletion has no record to keep.
  EXPECT_EQ(r.err.find(kRescueNamed), std::string::npos) << r.err;
}

// With the file changed before the command, the refusal comes without a question: no answer is
// sent, and the prompt must still return. The new record is kept all the same.
TEST(Saving, ARefusedChangeBeforeTheQuestionKeepsTheRecordToo) {
  Session s;
  Running tool(s);
  ASSERT_TRUE(tool.wait_for(startup() + "> "));
  append_line(s.dir() + "/tobj.obj");
  tool.send("icreate 3099\n");
  ASSERT_TRUE(tool.wait_for("restart to reload it.\n\n> "));
  tool.send("quit\ny\n");
  ASSERT_TRUE(tool.wait_for("(yes/NO)? \n"));
  tool.finish();
  std::optional<std::string> kept = rescued(s, tool.err());
  ASSERT_TRUE(kept) << tool.err();
  EXPECT_EQ(kept->rfind("#3099\n", 0), 0u);
}

// The lock the test holds on a scratch file, as another tool's save would.
class HeldLock {
 public:
  // O_CREAT, as the scratch file may not exist yet. O_CLOEXEC keeps the descriptor out of tools
  // started later: a flock lock lasts until every copy of its descriptor is closed, so an
  // inherited one would outlive release().
  explicit HeldLock(const std::string& path)
      : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_EQ(flock(fd_, LOCK_EX), 0);
  }
  ~HeldLock() { release(); }
  // Closing the descriptor drops the lock. Setting -1 lets the destructor run after an explicit
  // release without closing a number that may by then belong to another file.
  void release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

TEST(Saving, ASaveWaitsWhileAnotherToolsSaveUsesTheScratchFile) {
  Session s;
  HeldLock held(s.dir() + "/ietemp.obj");
  Running tool(s);
  ASSERT_TRUE(tool.wait_for(startup() + "> "));
  tool.send("icreate 3099\n\n");
  ASSERT_TRUE(tool.wait_for("(YES/no)? "));
  // The answer is already sent, so the pause gives a save that ignored the lock time to reach the
  // world file, which must still equal the fixture.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  held.release();
  // The line end and new prompt after the question appear only once the save has got the scratch
  // file and finished.
  ASSERT_TRUE(tool.wait_for("(YES/no)? \n> "));
  EXPECT_NE(s.file("tobj.obj")->find("#3099\n"), std::string::npos);
  tool.send("quit\ny\n");
  ASSERT_TRUE(tool.wait_for("(yes/NO)? \n"));
}

TEST(Saving, TwoToolsSharingAScratchPathEachSaveTheirOwnWorld) {
  // This session runs no tool; it only lends a directory, whose full path both configurations
  // name, while each tool has its own world.
  Session shared;
  const std::string config = "MudName TestMud\nItemTempFile " + shared.dir() + "/ietemp.obj\n";
  Session a(Overlay{{"iconfig.def", config}}), b(Overlay{{"iconfig.def", config}});
  // Taken before either tool starts, so both saves are held up together and compete for the file
  // on release.
  HeldLock held(shared.dir() + "/ietemp.obj");
  Running first(a), second(b);
  ASSERT_TRUE(first.wait_for(startup() + "> "));
  ASSERT_TRUE(second.wait_for(startup() + "> "));
  first.send("icreate 3097\n\n");
  second.send("icreate 3098\n\n");
  ASSERT_TRUE(first.wait_for("(YES/no)? "));
  ASSERT_TRUE(second.wait_for("(YES/no)? "));
  // Both saves wait for the scratch file, then take turns with it.
  held.release();
  ASSERT_TRUE(first.wait_for("(YES/no)? \n> "));
  ASSERT_TRUE(second.wait_for("(YES/no)? \n> "));
  first.send("quit\ny\n");
  second.send("quit\ny\n");
  first.finish();
  second.finish();
  // Different numbers tell the worlds apart: had one save picked up the other's scratch contents,
  // 3098 would turn up in the first world or 3097 in the second.
  const std::string in_a = *a.file("tobj.obj"), in_b = *b.file("tobj.obj");
  EXPECT_NE(in_a.find("#3097\n"), std::string::npos);
  EXPECT_EQ(in_a.find("#3098\n"), std::string::npos);
  EXPECT_NE(in_b.find("#3098\n"), std::string::npos);
  EXPECT_EQ(in_b.find("#3097\n"), std::string::npos);
}

TEST(Saving, ASaveRefusedWhileTheScratchFileStaysInUseKeepsTheRecord) {
  Session s;
  HeldLock held(s.dir() + "/ietemp.obj");
  // The lock is never released here, so the save has to give up by itself. The session goes on
  // after the refusal and still obeys the quit.
  RunResult r = s.run("icreate 3099\n\nquit\ny\n", 20);
  EXPECT_EQ(r.out, session_out({"Creating Dummy-Item at [3099].\n"
                                "Do you really want to CREATE/CLONE the item (YES/no)? "
                                "*** ietemp.obj is in use by another orvocli's save: not "
                                "written.\n"}));
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  std::optional<std::string> kept = rescued(s, r.err);
  ASSERT_TRUE(kept) << r.err;
  EXPECT_EQ(kept->rfind("#3099\n", 0), 0u);
}

TEST(Saving, TheActiveZoneIsRescuedOnlyWhenItHoldsChanges) {
  Session s;
  WorldFiles files;
  files.zones.path = s.dir() + "/tzon.zon";
  const KindOf<zone_data> kind = make_zone_kind(files.zones, nullptr);
  ActiveZone active(kind);
  active.take(std::make_unique<zone_data>(ze_defaultzone));
  // Edits the zone directly, without note_change(), so the first rescue finds a zone that differs
  // from the default but is not marked as changed, and must stay silent.
  ze_add_mob(*active, ze_find_or_add_room(*active, 3001), 2, 3010);
  testing::internal::CaptureStderr();
  ze_RescueActiveZone(active, RescueNaming::at_once());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Only this mark differs between the two rescues; the zone's contents are the same for both.
  active.note_change();
  testing::internal::CaptureStderr();
  ze_RescueActiveZone(active, RescueNaming::at_once());
  const std::string err = testing::internal::GetCapturedStderr();
  std::optional<std::string> kept = rescued(s, err);
  ASSERT_TRUE(kept) << err;
  // The arguments 3001, 2, 3010 come out as "M 0 3010 2 3001": mobile number first, then the 2,
  // then the room.
  EXPECT_EQ(*kept, "#30\nDummy-Zone~\n1 0 0\nM 0 3010 2 3001\nS\n");
}

}  // namespace

}  // namespace saving_test
