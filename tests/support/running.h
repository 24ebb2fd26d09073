// The tool running in the background on a session's directory, fed line by
// line, for tests that act between its lines.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "session.h"

class Running {
 public:
  explicit Running(const Session& s) : dir_(s.dir()) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(s.dir().c_str()) != 0) _exit(127);
      int err = open((s.dir() + "/.running-stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err, 2);
      close(in[1]);
      close(out[0]);
      execl(ORVOCLI_BIN, "orvocli", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Running() {
    finish();
    if (from_ >= 0) close(from_);
  }
  // Ends its input and waits for it to end.
  void finish() {
    if (to_ >= 0) close(to_);
    to_ = -1;
    if (pid_ > 0) {
      // A sanitizer report (a leak, say) ends the tool with another status.
      int status = 0;
      waitpid(pid_, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    pid_ = -1;
  }
  void send(const std::string& line) {
    if (write(to_, line.data(), line.size()) < 0) ADD_FAILURE() << "write";
  }
  // Reads until the output so far ends with `tail` (or five seconds pass).
  bool wait_for(const std::string& tail) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out_.size() < tail.size() ||
           out_.compare(out_.size() - tail.size(), tail.size(), tail)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{from_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = read(from_, buf, sizeof buf);
      if (n <= 0) return false;
      out_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
  const std::string& out() const { return out_; }
  // What it wrote to its error stream so far.
  std::string err() const {
    std::ifstream in(dir_ + "/.running-stderr");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string dir_;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string out_;
};
