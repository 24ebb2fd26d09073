// Standard output and error on a terminal. World texts reach them through
// many printf calls; these two streams show their control characters as
// text, and standard output holds the unfinished last line back for the line
// editor to show as its prompt.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "shown_controls.h"

// While it lives, a stream stands in the place of standard output, and one
// in the place of standard error, where it is a terminal; each shows the
// control characters of what is printed (ShownControls, in the terminal's
// character set as the locale names it) for as long as it goes to a
// terminal. A stream that is no terminal is left as it is, so that piped
// output keeps every byte. At its end it writes what is still held or kept
// and puts the standard streams back.
class TerminalOutput {
 public:
  TerminalOutput();
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

  // The standard output this replaced, which writes to the terminal
  // unchanged: the line editor draws with it. Null when it was not replaced.
  FILE* terminal() const { return out_.original; }
  // Standard error unchanged: the one this replaced, or standard error.
  FILE* unshown_stderr() const;
  // From now on the unfinished last line is held back; it is written at the
  // end if no read takes it.
  void hold_last_line();
  // Takes the held text (what follows the last line end printed).
  std::string take_held();
  // From now on what is printed on standard output is kept instead of
  // written, when standard output was replaced; written at the end if nobody
  // takes it.
  void capture();
  // Ends the capture and gives what was printed, as printed.
  std::string take_captured();
  // `text` as the terminal gets it, with its control characters shown.
  std::string shown(std::string_view text) const;
  // Whether the terminal reads UTF-8, as the locale says.
  bool utf8_terminal() const { return utf8_; }

 private:
  // One of the two streams, while it is replaced.
  struct Stream {
    explicit Stream(int descriptor) : fd(descriptor) {}
    int fd;
    FILE* original = nullptr;
    FILE* shown = nullptr;  // what stands in its place
    std::optional<ShownControls> controls;
    bool holding = false;
    std::string held;
    bool capturing = false;
    std::string captured;  // as printed, while capturing
  };

  // The cookie stream's writer: `cookie` is its Stream.
  static ssize_t write_shown(void* cookie, const char* buf, size_t n);
  FILE* replace(Stream& s, FILE* original, int buffering);
  void write_rest(Stream& s);

  Stream out_;
  Stream err_;
  bool utf8_ = false;
};
