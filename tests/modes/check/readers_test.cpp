// check and map on a world that a save is writing while they read it: they
// read it again, and else say so; they never die of it nor report on a
// file that is neither the old nor the new one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "journal.h"
#include "session.h"

namespace readers_test {

namespace {

RunResult run_mode(const Session& s, const std::string& mode) {
  Launch l;
  l.args = {mode};
  return s.run("", 20, l);
}

// The journal a save writing `file` in place keeps beside its scratch file.
std::string journal_of(const Session& s, const std::string& file, const std::string& scratch) {
  struct stat st;
  EXPECT_EQ(stat((s.dir() + "/" + file).c_str(), &st), 0);
  return journal_path(WorldFile(s.dir() + "/" + file, s.dir() + "/" + scratch), st);
}

struct Planted {
  const char* mode;
  const char* file;
  const char* scratch;
};

class AJournalThere : public testing::TestWithParam<Planted> {};

TEST_P(AJournalThere, IsWaitedForAndThenTold) {
  const Planted& p = GetParam();
  Session s;
  const RunResult whole = run_mode(s, p.mode);
  ASSERT_NE(whole.status, 2) << whole.err;
  const std::string journal = journal_of(s, p.file, p.scratch);
  s.write(journal.substr(s.dir().size() + 1), "orvocli journal\n");
  RunResult r = run_mode(s, p.mode);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(
      r.err.find(std::string("orvocli ") + p.mode + ": " + p.file + " changed while it was read\n"),
      std::string::npos)
      << r.err;
  // A journal that goes while they wait is a save that ended: they read on.
  const pid_t pid = s.start("", Launch{.args = {p.mode}});
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  unlink(journal.c_str());
  r = s.finish(pid);
  EXPECT_EQ(r.status, whole.status) << r.err;
  EXPECT_EQ(r.out, whole.out);
}

INSTANTIATE_TEST_SUITE_P(Readers, AJournalThere,
                         testing::Values(Planted{"check", "tobj.obj", "ietemp.obj"},
                                         Planted{"check", "twld.wld", "retemp.wld"},
                                         Planted{"map", "tzon.zon", "zetemp.zon"}),
                         [](const testing::TestParamInfo<Planted>& p) {
                           std::string name = std::string(p.param.mode) + "_" + p.param.file;
                           name[name.find('.')] = '_';
                           return name;
                         });

// Writes `text` over the file from its start and cuts it there, as a save in
// place does: its journal there from before the first byte to after the last.
// (A writer that keeps none and stalls in the middle leaves a torn file that
// stands still; no reader can tell it.)
void write_in_place(const std::string& path, const std::string& journal, const std::string& text) {
  const int j = open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(j, 0);
  close(j);
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  for (size_t at = 0; at < text.size(); at += 4096) {
    const size_t n = std::min<size_t>(4096, text.size() - at);
    ASSERT_EQ(pwrite(fd, text.data() + at, n, static_cast<off_t>(at)), static_cast<ssize_t>(n));
  }
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(text.size())), 0);
  close(fd);
  unlink(journal.c_str());
}

// Calls `write` over and over on a thread of its own, with true and false
// in turn, until it goes.
class Rewriter {
 public:
  explicit Rewriter(std::function<void(bool)> write)
      : thread_([this, write] {
          for (bool big = true; !stop_; big = !big) write(big);
        }) {}
  ~Rewriter() {
    stop_ = true;
    thread_.join();
  }
  Rewriter(const Rewriter&) = delete;
  Rewriter& operator=(const Rewriter&) = delete;

 private:
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

TEST(Readers, NeverDieOfNorReportOnAFileRewrittenUnderThem) {
  Session s;
  const std::string small = *s.file("twld.wld");
  // Rooms of zone 31 with long descriptions, so that a read meets the file
  // growing and shrinking.
  std::string description;
  for (int i = 0; i < 30; ++i)
    description += "A long hall with walls of grey stone and a floor of oak.\n";
  std::string rooms;
  for (int v = 3101; v < 3200; ++v)
    rooms += "#" + std::to_string(v) + "\nA hall~\n" + description +
             "~\n31 0 0\nD0\n~\n~\n0 -1 7000\nS\n";
  const std::string large = replaced(small, "#9999", rooms + "#9999");
  for (const char* mode : {"check", "map"}) {
    SCOPED_TRACE(mode);
    s.write("twld.wld", large);
    const RunResult of_large = run_mode(s, mode);
    s.write("twld.wld", small);
    const RunResult of_small = run_mode(s, mode);
    ASSERT_NE(of_large.out, of_small.out);
    const std::string journal = journal_of(s, "twld.wld", "retemp.wld");
    const Rewriter rewriter(
        [&](bool big) { write_in_place(s.dir() + "/twld.wld", journal, big ? large : small); });
    for (int i = 0; i < 10; ++i) {
      const RunResult r = run_mode(s, mode);
      ASSERT_FALSE(r.timed_out);
      ASSERT_NE(r.status, -1) << "killed by a signal; standard error:\n" << r.err;
      if (r.status == 2) {
        EXPECT_EQ(r.out, "");
        EXPECT_NE(
            r.err.find(std::string("orvocli ") + mode + ": twld.wld changed while it was read"),
            std::string::npos)
            << r.err;
      } else {
        EXPECT_TRUE(r.out == of_large.out || r.out == of_small.out) << "a report on a torn file:\n"
                                                                    << r.out.substr(0, 2000);
      }
    }
  }
}

}  // namespace

}  // namespace readers_test
