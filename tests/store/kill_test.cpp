// The tool killed (SIGKILL) at random moments while it saves a world file of
// several megabytes: after the next start-up the world file is byte for byte
// either the old or the new contents, whenever the kill came, and nothing the
// save made is left beside it. A hard-linked world file is written in place
// under a journal, which that start-up finishes or drops.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "session.h"
#include "world_check.h"

namespace kill_test {

namespace {

using Clock = std::chrono::steady_clock;

// An item file of about 3 MB: 2000 items numbered 10, 20, ..., each with an
// action description of 15 lines, after lines that belong to no record (the
// first of them empty: a journal must keep white space at the start too).
std::string big_item_file() {
  std::string line(76, 'x');
  std::string desc;
  for (int i = 0; i < 15; ++i) desc += line + "\n";
  std::string file = "\n  the items of the kill test\n";
  for (int v = 10; v <= 20000; v += 10) {
    file += "#" + std::to_string(v) + "\nthing" + std::to_string(v) + " big~\na big thing~\n" +
            "A big thing lies here.~\n" + desc + "~\n13 0 1\n0 0 0 0\n1 1 1\n";
  }
  return file + "#32000\n$~\n";
}

// The fixture's zone file with 700 zones of 250 reset lines each after its
// own zones, about 3 MB.
std::string big_zone_file() {
  std::string zones = fixture_file("tzon.zon");
  zones.erase(zones.find("#99\n"));
  std::string lines;
  for (int i = 0; i < 250; ++i) lines += "O 0 3012 1 " + std::to_string(4000 + i) + "\n";
  for (int z = 100; z < 800; ++z)
    zones += "#" + std::to_string(z) + "\nA big zone~\n" + std::to_string(z * 100 + 99) +
             " 10 1\n" + lines + "S\n";
  return zones + "#9999\n$~\n";
}

struct KillCase {
  const char* what;
  const char* file;     // the world file the save rewrites
  const char* input;    // one save, then the end of input
  bool linked = false;  // the world file has a second name: it is written in place
};

// Files a save makes beside the world file, which no start-up may leave.
bool save_files_left(const Session& s) {
  for (const auto& e : std::filesystem::directory_iterator(s.dir()))
    if (e.path().filename().string().find(".orvocli-") != std::string::npos) return true;
  return false;
}

// What the kills of a case left.
struct KillCounts {
  int kills = 0, left_old = 0, left_new = 0, inside_save = 0, finished = 0, dropped = 0;
};

// Kills the tool at random moments of case `c`'s save, `kKillsPerCase` times.
void kill_while_saving(const KillCase& c, const Overlay& big, KillCounts& n) {
  SCOPED_TRACE(c.what);
  constexpr int kKillsPerCase = 50;
  std::mt19937 random(20261220);
  const std::string& old_file = *big.at(c.file);
  ASSERT_TRUE(indexes_cleanly(old_file));
  Session s(big);
  // Written back with the old contents below, the file keeps its inode and so the link.
  if (c.linked) {
    ASSERT_EQ(link((s.dir() + "/" + c.file).c_str(), (s.dir() + "/linked").c_str()), 0);
  }
  using std::chrono::duration_cast, std::chrono::microseconds;
  // A run that only starts and quits: how long the start-up takes, which
  // saves nothing. The kills fall from half of it to the end of a whole run,
  // so that most of them meet the save, whatever the start-up costs.
  Clock::time_point t0 = Clock::now();
  ASSERT_EQ(s.run("quit\ny\n", 60).status, 0);
  const auto start_up = Clock::now() - t0;
  t0 = Clock::now();
  RunResult clean = s.run(c.input, 60);
  const auto whole_run = Clock::now() - t0;
  ASSERT_EQ(clean.status, 0);
  const std::string new_file = *s.file(c.file);
  ASSERT_NE(new_file, old_file);
  ASSERT_TRUE(indexes_cleanly(new_file));

  // On a loaded machine half a start-up can take longer than the whole run
  // did: the range must not be empty, or the delays are of any length at all.
  const long earliest = duration_cast<microseconds>(start_up).count() / 2;
  std::uniform_int_distribution<long> delay(
      earliest,
      std::max(earliest, static_cast<long>(duration_cast<microseconds>(whole_run).count())));
  for (int k = 0; k < kKillsPerCase; ++k) {
    s.write(c.file, old_file);
    for (const char* scratch : {"/ietemp.obj", "/zetemp.zon"})
      std::remove((s.dir() + scratch).c_str());
    pid_t pid = s.start(c.input);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    s.finish(pid);
    ++n.kills;
    const bool scratch_written = s.file("ietemp.obj") || s.file("zetemp.zon");
    // The next start-up finishes or drops an interrupted write in place and
    // removes what the save left.
    const RunResult next = s.run("quit\ny\n", 60);
    EXPECT_EQ(next.status, 0) << next.err;
    if (next.err.find("finished an interrupted save") != std::string::npos) ++n.finished;
    if (next.err.find("unfinished journal") != std::string::npos) ++n.dropped;
    EXPECT_FALSE(save_files_left(s));
    const std::string after = *s.file(c.file);
    if (c.linked) {
      EXPECT_EQ(s.file("linked"), after);
    }
    if (after == old_file) {
      ++n.left_old;
      if (scratch_written) ++n.inside_save;
    } else if (after == new_file) {
      ++n.left_new;
    } else {
      ADD_FAILURE() << "a kill left a world file of " << after.size() << " bytes";
    }
  }
}

TEST(KilledWhileSaving, LeavesTheOldOrTheNewWorldFile) {
  const KillCase cases[] = {
      {"create at the front", "tobj.obj", "icreate 5\n\n"},
      {"clone", "tobj.obj", "iclone 20 25\n\n"},
      {"edit", "tobj.obj", "iedit 10000\n2\nrenamed thing\n0\n\n"},
      {"purge", "tobj.obj", "ipurge 10000\ny\n"},
      {"zone save at quit", "tzon.zon", "load mob 3010\nquit\ny\n\n"},
      {"edit in place", "tobj.obj", "iedit 10000\n2\nrenamed thing\n0\n\n", true},
      {"zone save in place", "tzon.zon", "load mob 3010\nquit\ny\n\n", true},
  };
  const Overlay big = {{"tobj.obj", big_item_file()}, {"tzon.zon", big_zone_file()}};
  const Clock::time_point begun = Clock::now();
  // The cases run side by side, each in a scratch world of its own.
  KillCounts counts[std::size(cases)];
  std::vector<std::thread> runs;
  for (size_t i = 0; i < std::size(cases); ++i)
    runs.emplace_back(kill_while_saving, std::cref(cases[i]), std::cref(big), std::ref(counts[i]));
  for (std::thread& run : runs) run.join();
  int kills = 0, left_old = 0, left_new = 0, inside_save = 0, finished = 0, dropped = 0;
  for (const KillCounts& n : counts) {
    kills += n.kills;
    left_old += n.left_old;
    left_new += n.left_new;
    inside_save += n.inside_save;
    finished += n.finished;
    dropped += n.dropped;
  }
  // Kills came before the save, inside it, and after it.
  EXPECT_GT(left_old, 0);
  EXPECT_GT(inside_save, 0);
  EXPECT_GT(left_new, 0);
  // Where kills met writes in place depends on how fast the machine writes;
  // AtEveryFileOperationOfAWriteInPlace meets each step of one.
  std::printf(
      "kills: %d (old file left: %d, %d of them inside the save; new file: %d; writes in place "
      "finished at start-up: %d, journals dropped: %d) in %lld ms\n",
      kills, left_old, inside_save, left_new, finished, dropped,
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count()));
}

// A hard-linked item file saved in place, the tool killed before each file
// operation of the run in turn: the next start-up finishes the write whose
// journal is complete and drops one whose journal is not, and leaves the old
// or the new file under both names.
TEST(KilledWhileSaving, AtEveryFileOperationOfAWriteInPlace) {
  const std::string input = "iclone 3002 3003\n\n";
  const std::string old_file = fixture_file("tobj.obj");
  std::string new_file;
  {
    Session s;
    ASSERT_EQ(s.run(input).status, 0);
    new_file = s.file("tobj.obj").value_or("");
    ASSERT_NE(new_file, old_file);
  }
  KillCounts n;
  for (int at = 1; at < 1000; ++at) {
    SCOPED_TRACE("killed before operation " + std::to_string(at));
    Session s;
    ASSERT_EQ(link((s.dir() + "/tobj.obj").c_str(), (s.dir() + "/linked").c_str()), 0);
    const RunResult killed =
        s.run(input, 10, {ORVOCLI_FAULTS_BIN, {"ORVO_KILL_AT=" + std::to_string(at)}});
    if (killed.err.find("orvocli: injected SIGKILL") == std::string::npos) break;
    ++n.kills;
    const RunResult next = s.run("quit\ny\n");
    EXPECT_EQ(next.status, 0) << next.err;
    n.finished += next.err.find("finished an interrupted save") != std::string::npos;
    n.dropped += next.err.find("unfinished journal") != std::string::npos;
    EXPECT_FALSE(save_files_left(s));
    const std::string after = s.file("tobj.obj").value_or("");
    EXPECT_EQ(s.file("linked"), after);
    n.left_old += after == old_file;
    n.left_new += after == new_file;
    EXPECT_TRUE(after == old_file || after == new_file) << after.size() << " bytes";
  }
  EXPECT_GT(n.left_old, 0);
  EXPECT_GT(n.left_new, 0);
  EXPECT_GT(n.finished, 0);
  EXPECT_GT(n.dropped, 0);
}

}  // namespace

}  // namespace kill_test
