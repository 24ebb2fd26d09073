// The console's reading of standard input, and its watch on standard output.
#include "console.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#include "chars.h"
#include "interrupts.h"
#ifdef ORVO_LINE_EDITING
#include "lineedit.h"
#else
// Without libedit there is no line editor to hold.
class LineEditor {};
#endif

namespace {

// True once standard input has ended.
bool input_at_end() {
  return std::feof(stdin) || std::ferror(stdin);
}

// A NUL byte ends the line, as it would for any C string reader.
void cut_at_nul(std::string& line) {
  line.resize(std::char_traits<char>::length(line.c_str()));
}

LineResult plain_line(std::string& line, size_t limit) {
  // The stream remembers its end, so a reopened standard input starts afresh.
  if (input_at_end()) return LineResult::kEnd;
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

}  // namespace

LineResult Console::next_line(std::string& line, size_t limit, [[maybe_unused]] bool command,
                              [[maybe_unused]] const std::string& recall) {
  line.clear();
  // The prompt must be visible before we wait; when it cannot be, nobody is
  // there to answer it.
  if (output_lost()) return LineResult::kInterrupted;
#ifdef ORVO_LINE_EDITING
  if (editor_) {
    LineResult r = editor_->read(output_.take_held(), line, limit, command, recall);
    cut_at_nul(line);
    return r;
  }
#endif
  return plain_line(line, limit);
}

// read_line with `recall` for Up to bring first at a terminal.
bool Console::read_line_recalling(std::string& line, size_t limit, const std::string& recall) {
  LineResult r = next_line(line, limit, false, recall);
  if (r == LineResult::kInterrupted) throw InputInterrupted{};
  return r == LineResult::kLine;
}

// Here, where the line editor is whole.
Console::Console() = default;
Console::~Console() = default;

void Console::start() {
  // One character at a time: no input waits in a buffer where the wait for
  // an interrupt cannot see it.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  // A reader of standard output that goes away must not end the session
  // unseen, with the builder's work: the write fails instead, and the next
  // read sees it (output_lost).
  std::signal(SIGPIPE, SIG_IGN);
  started_ = true;
  on_terminal_ = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
#ifdef ORVO_LINE_EDITING
  if (on_terminal_) editor_ = LineEditor::start(output_.terminal(), output_.unshown_stderr());
  if (editor_) output_.hold_last_line();
#endif
}

bool Console::read_line(std::string& line, size_t limit) {
  return read_line_recalling(line, limit, {});
}

bool Console::read_unedited_line(std::string& line, size_t limit) {
  line.clear();
  if (output_lost()) throw InputInterrupted{};
  // What standard output holds for the editor's prompt is shown as it is.
  if (FILE* terminal = editor_ ? output_.terminal() : nullptr) {
    std::fputs(output_.take_held().c_str(), terminal);
    std::fflush(terminal);
  }
  LineResult r = plain_line(line, limit);
  if (r == LineResult::kInterrupted) throw InputInterrupted{};
  // A Ctrl-D is an empty answer, as at the editor's questions: the terminal
  // goes on, on a line of its own.
  if (editor_ && r == LineResult::kEnd) {
    std::clearerr(stdin);
    std::fputc('\n', stderr);
  }
  return r == LineResult::kLine;
}

LineResult Console::read_command_line(std::string& line, size_t limit) {
  return next_line(line, limit, true);
}

bool Console::output_lost() {
  if (lost_) return true;
  errno = 0;
  if ((holds_prompt() || std::fflush(stdout) == 0) && !std::ferror(stdout)) return false;
  lost_ = true;
  lost_error_ = errno;  // 0 when the write that failed came earlier
  return true;
}

bool Console::session_ending() {
  return end_requested() || output_lost();
}

std::string Console::read_answer(const std::string& old) {
  std::string line;
  read_line_recalling(line, 127, old);
  return line;
}

void Console::set_completer(Completer completer) {
#ifdef ORVO_LINE_EDITING
  if (editor_) editor_->set_completer(std::move(completer));
#else
  (void)completer;  // without a line editor there is nothing to complete in
#endif
}
