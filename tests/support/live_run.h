// A run of the tool that a test talks to while it runs: on a pseudo-terminal,
// as a builder at a terminal would, or with a pipe as its standard input
// (showing its output on a pseudo-terminal, or writing it into a pipe).
// Output is waited for, never slept for.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "session.h"

class LiveRun {
 public:
  enum class Input { kTerminal, kPipeToTerminal, kPipe };

  // Starts the tool in the session's directory with `env` ("NAME=value")
  // added and `args` after the program name. On the terminal, standard
  // output and error both go to it.
  LiveRun(const Session& session, Input input, const std::vector<std::string>& env = {},
          const char* binary = nullptr, const std::vector<std::string>& args = {});
  ~LiveRun();
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // False when no pseudo-terminal could be made (the test is skipped then).
  bool started() const { return pid_ > 0; }

  // Sends keys (or, on a pipe, input text).
  void type(const std::string& keys);
  // Ends the input of a pipe.
  void close_input();
  // Waits until the tool has read all that was typed into the pipe; true
  // when it did.
  bool wait_until_read(int timeout_seconds = 30);
  // Closes the pipe the tool writes its standard output to, as a reader
  // that goes away does: its next write fails.
  void close_output();
  // Waits until `text` is printed after what the last wait found (on the
  // terminal: shown on its screen); true when it was.
  bool wait_for(const std::string& text, int timeout_seconds = 30);
  void signal(int sig) const;
  // Waits for the tool's end and gives its exit status (-1 when it was
  // killed or did not end in time).
  int wait_exit(int timeout_seconds = 30);

  // What it printed so far: its standard output (on the terminal everything
  // the terminal showed, line ends as CR LF).
  const std::string& output() const { return out_; }
  // Its standard error on a pipe run.
  std::string errors() const;  // without the notes on the game

 private:
  // Reads what comes within `timeout_ms`: the bytes read, 0 for none, -1
  // at the end of output.
  int read_some(int timeout_ms);
  bool found_in_output(const std::string& text);
  bool found_on_screen(const std::string& text);

  const Session& session_;
  pid_t pid_ = -1;
  int in_ = -1;      // what the test writes to
  int out_fd_ = -1;  // what the test reads
  std::string out_;
  size_t seen_ = 0;                      // where the next wait starts looking in the output
  size_t seen_line_ = 0, seen_col_ = 0;  // the same on a terminal's screen
  int status_ = -1;
  bool ended_ = false;
  bool terminal_ = false;
};

// The lines a terminal shows for `raw` output: carriage returns, cursor
// moves along the line and erasing to its end are followed, other control
// sequences dropped.
std::vector<std::string> screen_lines(const std::string& raw);

// Turns the CR LF line ends of a terminal back into LF.
std::string without_cr(std::string s);
