// Layer console: the builder's terminal: lines, answers, prompts, the edit session, the pager
//
// The builder's console: reading lines and answers, and whether its output
// still reaches anyone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lineinput.h"
#include "rescue.h"
#include "termout.h"

// Thrown by the readers of answers when an interrupt abandons the line being
// typed, or standard output is lost: the command that asked is abandoned with
// it and the command loop goes on (or ends, see Console::session_ending). Interrupts
// only while they are caught (see interrupts.h).
struct InputInterrupted {};

class LineEditor;

// The builder's terminal for the run of a mode or a session: the streams
// that show world texts' control characters, whether the run is the tool's
// own interactive one, whether standard output still reaches anyone, and
// the line editor. The command line makes it; the session state holds it,
// and what reads answers or asks about output is given it. All reading of
// standard input goes through it: at end of input every reader sees empty
// lines, so no caller can loop on a dead terminal.
class Console {
 public:
  Console();
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Readies the console for the tool's own interactive run, before anything
  // is read. When standard input and output are terminals, lines are read
  // through a line editor with history and completion, and the unfinished
  // output line before a read becomes the editor's prompt. When they are
  // not, reading and output stay as they are.
  void start();
  // True after start: the run is the tool's own.
  bool started() const { return started_; }
  // True when start found standard input and output both terminals.
  bool on_terminal() const { return on_terminal_; }

  // True once standard output could not be written: its reader went away (a
  // closed pipe) or its file cannot take more. Nobody sees the questions
  // then, so nothing more is asked. Flushes standard output to find out.
  bool output_lost();
  // The system's reason for it, an error number; 0 while it is not lost or
  // when the failed write is past telling.
  int output_lost_error() const { return lost_error_; }
  // True when the session is to end without the builder: a signal asked for
  // the end (see interrupts.h) or standard output is lost.
  bool session_ending();
  // How a rescue file made now is named: at once, or at the end once
  // standard output is lost, among the run's rescue files.
  RescueNaming rescue_naming() {
    return output_lost() ? RescueNaming::at_the_end(rescue_files_) : RescueNaming::at_once();
  }
  // The rescue files kept to be named as the run ends.
  const std::vector<std::string>& rescue_files() const { return rescue_files_; }

  // Reads one line from standard input without its line end, keeping at
  // most `limit` characters (the rest of a longer line is dropped). At end of
  // input it gives an empty line and returns false; an interrupt, or a lost
  // standard output, throws InputInterrupted.
  bool read_line(std::string& line, size_t limit);
  // The same past the line editor, for the answer to a question asked on
  // standard error: the editor knows only standard output's line as its
  // prompt, and would draw its line over the question.
  bool read_unedited_line(std::string& line, size_t limit);
  // The command loop's reader: the same, but an interrupt is a result, and a
  // line read through the line editor is kept in the command history.
  LineResult read_command_line(std::string& line, size_t limit);
  // Reads an editor answer line (at most 127 characters kept). On a terminal
  // Up brings the field's `old` value first, to be edited in place.
  std::string read_answer(const std::string& old = {});

  // The completer of the line editor (none at first: Tab completes nothing).
  void set_completer(Completer completer);

  TerminalOutput& output() { return output_; }

 private:
  LineResult next_line(std::string& line, size_t limit, bool command,
                       const std::string& recall = {});
  bool read_line_recalling(std::string& line, size_t limit, const std::string& recall);
  // On a terminal the unfinished output line waits for the line editor,
  // which shows it as its prompt: it must not be flushed before.
  bool holds_prompt() const { return editor_ != nullptr; }

  TerminalOutput output_;
  bool started_ = false;
  bool on_terminal_ = false;
  bool lost_ = false;
  int lost_error_ = 0;
  std::vector<std::string> rescue_files_;
  // While lines are read through the line editor; it goes before the
  // streams it draws on.
  std::unique_ptr<LineEditor> editor_;
};
