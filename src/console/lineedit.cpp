// libedit set up as the builder expects of a console: emacs keys, Home/End,
// word moves and deletes, Up/Down through the history, Ctrl-R search, Tab
// completion. Its own signal handling puts the terminal back when a signal
// comes while a line is being edited.
#include "lineedit.h"

#include <fcntl.h>
#include <histedit.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

#include "interrupts.h"
#include "lineinput.h"
#include "openedlibrary.h"

// The library's functions the editor calls, found in the library opened
// when a session first reads from a terminal.
struct Libedit {
  decltype(&::el_init) el_init;
  decltype(&::el_end) el_end;
  decltype(&::el_gets) el_gets;
  decltype(&::el_set) el_set;
  decltype(&::el_get) el_get;
  decltype(&::el_wset) el_wset;
  decltype(&::el_source) el_source;
  decltype(&::el_line) el_line;
  decltype(&::el_insertstr) el_insertstr;
  decltype(&::el_deletestr) el_deletestr;
  decltype(&::history) history;
  decltype(&::history_init) history_init;
  decltype(&::history_end) history_end;
};

// Unity builds put every source's helpers together: these keep a name of their own.
namespace lineedit {
namespace {

// Null when the library cannot be opened: the session then reads plain lines.
const Libedit* open_libedit() {
  return opened_library<Libedit>(ORVO_EDIT_LIBRARY, [](void* lib, Libedit& f) {
    return find_function(lib, "el_init", f.el_init) && find_function(lib, "el_end", f.el_end) &&
           find_function(lib, "el_gets", f.el_gets) && find_function(lib, "el_set", f.el_set) &&
           find_function(lib, "el_get", f.el_get) && find_function(lib, "el_wset", f.el_wset) &&
           find_function(lib, "el_source", f.el_source) &&
           find_function(lib, "el_line", f.el_line) &&
           find_function(lib, "el_insertstr", f.el_insertstr) &&
           find_function(lib, "el_deletestr", f.el_deletestr) &&
           find_function(lib, "history", f.history) &&
           find_function(lib, "history_init", f.history_init) &&
           find_function(lib, "history_end", f.history_end);
  });
}

constexpr int kHistorySize = 1000;

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The longest beginning all candidates share.
std::string common_start(const std::vector<Candidate>& candidates) {
  std::string common = candidates.front().word;
  for (const Candidate& c : candidates) {
    size_t n = 0;
    while (n < common.size() && n < c.word.size() && lower(common[n]) == lower(c.word[n])) ++n;
    common.resize(n);
  }
  return common;
}

// $XDG_STATE_HOME/orvocli/history, else ~/.local/state/orvocli/history;
// empty when neither can be named.
std::string history_file() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/orvocli/history";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/state/orvocli/history";
  return {};
}

// Makes the directories above `file` that are missing, readable by the user only.
void make_directories(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1))
    mkdir(file.substr(0, slash).c_str(), 0700);
}

}  // namespace
}  // namespace lineedit

// The editor that `e` belongs to, which it was given as its client data.
LineEditor& LineEditor::of(EditLine* e) {
  void* editor = nullptr;
  const Libedit* le = lineedit::open_libedit();
  le->el_get(e, EL_CLIENTDATA, &editor);
  return *static_cast<LineEditor*>(editor);
}

char* LineEditor::show_prompt(EditLine* e) {
  return of(e).prompt_.data();
}

// Reads a character for the editor; -1 ends the line read when an interrupt
// comes first.
int LineEditor::read_char(EditLine* e, wchar_t* wc) {
  std::mbstate_t& state = of(e).decoding_;
  for (;;) {
    if (!wait_for_input(STDIN_FILENO)) return -1;
    char byte;
    ssize_t n = ::read(STDIN_FILENO, &byte, 1);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    size_t r = std::mbrtowc(wc, &byte, 1, &state);
    if (r == static_cast<size_t>(-2)) continue;  // the character goes on
    if (r == static_cast<size_t>(-1)) {
      state = {};  // not a character of the terminal's encoding: dropped
      continue;
    }
    return 1;
  }
}

// Through standard output: the candidates come from definition files, whose
// control characters are shown like those of every world text.
void LineEditor::list_candidates(const std::vector<Candidate>& candidates) {
  std::fflush(terminal_);
  std::putchar('\n');
  for (const Candidate& c : candidates)
    std::printf("%s  ", (c.shown.empty() ? c.word : c.shown).c_str());
  std::putchar('\n');
  std::fflush(stdout);
}

unsigned char LineEditor::complete(EditLine* e, int) {
  return of(e).complete_word();
}

// Tab: completes the word before the cursor as far as the candidates agree,
// with a blank after a word that is complete; lists them when they agree no
// further than what is typed. Two records of one name word are two
// candidates: the word gets no blank, and the next Tab lists both.
unsigned char LineEditor::complete_word() {
  if (!completer_) return CC_ERROR;
  const LineInfo* li = le_.el_line(el_);
  std::string_view before(li->buffer, static_cast<size_t>(li->cursor - li->buffer));
  size_t start = before.size();
  std::vector<Candidate> candidates = completer_(before, start);
  if (candidates.empty()) return CC_ERROR;
  const size_t typed = before.size() - start;
  std::string word =
      candidates.size() == 1 ? candidates.front().word + " " : lineedit::common_start(candidates);
  if (word.size() <= typed) {
    list_candidates(candidates);
    return CC_REDISPLAY;
  }
  le_.el_deletestr(el_, static_cast<int>(typed));
  le_.el_insertstr(el_, word.c_str());
  return CC_REFRESH;
}

void LineEditor::bind(const char* key, const char* function) {
  le_.el_set(el_, EL_BIND, key, function, nullptr);
}

void LineEditor::bind_keys() {
  le_.el_set(el_, EL_EDITOR, "emacs");
  // The wide call keeps the names as given; the narrow one copies them and
  // never frees the copies.
  le_.el_wset(el_, EL_ADDFN, L"orvo-complete", L"complete a command or argument word", complete);
  bind("^I", "orvo-complete");
  bind("^R", "em-inc-search-prev");
  bind("^W", "ed-delete-prev-word");
  for (const char* home : {"\033[H", "\033OH", "\033[1~", "\033[7~"}) bind(home, "ed-move-to-beg");
  for (const char* end : {"\033[F", "\033OF", "\033[4~", "\033[8~"}) bind(end, "ed-move-to-end");
  bind("\033[3~", "ed-delete-next-char");
  for (const char* left : {"\033[1;5D", "\033[1;3D", "\033b"}) bind(left, "ed-prev-word");
  for (const char* right : {"\033[1;5C", "\033[1;3C", "\033f"}) bind(right, "em-next-word");
  bind("\033^?", "ed-delete-prev-word");
  bind("\033d", "em-delete-next-word");
  // The builder's own ~/.editrc has the last word.
  le_.el_source(el_, nullptr);
}

void LineEditor::tell_history_failure(const char* what, const char* reason) {
  if (history_failed_) return;
  history_failed_ = true;
  std::fprintf(stderr, "orvocli: cannot %s the history file %s: %s\n", what, history_path_.c_str(),
               reason);
}

// The history file opened with `flags`, never through a link planted at its
// name and never anything but a regular file; -1, the failure told, when
// that cannot be, and -1 untold when there is none to read.
int LineEditor::open_history(const char* what, int flags) {
  const int fd = open(history_path_.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat st;
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  if (fd >= 0) {
    close(fd);
    tell_history_failure(what, "not a regular file");
  } else if (errno == ELOOP) {
    tell_history_failure(what, "a symbolic link, which is not followed");
  } else if ((errno != ENOENT && errno != ENOTDIR) || (flags & O_CREAT)) {
    tell_history_failure(what, std::strerror(errno));
  }
  return -1;
}

void LineEditor::load_history() {
  history_path_ = lineedit::history_file();
  if (history_path_.empty()) {
    history_failed_ = true;
    std::fprintf(stderr, "orvocli: no history file: neither XDG_STATE_HOME nor HOME is set\n");
    return;
  }
  lineedit::make_directories(history_path_);
  const int fd = open_history("read", O_RDONLY);
  if (fd < 0) return;
  close(fd);
  HistEvent ev;
  if (le_.history(commands_, &ev, H_LOAD, history_path_.c_str()) < 0)
    tell_history_failure("read", std::strerror(errno));
}

void LineEditor::save_history() {
  if (history_path_.empty()) return;
  const int fd = open_history("write", O_WRONLY | O_CREAT);
  if (fd < 0) return;
  FILE* f = ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
  if (!f) {
    tell_history_failure("write", std::strerror(errno));
    close(fd);
    return;
  }
  HistEvent ev;
  errno = 0;
  const bool saved = le_.history(commands_, &ev, H_SAVE_FP, f) >= 0;
  const int err = errno;
  if (std::fclose(f) != 0 || !saved)
    tell_history_failure("write", std::strerror(saved ? errno : err));
}

History* LineEditor::new_history() {
  History* h = le_.history_init();
  HistEvent ev;
  le_.history(h, &ev, H_SETSIZE, lineedit::kHistorySize);
  le_.history(h, &ev, H_SETUNIQUE, 1);
  return h;
}

// This run's answers with `old` after them, so that Up brings a field's old
// value first; null when it is none that a line could hold.
History* LineEditor::answers_recalling(const std::string& old, size_t limit) {
  if (old.empty() || old.size() > limit || old.find_first_of("\n\r") != std::string::npos)
    return nullptr;
  History* h = new_history();
  HistEvent ev;
  for (int r = le_.history(answers_, &ev, H_LAST); r == 0; r = le_.history(answers_, &ev, H_PREV)) {
    const std::string answer = ev.str;
    le_.history(h, &ev, H_ENTER, answer.c_str());
  }
  le_.history(h, &ev, H_ENTER, old.c_str());
  return h;
}

LineEditor::LineEditor(const Libedit& le, EditLine* el, FILE* terminal)
    : le_(le), el_(el), terminal_(terminal), commands_(new_history()), answers_(new_history()) {
  le_.el_set(el_, EL_CLIENTDATA, this);
  le_.el_set(el_, EL_PROMPT, show_prompt);
  le_.el_set(el_, EL_GETCFN, read_char);
  le_.el_set(el_, EL_SIGNAL, 1);
  bind_keys();
  load_history();
}

LineEditor::~LineEditor() {
  le_.el_end(el_);
  le_.history_end(commands_);
  le_.history_end(answers_);
}

std::unique_ptr<LineEditor> LineEditor::start(FILE* terminal, FILE* errors) {
  // The terminal's character set, for typing beyond ASCII; numbers and
  // everything else keep the C locale's rules.
  std::setlocale(LC_CTYPE, "");
  if (!terminal) return nullptr;
  const Libedit* le = lineedit::open_libedit();
  if (!le) return nullptr;
  EditLine* el = le->el_init("orvocli", stdin, terminal, errors);
  if (!el) return nullptr;
  return std::unique_ptr<LineEditor>(new LineEditor(*le, el, terminal));
}

LineResult LineEditor::read(std::string prompt, std::string& line, size_t limit, bool command,
                            const std::string& recall) {
  prompt_ = std::move(prompt);
  History* recalling = command ? nullptr : answers_recalling(recall, limit);
  le_.el_set(el_, EL_HIST, le_.history, recalling ? recalling : command ? commands_ : answers_);
  int count = 0;
  const char* got = le_.el_gets(el_, &count);
  if (recalling) {
    le_.el_set(el_, EL_HIST, le_.history, answers_);
    le_.history_end(recalling);
  }
  if (!got) {
    if (take_interrupt()) return LineResult::kInterrupted;
    return LineResult::kEnd;
  }
  line.assign(got, static_cast<size_t>(count));
  if (!line.empty() && line.back() == '\n') line.pop_back();
  // A completed word leaves a blank behind: the history need not keep it.
  const std::string entry = line.substr(0, line.find_last_not_of(" \t") + 1);
  if (!entry.empty()) {
    HistEvent ev;
    le_.history(command ? commands_ : answers_, &ev, H_ENTER, entry.c_str());
    if (command) save_history();
  }
  if (line.size() > limit) line.resize(limit);
  return LineResult::kLine;
}
