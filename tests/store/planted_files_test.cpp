// What stands at the names of the files a save makes (scratch file, journal)
// is never written through: a link is not followed, and a file an earlier
// save of any user left there is replaced by a new one no wider than the
// world file, or the save is refused with the record kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "rescue_files.h"
#include "session.h"

namespace planted_files_test {

namespace {

constexpr uid_t kNobody = 65534;
const char* const kSecret = "a file of root's that no save may touch\n";
const char* const kCreate = "icreate 3099\n\nquit\ny\n";

// The journal name of a write in place of the session's item file.
std::string journal_of_items(const Session& s) {
  struct stat st;
  EXPECT_EQ(stat((s.dir() + "/tobj.obj").c_str(), &st), 0);
  return s.dir() + "/ietemp.obj.orvocli-journal-" + std::to_string(st.st_dev) + "-" +
         std::to_string(st.st_ino);
}

void link_items(const Session& s) {
  ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/tobj.link").c_str()), 0);
}

struct Refusal {
  const char* what;
  std::function<void(const Session&)> plant;
  uid_t saver;          // 0: root
  const char* message;  // the line the save ends with on standard output
  const char* cause;    // on standard error
};

TEST(PlantedFiles, ASaveNeverWritesThroughWhatStandsAtTheNameOfAFileItMakes) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's files needs root";
  const std::string secret_name = "secret";
  const Refusal cases[] = {
      {"a link at the scratch name",
       [&](const Session& s) {
         ASSERT_EQ(
             symlink((s.dir() + "/" + secret_name).c_str(), (s.dir() + "/ietemp.obj").c_str()), 0);
       },
       0, "Can't open temporary file!!!\n",
       "ietemp.obj: a symbolic link, which a save never follows\n"},
      {"a directory at the scratch name",
       [](const Session& s) { ASSERT_EQ(mkdir((s.dir() + "/ietemp.obj").c_str(), 0755), 0); }, 0,
       "Can't open temporary file!!!\n", "ietemp.obj: not a regular file\n"},
      {"a link at the journal name",
       [&](const Session& s) {
         link_items(s);
         ASSERT_EQ(symlink((s.dir() + "/" + secret_name).c_str(), journal_of_items(s).c_str()), 0);
       },
       0, "Can't reopen tobj.obj-file for saving!\n",
       "a symbolic link, which a save never follows\n"},
      {"another user's writable scratch file in a shared directory",
       [](const Session& s) {
         // Everyone may write the world; the scratch directory is shared, as /tmp is.
         chmod(s.dir().c_str(), 0777);
         for (const auto& e : std::filesystem::directory_iterator(s.dir()))
           chmod(e.path().c_str(), 0666);
         ASSERT_EQ(mkdir((s.dir() + "/shared").c_str(), 01777), 0);
         s.write("shared/ietemp.obj", "left by root\n");
         chmod((s.dir() + "/shared/ietemp.obj").c_str(), 0666);
         s.write("iconfig.def", "MudName TestMud\nItemTempFile shared/ietemp.obj\n");
       },
       kNobody, "Can't open temporary file!!!\n",
       "shared/ietemp.obj: left by an earlier save and cannot be removed: "},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.write(secret_name, kSecret);
    chmod((s.dir() + "/" + secret_name).c_str(), 0600);
    c.plant(s);
    const std::string world = *s.file("tobj.obj");
    const std::string left = s.file("shared/ietemp.obj").value_or("");
    const RunResult r = s.run(kCreate, 10, {nullptr, {}, c.saver, c.saver});
    EXPECT_TRUE(r.out.ends_with(c.message)) << r.out;
    EXPECT_NE(r.err.find(c.cause), std::string::npos) << r.err;
    EXPECT_EQ(s.file(secret_name), kSecret);
    EXPECT_EQ(s.file("tobj.obj"), world);
    EXPECT_EQ(s.file("shared/ietemp.obj").value_or(""), left);
    const std::optional<std::string> kept = rescued(s, r.err);
    ASSERT_TRUE(kept) << r.err;
    EXPECT_EQ(kept->rfind("#3099\n", 0), 0u) << *kept;
  }
}

TEST(PlantedFiles, ScratchAndJournalAreMadeAnewNoWiderThanTheWorldFile) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's files needs root";
  const mode_t mask = umask(022);
  Session s;
  const std::string world = s.dir() + "/tobj.obj";
  ASSERT_EQ(chmod(world.c_str(), 0600), 0);
  // Left by another user's earlier save, with wider modes.
  s.write("ietemp.obj", "left by another builder\n");
  ASSERT_EQ(chown((s.dir() + "/ietemp.obj").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod((s.dir() + "/ietemp.obj").c_str(), 0644), 0);
  RunResult r = s.run(kCreate);
  EXPECT_NE(s.file("tobj.obj")->find("#3099\n"), std::string::npos) << r.out << r.err;
  struct stat scratch;
  ASSERT_EQ(stat((s.dir() + "/ietemp.obj").c_str(), &scratch), 0);
  EXPECT_EQ(scratch.st_uid, 0u);
  EXPECT_EQ(scratch.st_mode & 07777, 0600u);
  EXPECT_EQ(s.file("ietemp.obj"), s.file("tobj.obj"));

  // A write in place whose last step fails keeps its journal for the next start.
  link_items(s);
  const std::string journal = journal_of_items(s);
  bool kept = false;
  for (int n = 1; n < 100 && !kept; ++n) {
    r = s.run("icreate 3098\n\n", 10, {ORVOCLI_FAULTS_BIN, {"ORVO_FAIL_AT=" + std::to_string(n)}});
    if (r.err.find("injected failure") == std::string::npos) break;
    struct stat st;
    kept = stat(journal.c_str(), &st) == 0;
    if (kept) {
      EXPECT_EQ(st.st_mode & 07777, 0600u) << "failing operation " << n;
    }
    // The next start finishes or drops it: the world is as before for the next round.
    s.run("quit\ny\n");
    s.write("tobj.obj", fixture_file("tobj.obj"));
  }
  EXPECT_TRUE(kept) << "no failure left a journal";
  umask(mask);
}

}  // namespace

}  // namespace planted_files_test
