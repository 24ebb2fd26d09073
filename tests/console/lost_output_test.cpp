// A reader of standard output that goes away (`orvocli | head -1`): the
// session asks nothing more and saves nothing, keeps the unsaved zone and
// record in rescue files, names them in one line and ends with a status
// that is not 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "item_files.h"
#include "live_run.h"
#include "session.h"
#include "text_scan.h"

namespace lost_output_test {

namespace {

const char* const kLost = "orvocli: standard output was lost (Broken pipe), so the session ended; ";

// The record of `virt` in `world` once `input` ran to its end.
std::string saved_record(const std::string& input, const std::string& world, int virt) {
  Session s;
  s.run(input);
  EXPECT_NE(s.file(world), fixture_file(world)) << input;
  return record_of(s.file(world).value_or(""), virt);
}

// The names in a list "a, b, c".
std::vector<std::string> names_in(const std::string& list) {
  std::vector<std::string> names;
  for (size_t from = 0; from <= list.size();) {
    const size_t comma = std::min(list.find(", ", from), list.size());
    names.push_back(list.substr(from, comma - from));
    from = comma + 2;
  }
  return names;
}

// Runs the tool in the session's directory on `input`, its standard output
// a pipe nobody reads from the start; gives its exit status (-1 when a
// signal ended it) and its standard error.
int run_unread(const Session& s, const std::string& input, std::string& err) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -2;
  close(out[0]);
  // The input waits in the pipe before the tool starts: written after, it
  // could meet a tool already gone, and the broken pipe would end the test.
  const bool written =
      write(in[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(in[1]);
  const std::string err_path = s.dir() + "/.stderr-unread";
  const pid_t pid = fork();
  if (pid == 0) {
    const int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(e, 2);
    if (chdir(s.dir().c_str()) != 0) _exit(127);
    execl(ORVOCLI_BIN, "orvocli", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::string rest, notes;
  split_game_notes(s.file(".stderr-unread").value_or(""), rest, notes);
  err = rest;
  EXPECT_TRUE(written);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A question of start-up that nobody can see is not answered either: the
// missing item file is not created.
TEST(LostOutput, AStartUpQuestionIsNotAnswered) {
  Session s(Overlay{{"tobj.obj", std::nullopt}});
  std::string err;
  EXPECT_EQ(run_unread(s, "y\nquit\ny\n", err), 1);
  EXPECT_FALSE(s.file("tobj.obj"));
  const std::string told = std::string(kLost) + "nothing was left unsaved\n";
  ASSERT_GE(err.size(), told.size()) << err;
  EXPECT_EQ(err.substr(err.size() - told.size()), told) << err;
}

TEST(LostOutput, NothingMoreIsAskedOrSavedAndTheUnsavedIsRescued) {
  struct Case {
    const char* what;
    std::string before;  // typed while the reader is there
    std::string shown;   // printed once that is done
    std::string after;   // typed once it has gone: none of it is answered
    std::vector<std::pair<std::string, int>> rescued;  // world file and record, in this order
  };
  const Case cases[] = {
      {"nothing changed", "", startup() + "> ", "quit\ny\n", {}},
      {"a changed zone at quit",
       "load mob 3000\n",
       "Mobile loaded\n\n> ",
       "quit\ny\n",
       {{"tzon.zon", 30}}},
      {"a changed zone on a walk into another",
       "load mob 3000\n",
       "Mobile loaded\n\n> ",
       "east\ny\nquit\ny\n",
       {{"tzon.zon", 30}}},
      {"an edited record at its save question, and the zone",
       "load mob 3000\niedit 3001\n2\nbig\n",
       "Item-NameList : big\n",
       "0\n\nquit\ny\n",
       {{"tobj.obj", 3001}, {"tzon.zon", 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    LiveRun run(s, LiveRun::Input::kPipe);
    run.type(c.before);
    ASSERT_TRUE(run.wait_until_read());
    ASSERT_TRUE(run.wait_for(c.shown)) << run.output();
    run.close_output();
    run.type(c.after);
    EXPECT_EQ(run.wait_exit(), 1);
    for (const char* world : {"tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"})
      EXPECT_EQ(s.file(world), fixture_file(world)) << world;
    std::string told;
    ASSERT_TRUE(Scan(run.errors()).literal(kLost).up_to("\n", &told).literal("\n").at_end())
        << run.errors();
    if (c.rescued.empty()) {
      EXPECT_EQ(told, "nothing was left unsaved");
      continue;
    }
    std::string list;
    ASSERT_TRUE(Scan(told).literal("what was not saved is kept in ").rest(&list).ok()) << told;
    const std::vector<std::string> names = names_in(list);
    ASSERT_EQ(names.size(), c.rescued.size()) << told;
    for (size_t i = 0; i < names.size(); ++i) {
      const auto& [world, virt] = c.rescued[i];
      EXPECT_EQ(names[i].rfind(world + ".rescue-", 0), 0u) << names[i];
      EXPECT_EQ(s.file(names[i]), saved_record(c.before + c.after, world, virt)) << names[i];
    }
  }
}

}  // namespace

}  // namespace lost_output_test
