// A save of a hard-linked world file killed right after its journal was
// complete, then whatever happened to the world file before the next start:
// that start finishes the write only on the file the journal was written
// for, and otherwise keeps what the save would have written in a rescue file
// and leaves the world file alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "rescue_files.h"
#include "session.h"

namespace journal_test {

namespace {

// A save that makes the item file longer, and one that makes it shorter.
const char* const kGrows = "iclone 3002 3003\n\n";
const char* const kShrinks = "ipurge 3002\ny\n";

// The item file's journal name in the session.
std::string journal_name(const Session& s) {
  struct stat st;
  EXPECT_EQ(stat((s.dir() + "/tobj.obj").c_str(), &st), 0);
  return "ietemp.obj.orvocli-journal-" + std::to_string(st.st_dev) + "-" +
         std::to_string(st.st_ino);
}

// A session whose hard-linked item file is saved in place by `save` and
// killed at file operation `at`.
void kill_save_at(Session& s, const char* save, int at) {
  ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/tobj.link").c_str()), 0);
  const RunResult r = s.run(save, 10, {ORVOCLI_FAULTS_BIN, {"ORVO_KILL_AT=" + std::to_string(at)}});
  ASSERT_NE(r.err.find("injected SIGKILL"), std::string::npos) << r.err;
}

// The first file operation before which a kill leaves a complete journal
// and the world file still untouched.
int first_kill_after_the_journal(const char* save) {
  for (int at = 1; at < 100; ++at) {
    Session s;
    kill_save_at(s, save, at);
    const std::string journal = s.file(journal_name(s)).value_or("");
    if (journal.ends_with("end of journal\n") && s.file("tobj.obj") == fixture_file("tobj.obj"))
      return at;
  }
  ADD_FAILURE() << "no kill left a complete journal";
  return 0;
}

struct AfterTheKill {
  const char* what;
  const char* save;
  // Changes the world file (keeping its inode) or the journal; `saved` is
  // what the save would have written.
  std::function<void(const Session&, const std::string& saved)> change;
  bool finished;  // the next start finishes the save
};

TEST(Journal, IsFinishedOnlyOnTheFileItWasWrittenFor) {
  const std::string old_file = fixture_file("tobj.obj");
  const auto first_change = [&](const std::string& now) {
    size_t first = 0;
    while (old_file[first] == now[first]) ++first;
    return first;
  };
  const AfterTheKill cases[] = {
      {"nothing", kGrows, [](const Session&, const std::string&) {}, true},
      {"the write cut short in the middle", kGrows,
       [&](const Session& s, const std::string& now) {
         const size_t half = first_change(now) + (old_file.size() - first_change(now)) / 2;
         s.write("tobj.obj", now.substr(0, half) + old_file.substr(half));
       },
       true},
      {"the space reserved by writing zeros beyond the old end", kGrows,
       [&](const Session& s, const std::string& now) {
         s.write("tobj.obj", old_file + std::string(now.size() - old_file.size(), '\0'));
       },
       true},
      {"a shorter file written but not yet cut", kShrinks,
       [&](const Session& s, const std::string& now) {
         s.write("tobj.obj", now + old_file.substr(now.size()));
       },
       true},
      {"an outside edit in place", kGrows,
       [&](const Session& s, const std::string&) {
         s.write("tobj.obj", old_file + "a line of another tool\n");
       },
       false},
      {"a restored backup that got the same inode", kGrows,
       [&](const Session& s, const std::string&) {
         s.write("tobj.obj", replaced(old_file, "#3002\n", "#3004\n"));
       },
       false},
      {"a journal of an earlier version, which cannot show its file", kGrows,
       [&](const Session& s, const std::string& now) {
         struct stat st;
         ASSERT_EQ(stat((s.dir() + "/tobj.obj").c_str(), &st), 0);
         s.write(journal_name(s), "orvocli journal " + std::to_string(st.st_dev) + " " +
                                      std::to_string(st.st_ino) + " " + std::to_string(now.size()) +
                                      "\n" + now + "end of journal\n");
       },
       false},
  };
  // What each save writes when it is not killed, and where to kill it.
  std::map<std::string, std::pair<std::string, int>> runs;
  for (const char* save : {kGrows, kShrinks}) {
    Session s;
    ASSERT_EQ(s.run(save).status, 0);
    runs[save] = {*s.file("tobj.obj"), first_kill_after_the_journal(save)};
    ASSERT_GT(runs[save].second, 0);
  }
  for (const AfterTheKill& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& [saved, at] = runs[c.save];
    Session s;
    kill_save_at(s, c.save, at);
    c.change(s, saved);
    const std::string before_start = *s.file("tobj.obj");
    const std::string journal = journal_name(s);
    const RunResult next = s.run("quit\ny\n");
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_FALSE(s.file(journal)) << next.err;
    EXPECT_EQ(s.file("tobj.link"), s.file("tobj.obj"));
    if (c.finished) {
      EXPECT_EQ(s.file("tobj.obj"), saved);
      EXPECT_NE(next.err.find("finished an interrupted save of tobj.obj"), std::string::npos)
          << next.err;
      EXPECT_EQ(next.err.find(kRescueNamed), std::string::npos) << next.err;
    } else {
      EXPECT_EQ(s.file("tobj.obj"), before_start);
      EXPECT_NE(next.err.find("journal of an interrupted save, was not written for tobj.obj as "
                              "it is now: tobj.obj is left as it is"),
                std::string::npos)
          << next.err;
      EXPECT_EQ(rescued(s, next.err), saved) << next.err;
    }
  }
}

// Lengths that wrap around when added up to the journal's size.
TEST(Journal, OneWhoseLengthsTheFileCannotHoldIsDroppedAsUnfinished) {
  Session s;
  struct stat st;
  ASSERT_EQ(stat((s.dir() + "/tobj.obj").c_str(), &st), 0);
  const std::string body = "#1\nsome contents\n";
  s.write(journal_name(s), "orvocli journal " + std::to_string(st.st_dev) + " " +
                               std::to_string(st.st_ino) + " " + std::to_string(SIZE_MAX) + " 0 " +
                               std::to_string(body.size() + 1) + "\n" + body + "end of journal\n");
  const RunResult r = s.run("quit\ny\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("the unfinished journal of an interrupted save"), std::string::npos)
      << r.err;
  EXPECT_EQ(s.file("tobj.obj"), fixture_file("tobj.obj"));
  EXPECT_FALSE(s.file(journal_name(s)));
}

}  // namespace

}  // namespace journal_test
