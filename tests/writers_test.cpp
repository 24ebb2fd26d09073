// Two tools on one world, and a world file changed behind the tool's back.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "session.h"

namespace {

// The tool running in the background on a session's directory, fed line by line.
class Running {
 public:
  // If either pipe fails, the descriptors and pid_ stay -1, so the destructor has nothing to close
  // or wait for.
  explicit Running(const Session& s) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // _exit ends the child without running the test process's exit handlers; the 127 then shows
      // up in the destructor's status check.
      if (chdir(s.dir().c_str()) != 0) _exit(127);
      dup2(in[0], 0);
      dup2(out[1], 1);
      // The child must drop its copy of the write end, or it would never see end of input on its
      // own stdin.
      close(in[1]);
      close(out[0]);
      execl(ORVOCLI_BIN, "orvocli", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    // With the parent's copy gone, read() returns 0 once the tool exits, which lets wait_for stop
    // early.
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Running() {
    // Closing its input comes before waitpid, so a tool still reading commands gets end of file
    // instead of leaving both sides waiting.
    if (to_ >= 0) close(to_);
    if (pid_ > 0) {
      // A sanitizer report (a leak, say) ends the tool with another status.
      int status = 0;
      waitpid(pid_, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    if (from_ >= 0) close(from_);
  }
  void send(const std::string& line) {
    if (write(to_, line.data(), line.size()) < 0) ADD_FAILURE() << "write";
  }
  // Reads until the output so far ends with `tail` (or five seconds pass).
  bool wait_for(const std::string& tail) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The size test keeps the subtraction from wrapping. With 10 bytes read and a 2-byte tail,
    // bytes 8 and 9 are compared; a nonzero result means keep reading.
    while (out_.size() < tail.size() || out_.compare(out_.size() - tail.size(), tail.size(), tail)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{from_, POLLIN, 0};
      // Polling in 100 ms slices brings a silent tool back to the deadline check.
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = read(from_, buf, sizeof buf);
      if (n <= 0) return false;
      out_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
  const std::string& out() const { return out_; }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string out_;
};

TEST(Writers, ASecondToolOnTheSameWorldStopsBeforeChangingAnything) {
  Session s;
  Running first(s);
  ASSERT_TRUE(first.wait_for(startup() + "> "));
  const std::string before = *s.file("tobj.obj");
  RunResult second = s.run("ipurge 3001\ny\nquit\ny\n");
  EXPECT_EQ(second.out, "*** tobj.obj is in use by another orvocli.\n");
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(s.file("tobj.obj"), before);
  // The first tool still saves, and still holds the world after its save.
  first.send("icreate 3099\n\n");
  ASSERT_TRUE(first.wait_for("(YES/no)? \n> "));
  EXPECT_EQ(s.run("quit\ny\n").out, "*** tobj.obj is in use by another orvocli.\n");
  first.send("quit\ny\n");
  // Waiting for the answer to quit ensures the save is finished before the file is read.
  ASSERT_TRUE(first.wait_for("(yes/NO)? \n"));
  EXPECT_NE(s.file("tobj.obj")->find("#3099\n"), std::string::npos);
}

TEST(Writers, AFileChangedOutsideIsNeverWrittenAtStalePositions) {
  // The first change adds one byte to the same file; the second keeps the bytes identical but puts
  // a different file under the name.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"edited in place", [](const std::string& p) { std::ofstream(p, std::ios::app) << "\n"; }},
      {"replaced by another file",
       [](const std::string& p) {
         std::string copy = p + ".other";
         std::filesystem::copy_file(p, copy);
         std::filesystem::rename(copy, p);
       }},
  };
  for (const Case& c : cases) {
    Session s;
    Running tool(s);
    ASSERT_TRUE(tool.wait_for(startup() + "> ")) << c.name;
    c.change(s.dir() + "/tobj.obj");
    // Taken after the change and before any command, so a later difference can only come from the
    // tool.
    const std::string changed = *s.file("tobj.obj");
    tool.send("icreate 3099\n");
    ASSERT_TRUE(tool.wait_for("restart to reload it.\n\n> ")) << c.name;
    // Comparing the whole output also shows that no save question was asked.
    EXPECT_EQ(tool.out(), startup() +
                              "> Creating Dummy-Item at [3099].\n"
                              "*** tobj.obj was changed outside this session; restart to reload "
                              "it.\n\n> ")
        << c.name;
    tool.send("quit\ny\n");
    ASSERT_TRUE(tool.wait_for("(yes/NO)? \n")) << c.name;
    EXPECT_EQ(s.file("tobj.obj"), changed) << c.name;
  }
}

}  // namespace
