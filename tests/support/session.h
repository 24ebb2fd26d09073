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
  std::string out;  // standard output
  std::string err;  // standard error, without the notes on the game
  // The lines of standard error that tell where the game does otherwise
  // than the view ("orvocli: zone 30, line 6: the game crashes at boot: ...").
  std::string notes;
  std::string saved;  // the lines that say what each confirmed save wrote
  int status = -1;    // exit status; -1 when killed or timed out
  bool timed_out = false;
};

// How to start the tool: which binary (the built tool when null), extra
// environment variables ("NAME=value"), the user it runs as and the words
// after the program name.
struct Launch {
  const char* binary = nullptr;
  std::vector<std::string> env = {};
  uid_t user = 0;  // run as this user and `group` when not 0 (the test runs as root)
  gid_t group = 0;
  std::vector<std::string> args = {};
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

// Splits the notes on the game from the other lines of a standard error.
// The lines that say what a confirmed save wrote ("orvocli: saved room 3001
// to twld.wld") go to `saved` when given, and never to `rest`.
void split_game_notes(const std::string& err, std::string& rest, std::string& notes,
                      std::string* saved = nullptr);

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
