/*
 * Starts the tool in a child process and keeps the descriptors a test needs to type to it, read
 * from it and wait for its end. Output arrives through read_some(), which appends to one growing
 * buffer; the waits search that buffer from where the last match ended, by byte on a pipe and by
 * line and column on a terminal. On a plain terminal run a single descriptor serves both
 * directions, so the closing functions compare the two before they act. The destructor kills and
 * reaps a tool whose end was not collected.
 */
#include "live_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Runs in the forked child and never returns. Failures leave through _exit, which skips the exit
// handlers and buffered output copied from the test process; status 127 marks a tool that could
// not be started.
[[noreturn]] void exec_tool(const Session& session, const std::vector<std::string>& env,
                            const char* binary, const std::vector<std::string>& args) {
  if (chdir(session.dir().c_str()) != 0) _exit(127);
  // putenv keeps the pointer instead of copying, so the strings must live until execv; the
  // caller's vector does.
  for (const std::string& var : env) putenv(const_cast<char*>(var.c_str()));
  std::vector<char*> argv{const_cast<char*>("orvocli")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(binary ? binary : ORVOCLI_BIN, argv.data());
  _exit(127);
}

}  // namespace

// When a pipe or the fork fails, pid_ stays or becomes -1 and started() is false.
LiveRun::LiveRun(const Session& session, Input input, const std::vector<std::string>& env,
                 const char* binary, const std::vector<std::string>& args)
    : session_(session) {
  if (input != Input::kPipe) {
    int to_tool[2] = {-1, -1};
    if (input == Input::kPipeToTerminal && pipe(to_tool) != 0) return;
    int master = -1;
    winsize size{};
    // A fixed window of 40 rows and 120 columns keeps the tool's line layout independent of where
    // the tests run.
    size.ws_row = 40;
    size.ws_col = 120;
    pid_ = forkpty(&master, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (to_tool[0] >= 0) {
        // forkpty has put all three standard streams on the terminal; here input alone is moved to
        // the pipe. The child must also drop its copy of the write end, or it would never see the
        // end of its input.
        dup2(to_tool[0], 0);
        close(to_tool[0]);
        close(to_tool[1]);
      }
      exec_tool(session, env, binary, args);
    }
    in_ = out_fd_ = master;
    if (to_tool[0] >= 0) {
      close(to_tool[0]);
      in_ = to_tool[1];
    }
    terminal_ = true;
    return;
  }
  int to_tool[2], from_tool[2];
  if (pipe(to_tool) != 0 || pipe(from_tool) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    int err = open((session.dir() + "/.stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(to_tool[0], 0);
    dup2(from_tool[1], 1);
    dup2(err, 2);
    for (int fd : {to_tool[0], to_tool[1], from_tool[0], from_tool[1], err}) close(fd);
    exec_tool(session, env, binary, args);
  }
  // The parent gives up the child's ends; holding from_tool[1] open would keep reads from ever
  // reporting the end of output.
  close(to_tool[0]);
  close(from_tool[1]);
  in_ = to_tool[1];
  out_fd_ = from_tool[0];
}

LiveRun::~LiveRun() {
  // A sanitizer build reports what it found where the tool's errors go.
  const std::string errors = terminal_ ? out_ : this->errors();
  if (errors.find("Sanitizer") != std::string::npos ||
      errors.find("runtime error:") != std::string::npos)
    ADD_FAILURE() << "the tool's error stream:\n" << errors;
  // A child not yet waited for keeps its process number, so the kill cannot hit a stranger; after
  // wait_exit() has reaped it, that no longer holds, hence ended_.
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (out_fd_ >= 0 && out_fd_ != in_) close(out_fd_);
}

// A write may take part of the keys, so the rest is sent in further rounds.
void LiveRun::type(const std::string& keys) {
  size_t done = 0;
  while (done < keys.size()) {
    ssize_t n = write(in_, keys.data() + done, keys.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void LiveRun::close_input() {
  if (in_ != out_fd_) {
    close(in_);
    in_ = -1;
  }
}

bool LiveRun::wait_until_read(int timeout_seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  for (;;) {
    int waiting = 0;
    // Asked on the write end, this counts the bytes still in the pipe. Zero means the tool has
    // taken them, not that it has acted on them.
    if (ioctl(in_, FIONREAD, &waiting) != 0) return false;
    if (waiting == 0) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LiveRun::close_output() {
  if (in_ != out_fd_) {
    close(out_fd_);
    out_fd_ = -1;
  }
}

int LiveRun::read_some(int timeout_ms) {
  pollfd p{out_fd_, POLLIN, 0};
  // After close_output() the descriptor is -1, which poll passes over: the call waits out its time
  // and returns 0.
  int ready = poll(&p, 1, timeout_ms);
  if (ready < 0) return errno == EINTR ? 0 : -1;
  if (ready == 0) return 0;
  char buf[4096];
  ssize_t n = read(out_fd_, buf, sizeof buf);
  if (n < 0 && errno == EINTR) return 0;
  if (n <= 0) return -1;  // a terminal whose tool has ended reads EIO
  out_.append(buf, static_cast<size_t>(n));
  return static_cast<int>(n);
}

bool LiveRun::wait_for(const std::string& text, int timeout_seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  for (;;) {
    // The search comes before the read, because one read can bring the text of several waits.
    if (terminal_ ? found_on_screen(text) : found_in_output(text)) return true;
    if (Clock::now() > deadline || read_some(100) < 0) return false;
  }
}

bool LiveRun::found_in_output(const std::string& text) {
  size_t at = out_.find(text, seen_);
  if (at == std::string::npos) return false;
  // With output "> a> ", a first wait for "> " matches at 0 and sets this to 2; a second matches
  // at 3 and sets it to 5.
  seen_ = at + text.size();
  return true;
}

// The screen's lines are drawn again while a line is edited: the place
// after the last match is a line and a column, not a byte of the output.
bool LiveRun::found_on_screen(const std::string& text) {
  // The lines are rebuilt from the whole output each time, and text that spans a line end cannot
  // match.
  const std::vector<std::string> lines = screen_lines(out_);
  for (size_t l = seen_line_; l < lines.size(); ++l) {
    const size_t from = l == seen_line_ ? seen_col_ : 0;
    // The line may have been erased to a shorter length since the last match.
    if (from > lines[l].size()) continue;
    size_t at = lines[l].find(text, from);
    if (at == std::string::npos) continue;
    seen_line_ = l;
    seen_col_ = at + text.size();
    return true;
  }
  return false;
}

void LiveRun::signal(int sig) const {
  kill(pid_, sig);
}

int LiveRun::wait_exit(int timeout_seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  int status = 0;
  // Its output is read on meanwhile, so that it never waits on a full pipe.
  while (!ended_) {
    read_some(20);
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else if (Clock::now() > deadline) {
      // ended_ stays false on a timeout, so the destructor still kills the tool.
      return -1;
    }
  }
  // Collects what was still buffered when the tool ended.
  while (read_some(0) > 0) {
  }
  return status_;
}

std::string LiveRun::errors() const {
  std::ifstream in(session_.dir() + "/.stderr", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string rest, notes;
  split_game_notes(s.str(), rest, notes);
  return rest;
}

std::string without_cr(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out.push_back(s[i]);
  return out;
}

// Works byte by byte and edits the last line only. "abc", a carriage return and "X" give "Xbc",
// since printing overwrites at the cursor.
std::vector<std::string> screen_lines(const std::string& raw) {
  std::vector<std::string> lines(1);
  size_t col = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\033' && i + 1 < raw.size() && raw[i + 1] == '[') {
      size_t end = i + 2;
      while (end < raw.size() && !(raw[end] >= 0x40 && raw[end] <= 0x7e)) ++end;
      // A sequence cut off by the end of the output is dropped for now; a later call sees it
      // complete.
      if (end == raw.size()) break;
      const std::string param = raw.substr(i + 2, end - i - 2);
      // A missing number counts as 1, and of several the first is used.
      const size_t n = param.empty() || !std::isdigit(static_cast<unsigned char>(param[0]))
                           ? 1
                           : std::stoul(param);
      std::string& line = lines.back();
      switch (raw[end]) {
        case 'G':
          // The sequence counts columns from 1, col from 0.
          col = n - 1;
          break;
        case 'C':
          col += n;
          break;
        case 'D':
          col -= n < col ? n : col;
          break;
        case 'K':
          if (param.empty() || param == "0") line.resize(col < line.size() ? col : line.size());
          break;
        default:
          break;  // colours, modes and the like leave the text as it is
      }
      i = end;
    } else if (c == '\033') {
      ++i;  // a two-character escape
    } else if (c == '\r') {
      col = 0;
    } else if (c == '\n') {
      lines.emplace_back();
      col = 0;
    } else if (c == '\b') {
      if (col > 0) --col;
    } else if (static_cast<unsigned char>(c) >= ' ') {
      std::string& line = lines.back();
      // The cursor can stand beyond the text after a move to the right; the gap is filled with
      // spaces.
      if (line.size() < col) line.resize(col, ' ');
      if (col < line.size())
        line[col] = c;
      else
        line.push_back(c);
      ++col;
    }
  }
  return lines;
}
