// The world files are indexed on threads of their own as a session starts:
// an index made from a file that changed before the session opened it is
// never used, every start-up message stays where it was, and a start that
// ends early ends at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "earlyindex.h"
#include "index.h"
#include "live_run.h"
#include "session.h"
#include "sim_fixture.h"

namespace early_index_test {

namespace {

// Waits until `path` last changed before the clock files are stamped by, so
// that a session started now indexes it early.
void wait_until_indexed_early(const std::string& path) {
  for (;;) {
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    if (changed_before(st, now)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The same for every world file the session has.
void wait_until_indexed_early(const Session& s) {
  for (const char* name : {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"})
    if (s.file(name)) wait_until_indexed_early(s.dir() + "/" + name);
}

TEST(EarlyIndex, OnlyAFileThatChangedBeforeTheClockIsIndexedEarly) {
  struct Case {
    timespec ctime, now;
    bool early;
  };
  const Case cases[] = {
      {{100, 5}, {100, 6}, true},   // stamped in nanoseconds, before now
      {{100, 6}, {100, 6}, false},  // within the clock's last tick
      {{99, 999999999}, {100, 1}, true},
      {{100, 7}, {100, 6}, false},  // stamped finer than the clock, after it
      {{98, 0}, {100, 0}, true},    // whole seconds, rounded down by at most two
      {{99, 0}, {100, 999999999}, false},
  };
  for (const Case& c : cases) {
    struct stat st {};
    st.st_ctim = c.ctime;
    EXPECT_EQ(changed_before(st, c.now), c.early) << c.ctime.tv_sec << "." << c.ctime.tv_nsec
                                                  << " at " << c.now.tv_sec << "." << c.now.tv_nsec;
  }
}

// The index that `text`'s parts, cut at `cuts`, make: the top, or -3 when
// the parts hold no end marker.
int16_t index_in_parts(const std::string& text, const std::vector<long>& cuts,
                       std::vector<index_data>& index) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
  std::vector<IndexPart> parts(cuts.size() + 1);
  const std::atomic<bool> abandoned = false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const long from = i == 0 ? 0 : cuts[i - 1];
    const long to = i == cuts.size() ? static_cast<long>(text.size()) : cuts[i];
    EXPECT_TRUE(scan_index_part(fileno(f), from, to, parts[i], abandoned));
  }
  int16_t top = -3;
  if (!join_index_parts(parts, index, top)) top = -3;
  std::fclose(f);
  return top;
}

TEST(EarlyIndex, PartsMakeTheIndexTheWholeFileMakes) {
  // Records whose # lines begin anywhere near a cut: a line end, a long line
  // with a # inside, a number past the line's first 80 characters, and
  // records after the end marker that no index holds.
  const std::string text = "#1\nname~\n#22\n" + std::string(90, 'x') + "#7 inside\n#" +
                           std::string(79, ' ') + "5\n#333\r\n\n#-4\n$~\n#77\n$~\n";
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  int16_t whole_top;
  const std::vector<index_data> whole = generate_indices(f, &whole_top);
  std::fclose(f);
  ASSERT_EQ(whole.size(), 5u);
  for (long cut = 1; cut < static_cast<long>(text.size()); ++cut) {
    for (long second : {0L, 1L, 2L, 81L}) {
      std::vector<long> cuts = {cut};
      if (second > 0 && cut + second < static_cast<long>(text.size())) cuts.push_back(cut + second);
      std::vector<index_data> index;
      ASSERT_EQ(index_in_parts(text, cuts, index), whole_top) << "cut at " << cut << "+" << second;
      ASSERT_EQ(index.size(), whole.size()) << "cut at " << cut << "+" << second;
      for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(index[i].virtual_, whole[i].virtual_) << "cut at " << cut << ", entry " << i;
        EXPECT_EQ(index[i].pos, whole[i].pos) << "cut at " << cut << ", entry " << i;
        EXPECT_EQ(index[i].cpos, whole[i].cpos) << "cut at " << cut << ", entry " << i;
      }
    }
  }
  // Without the end marker no part ends the index.
  const std::string unended = "#1\nx~\n#2\ny~\n";
  for (long cut = 1; cut < static_cast<long>(unended.size()); ++cut) {
    std::vector<index_data> index;
    EXPECT_EQ(index_in_parts(unended, {cut}, index), -3) << "cut at " << cut;
  }
}

// A room file read in more than one part, large enough that its scan still
// runs when a session ends at the item file.
std::string many_rooms() {
  const std::string description(400, 'x');
  std::string rooms;
  for (int v = 0; v < 20000; ++v)
    rooms += "#" + std::to_string(v) + "\nRoom " + std::to_string(v) + "~\n" + description +
             "\n~\n30 0 1\nS\n";
  return rooms + "#32767\n$~\n";
}

// The fixture's room file with its first two titles changed by `shorter`
// and `longer` characters: every record after the first moves.
std::string rooms_changed(int shorter, int longer) {
  std::string rooms = fixture_file("twld.wld");
  rooms = replaced(rooms, "The Temple Square~",
                   std::string("The Temple Square").substr(0, 17 - shorter) + "~");
  return replaced(rooms, "The North Avenue~", "The North Avenue" + std::string(longer, '!') + "~");
}

// How the room file is changed while the session asks about the missing item
// file, after the other three were indexed.
enum class Change { kLonger, kSameSizeAndTimes, kReplacedWithSameTimes };

struct ChangeCase {
  const char* name;
  Change change;
};

class AFileChangedBeforeItIsOpened : public testing::TestWithParam<ChangeCase> {};

TEST_P(AFileChangedBeforeItIsOpened, IsIndexedAsItStandsThen) {
  const Change change = GetParam().change;
  const std::string now_rooms =
      change == Change::kLonger ? rooms_changed(0, 5) : rooms_changed(12, 12);
  const std::string input = "\nrlist\nrshow 3003\nquit\ny\n";
  RunResult expected;
  {
    Session s(Overlay{{"tobj.obj", std::nullopt}, {"twld.wld", now_rooms}});
    expected = s.run(input);
    ASSERT_EQ(expected.status, 0) << expected.err;
  }
  Session s(Overlay{{"tobj.obj", std::nullopt}});
  const std::string path = s.dir() + "/twld.wld";
  wait_until_indexed_early(s);
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  LiveRun run(s, LiveRun::Input::kPipe);
  ASSERT_TRUE(run.wait_for("Want to create a new one (YES/no)? ")) << run.output();
  if (change == Change::kReplacedWithSameTimes) {
    s.write("twld.new", now_rooms);
    std::filesystem::rename(s.dir() + "/twld.new", path);
  } else {
    s.write("twld.wld", now_rooms);
  }
  if (change != Change::kLonger) {
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  run.type(input);
  run.close_input();
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(run.output(), expected.out);
  EXPECT_EQ(run.errors(), expected.err);
}

INSTANTIATE_TEST_SUITE_P(
    EarlyIndex, AFileChangedBeforeItIsOpened,
    testing::Values(ChangeCase{"WrittenLonger", Change::kLonger},
                    ChangeCase{"WrittenInPlaceWithItsSizeAndTimes", Change::kSameSizeAndTimes},
                    ChangeCase{"ReplacedByOneOfItsSizeAndTimes", Change::kReplacedWithSameTimes}),
    [](const testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

// The zone file's thread goes on to read what each zone can reach; that too
// is used only with the index, so a zone file changed before it is opened is
// read as it stands for the first look: here a later zone of the new file
// loads a guard into the start room.
TEST(EarlyIndex, AZoneFileChangedBeforeItIsOpenedIsSimulatedAsItStands) {
  const std::string now_zones = zone_file("", "M 0 3000 5 3001\n");
  const std::string input = "\nlook\nquit\ny\n";
  RunResult expected;
  {
    Session s(Overlay{{"tobj.obj", std::nullopt}, {"tzon.zon", now_zones}});
    expected = s.run(input);
    ASSERT_EQ(expected.status, 0) << expected.err;
  }
  ASSERT_NE(expected.out.find(kGuardLook), std::string::npos) << expected.out;
  Session s(Overlay{{"tobj.obj", std::nullopt}, {"tzon.zon", zone_file("", "")}});
  wait_until_indexed_early(s);
  LiveRun run(s, LiveRun::Input::kPipe);
  ASSERT_TRUE(run.wait_for("Want to create a new one (YES/no)? ")) << run.output();
  s.write("tzon.zon", now_zones);
  run.type(input);
  run.close_input();
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(run.output(), expected.out);
  EXPECT_EQ(run.errors(), expected.err);
}

TEST(EarlyIndex, AFileReadInPartsGivesTheIndexTheSessionMakes) {
  // The session indexes the file itself when it was written again, as it
  // was, while the session asked about the missing item file.
  const std::string input = "\nrlist\nrshow 19999\nquit\ny\n";
  std::string outputs[2];
  for (bool rewritten : {false, true}) {
    Session s(Overlay{{"tobj.obj", std::nullopt}, {"twld.wld", many_rooms()}});
    wait_until_indexed_early(s);
    LiveRun run(s, LiveRun::Input::kPipe);
    ASSERT_TRUE(run.wait_for("Want to create a new one (YES/no)? ")) << run.output();
    if (rewritten) s.write("twld.wld", *s.file("twld.wld"));
    run.type(input);
    run.close_input();
    EXPECT_EQ(run.wait_exit(), 0);
    EXPECT_EQ(run.errors(), "orvocli: tobj.obj: No such file or directory\n");
    outputs[rewritten] = run.output();
  }
  EXPECT_NE(outputs[1].find("[19998] Room 19998\n[19999] Room 19999\n"), std::string::npos);
  EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(EarlyIndex, EveryStartUpMessageStaysInPlace) {
  // Each world file, and the definition files before the room file, have
  // something to say as they are opened, down to a fatal end at the last.
  Session s(Overlay{
      {"iconfig.def", "MudName TestMud\nBogus 1\n"},
      {"tobj.obj", replaced(fixture_file("tobj.obj"), "#19999\n",
                            "#3002\nbread roll~\na roll~\nA roll lies here.~\n~\n19 0 1\n5 0 0 "
                            "0\n1 5 1\n#19999\n")},
      {"tmob.mob.orvocli-Ab12Cd", "half a copy"},
      {"rflags.def", std::nullopt},
      {"twld.wld", std::nullopt},
      {"tzon.zon", replaced(fixture_file("tzon.zon"), "#99\n$~\n", "")}});
  wait_until_indexed_early(s);
  LiveRun run(s, LiveRun::Input::kPipeToTerminal);
  if (!run.started()) GTEST_SKIP() << "no pseudo-terminal could be made here";
  run.type("\nquit\ny\n");
  run.close_input();
  EXPECT_EQ(run.wait_exit(), 0);
  const std::string dir = std::filesystem::canonical(s.dir()).string();
  EXPECT_EQ(without_cr(run.output()),
            "*** Unknown ConfigVar 'Bogus'... ignored\n"
            "*** tobj.obj, line 64: #3002 is used again (first on line 23).\n"
            "orvocli: removed what interrupted saves of tmob.mob left: " +
                dir +
                "/tmob.mob.orvocli-Ab12Cd\n"
                "*** Can't open a *.def file!\n"
                "orvocli: rflags.def: No such file or directory\n"
                "*** Can't open twld.wld-file!\n"
                "orvocli: twld.wld: No such file or directory\n"
                "Want to create a new one (YES/no)? "
                "Unexpected end of db-file while generating indices: tzon.zon: unexpected end of "
                "file\n");
}

TEST(EarlyIndex, AStartThatEndsAtTheFirstFileEndsAsBefore) {
  struct Case {
    const char* name;
    Overlay overlay;
    bool hold_items;  // another orvocli holds the item file
    const char* input;
    const char* out;
    int status;
  };
  const Case cases[] = {
      {"a refused lock", {}, true, "quit\ny\n", "*** tobj.obj is in use by another orvocli.\n", 1},
      {"a question answered no",
       {{"tobj.obj", std::nullopt}},
       false,
       "no\n",
       "*** Can't open tobj.obj-file!\nWant to create a new one (YES/no)? ",
       0},
  };
  const std::string rooms = many_rooms();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay overlay = c.overlay;
    overlay["twld.wld"] = rooms;
    Session s(overlay);
    wait_until_indexed_early(s);
    const int held =
        c.hold_items ? open((s.dir() + "/tobj.obj").c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.hold_items) {
      ASSERT_EQ(flock(held, LOCK_EX), 0);
    }
    const RunResult r = s.run(c.input);
    if (held >= 0) close(held);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// What a file's thread reads after indexing it goes into the session: once
// the indexing is stopped, that reading has ended, and nothing is left to take.
TEST(EarlyIndex, StoppingWaitsForWhatTheThreadReadsAfterIndexing) {
  Session s;
  wait_until_indexed_early(s);
  WorldFile zones(s.dir() + "/tzon.zon", s.dir() + "/zetemp.zon");
  std::atomic<int> reading = 0;  // 1 while it runs, 2 once it ended
  start_early_indexing({{&zones, [&reading](int, const std::vector<index_data>&, int16_t) {
                           reading = 1;
                           std::this_thread::sleep_for(std::chrono::milliseconds(100));
                           reading = 2;
                         }}});
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (reading == 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(reading, 1) << "the reading after indexing never began";
  stop_early_indexing({&zones});
  EXPECT_EQ(reading, 2);
  EXPECT_FALSE(take_early_index(zones));
}

}  // namespace

}  // namespace early_index_test
