// All reading of standard input. At end of input every reader sees empty
// lines, so no caller can loop on a dead terminal.
#include "console.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "chars.h"
#include "interrupts.h"
#include "rescue.h"
#ifdef ORVO_LINE_EDITING
#include "lineedit.h"
#include "termout.h"
#endif

namespace {

bool started = false;
bool on_terminal = false;
#ifdef ORVO_LINE_EDITING
bool editing = false;
#endif
bool lost = false;
int lost_error = 0;

// On a terminal the unfinished output line waits for the line editor, which
// shows it as its prompt: it must not be flushed before.
bool holds_prompt() {
#ifdef ORVO_LINE_EDITING
  return editing;
#else
  return false;
#endif
}

// A NUL byte ends the line, as it would for any C string reader.
void cut_at_nul(std::string& line) {
  line.resize(std::char_traits<char>::length(line.c_str()));
}

LineResult plain_line(std::string& line, size_t limit) {
  // The stream remembers its end, so a reopened standard input starts afresh.
  if (console_at_end()) return LineResult::kEnd;
  int c = EOF;
  bool got_any = false;
  for (;;) {
    // What was typed of an interrupted line is dropped with it.
    if (!wait_for_input(fileno(stdin))) {
      take_interrupt();
      line.clear();
      return LineResult::kInterrupted;
    }
    if ((c = std::getchar()) == EOF) break;
    got_any = true;
    if (c == '\n') break;
    if (line.size() < limit) line.push_back(static_cast<char>(c));
  }
  if (c == EOF && !got_any) return LineResult::kEnd;
  // A CR before the LF is part of a CR LF line end, not of the answer: "n\r"
  // must not read as "not no".
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  cut_at_nul(line);
  return LineResult::kLine;
}

LineResult next_line(std::string& line, size_t limit, [[maybe_unused]] bool command,
                     [[maybe_unused]] const std::string& recall = {}) {
  line.clear();
  // The prompt must be visible before we wait; when it cannot be, nobody is
  // there to answer it.
  if (output_lost()) return LineResult::kInterrupted;
#ifdef ORVO_LINE_EDITING
  if (editing) {
    LineResult r = lineedit::read(line, limit, command, recall);
    cut_at_nul(line);
    return r;
  }
#endif
  return plain_line(line, limit);
}

// read_line with `recall` for Up to bring first at a terminal.
bool read_line_recalling(std::string& line, size_t limit, const std::string& recall) {
  LineResult r = next_line(line, limit, false, recall);
  if (r == LineResult::kInterrupted) throw InputInterrupted{};
  return r == LineResult::kLine;
}

}  // namespace

void start_console() {
  // One character at a time: no input waits in a buffer where the wait for
  // an interrupt cannot see it.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  // A reader of standard output that goes away must not end the session
  // unseen, with the builder's work: the write fails instead, and the next
  // read sees it (output_lost).
  std::signal(SIGPIPE, SIG_IGN);
  started = true;
  on_terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
#ifdef ORVO_LINE_EDITING
  editing = on_terminal && lineedit::start();
#endif
}

bool console_started() {
  return started;
}

bool console_on_terminal() {
  return on_terminal;
}

bool read_line(std::string& line, size_t limit) {
  return read_line_recalling(line, limit, {});
}

bool read_unedited_line(std::string& line, size_t limit) {
  line.clear();
  if (output_lost()) throw InputInterrupted{};
#ifdef ORVO_LINE_EDITING
  // What standard output holds for the editor's prompt is shown as it is.
  if (FILE* terminal = editing ? termout::terminal() : nullptr) {
    std::fputs(termout::take_held().c_str(), terminal);
    std::fflush(terminal);
  }
#endif
  LineResult r = plain_line(line, limit);
  if (r == LineResult::kInterrupted) throw InputInterrupted{};
#ifdef ORVO_LINE_EDITING
  // A Ctrl-D is an empty answer, as at the editor's questions: the terminal
  // goes on, on a line of its own.
  if (editing && r == LineResult::kEnd) {
    std::clearerr(stdin);
    std::fputc('\n', stderr);
  }
#endif
  return r == LineResult::kLine;
}

LineResult read_command_line(std::string& line, size_t limit) {
  return next_line(line, limit, true);
}

namespace {

// A rescue file made once standard output is lost is named at the end.
[[maybe_unused]] const bool output_watched =
    (watch_output_for_rescue({output_lost, output_lost_error}), true);

}  // namespace

bool output_lost() {
  if (lost) return true;
  errno = 0;
  if ((holds_prompt() || std::fflush(stdout) == 0) && !std::ferror(stdout)) return false;
  lost = true;
  lost_error = errno;  // 0 when the write that failed came earlier
  return true;
}

int output_lost_error() {
  return lost_error;
}

bool session_ending() {
  return end_requested() || output_lost();
}

bool console_at_end() {
  return std::feof(stdin) || std::ferror(stdin);
}

std::string read_answer(const std::string& old) {
  std::string line;
  read_line_recalling(line, 127, old);
  return line;
}

void set_completer(Completer completer) {
#ifdef ORVO_LINE_EDITING
  lineedit::set_completer(std::move(completer));
#else
  (void)completer;  // without a line editor there is nothing to complete in
#endif
}
