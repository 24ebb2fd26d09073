// Session tests: run the built tool in a scratch copy of a fixture world with
// an exact standard input, and look at its exact output and files.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// File name -> contents; nullopt removes the file from the copy.
using Overlay = std::map<std::string, std::optional<std::string>>;

struct RunResult {
  std::string out;   // standard output
  std::string err;   // standard error
  int status = -1;   // exit status; -1 when killed or timed out
  bool timed_out = false;
};

// How to start the tool: which binary (the built tool when null) and extra
// environment variables ("NAME=value").
struct Launch {
  const char* binary = nullptr;
  std::vector<std::string> env;
  std::vector<std::string> args;  // command-line words after the program name
};

// A scratch copy of tests/fixtures/<fixture>, removed again at the end.
class Session {
 public:
  explicit Session(const Overlay& overlay = {}, const std::string& fixture = "world");
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the tool once with `input` as its standard input. A sanitizer
  // report on its error stream (a leak, say) fails the test.
  RunResult run(const std::string& input, int timeout_seconds = 10,
                const Launch& launch = {}) const;
  // Starts the tool with `input` as its standard input and returns at once;
  // `finish` waits for it (killing it after `timeout_seconds`) and reads
  // what it printed.
  pid_t start(const std::string& input, const Launch& launch = {}) const;
  RunResult finish(pid_t pid, int timeout_seconds = 10) const;
  // A file of the scratch directory; nullopt when it does not exist.
  std::optional<std::string> file(const std::string& name) const;
  void write(const std::string& name, const std::string& contents) const;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// The contents of a fixture file.
std::string fixture_file(const std::string& name, const std::string& fixture = "world");

// What the fixture world prints before its first prompt.
std::string startup();
// The look at the start room 3001 within it (zone 30 places a guard and a sword).
std::string startup_look();
inline const char* const kGuardLook = "A sturdy guard watches the square.\n\r";
inline const char* const kSwordLook = "A short sword lies here.\n";
// The same look when a test's world lacks the guard (mobile 3000) or the sword (item 3020).
std::string startup_look_without(bool guard, bool sword);
// The start-up of a world whose start room shows `look`.
std::string startup_showing(const std::string& look);
// The expected output of a session: start-up, each command's output between
// the prompt and the loop's line end, then the confirmed quit.
std::string session_out(const std::vector<std::string>& outputs, bool quit = true,
                        const std::string& start = startup());

// `s` with the first `from` replaced by `to`; a test fails when `from` is not there.
std::string replaced(std::string s, const std::string& from, const std::string& to);

inline const char* const kNotFound = "*** Nothing found, matching the parameter!\n";
