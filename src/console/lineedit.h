// Line editing on a terminal through libedit: the editing keys, a command
// history kept between runs, Tab completion, and the unfinished output line
// before a read shown as the editor's prompt.
#pragma once

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "lineinput.h"

struct Libedit;
struct editline;
struct history;

// The editor of one console, set up on standard input; its libedit
// callbacks find it through the editor's client data.
class LineEditor {
 public:
  // Sets the editor up on standard input, drawing on `terminal` (standard
  // output unchanged: the editor draws its own control sequences, past the
  // stream that shows those of the texts) and telling `errors`; null when it
  // cannot be.
  static std::unique_ptr<LineEditor> start(FILE* terminal, FILE* errors);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Reads one line with `prompt` (the unfinished output line) as its prompt.
  // A command line goes into the command history, which is written to the
  // history file. An answer's Up brings `recall` (a field's old value) first.
  LineResult read(std::string prompt, std::string& line, size_t limit, bool command,
                  const std::string& recall = {});
  void set_completer(Completer completer) { completer_ = std::move(completer); }

 private:
  LineEditor(const Libedit& le, editline* el, FILE* terminal);

  static char* show_prompt(editline* e);
  static int read_char(editline* e, wchar_t* wc);
  static unsigned char complete(editline* e, int);
  static LineEditor& of(editline* e);

  unsigned char complete_word();
  void list_candidates(const std::vector<Candidate>& candidates);
  void bind(const char* key, const char* function);
  void bind_keys();
  void tell_history_failure(const char* what, const char* reason);
  int open_history(const char* what, int flags);
  void load_history();
  void save_history();
  history* new_history();
  history* answers_recalling(const std::string& old, size_t limit);

  const Libedit& le_;
  editline* el_;
  FILE* terminal_;     // where the editor draws
  history* commands_;  // kept in the history file
  history* answers_;   // this run's editor answers, kept nowhere
  std::string prompt_;
  std::string history_path_;
  bool history_failed_ = false;  // told once
  Completer completer_;
  std::mbstate_t decoding_{};  // of the character being read
};
