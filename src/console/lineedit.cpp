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

namespace lineedit {
namespace {

// The library's functions the editor calls, found in the library opened
// when a session first reads from a terminal.
struct Libedit {
  decltype(&::el_init) el_init;
  decltype(&::el_end) el_end;
  decltype(&::el_gets) el_gets;
  decltype(&::el_set) el_set;
  decltype(&::el_wset) el_wset;
  decltype(&::el_source) el_source;
  decltype(&::el_line) el_line;
  decltype(&::el_insertstr) el_insertstr;
  decltype(&::el_deletestr) el_deletestr;
  decltype(&::history) history;
  decltype(&::history_init) history_init;
  decltype(&::history_end) history_end;
};

// Null when the library cannot be opened: the session then reads plain lines.
const Libedit* open_libedit() {
  return opened_library<Libedit>(ORVO_EDIT_LIBRARY, [](void* lib, Libedit& f) {
    return find_function(lib, "el_init", f.el_init) && find_function(lib, "el_end", f.el_end) &&
           find_function(lib, "el_gets", f.el_gets) && find_function(lib, "el_set", f.el_set) &&
           find_function(lib, "el_wset", f.el_wset) &&
           find_function(lib, "el_source", f.el_source) &&
           find_function(lib, "el_line", f.el_line) &&
           find_function(lib, "el_insertstr", f.el_insertstr) &&
           find_function(lib, "el_deletestr", f.el_deletestr) &&
           find_function(lib, "history", f.history) &&
           find_function(lib, "history_init", f.history_init) &&
           find_function(lib, "history_end", f.history_end);
  });
}

const Libedit* le = nullptr;  // once the editor is set up

constexpr int kHistorySize = 1000;

EditLine* el = nullptr;
FILE* terminal = nullptr;     // where the editor draws
History* commands = nullptr;  // kept in the history file
History* answers = nullptr;   // this run's editor answers, kept nowhere
std::string prompt;
std::string history_path;
bool history_failed = false;  // told once
Completer completer;

char* show_prompt(EditLine*) {
  return prompt.data();
}

// Reads a character for the editor; -1 ends the line read when an interrupt
// comes first.
int read_char(EditLine*, wchar_t* wc) {
  static std::mbstate_t state{};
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
void list_candidates(const std::vector<Candidate>& candidates) {
  std::fflush(terminal);
  std::putchar('\n');
  for (const Candidate& c : candidates)
    std::printf("%s  ", (c.shown.empty() ? c.word : c.shown).c_str());
  std::putchar('\n');
  std::fflush(stdout);
}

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

// Tab: completes the word before the cursor as far as the candidates agree,
// with a blank after a word that is complete; lists them when they agree no
// further than what is typed. Two records of one name word are two
// candidates: the word gets no blank, and the next Tab lists both.
unsigned char complete(EditLine* e, int) {
  if (!completer) return CC_ERROR;
  const LineInfo* li = le->el_line(e);
  std::string_view before(li->buffer, static_cast<size_t>(li->cursor - li->buffer));
  size_t start = before.size();
  std::vector<Candidate> candidates = completer(before, start);
  if (candidates.empty()) return CC_ERROR;
  const size_t typed = before.size() - start;
  std::string word =
      candidates.size() == 1 ? candidates.front().word + " " : common_start(candidates);
  if (word.size() <= typed) {
    list_candidates(candidates);
    return CC_REDISPLAY;
  }
  le->el_deletestr(e, static_cast<int>(typed));
  le->el_insertstr(e, word.c_str());
  return CC_REFRESH;
}

void bind(const char* key, const char* function) {
  le->el_set(el, EL_BIND, key, function, nullptr);
}

void bind_keys() {
  le->el_set(el, EL_EDITOR, "emacs");
  // The wide call keeps the names as given; the narrow one copies them and
  // never frees the copies.
  le->el_wset(el, EL_ADDFN, L"orvo-complete", L"complete a command or argument word", complete);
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
  le->el_source(el, nullptr);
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

void tell_history_failure(const char* what, const char* reason) {
  if (history_failed) return;
  history_failed = true;
  std::fprintf(stderr, "orvocli: cannot %s the history file %s: %s\n", what, history_path.c_str(),
               reason);
}

// The history file opened with `flags`, never through a link planted at its
// name and never anything but a regular file; -1, the failure told, when
// that cannot be, and -1 untold when there is none to read.
int open_history(const char* what, int flags) {
  const int fd = open(history_path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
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

void load_history() {
  history_path = history_file();
  if (history_path.empty()) {
    history_failed = true;
    std::fprintf(stderr, "orvocli: no history file: neither XDG_STATE_HOME nor HOME is set\n");
    return;
  }
  make_directories(history_path);
  const int fd = open_history("read", O_RDONLY);
  if (fd < 0) return;
  close(fd);
  HistEvent ev;
  if (le->history(commands, &ev, H_LOAD, history_path.c_str()) < 0)
    tell_history_failure("read", std::strerror(errno));
}

void save_history() {
  if (history_path.empty()) return;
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
  const bool saved = le->history(commands, &ev, H_SAVE_FP, f) >= 0;
  const int err = errno;
  if (std::fclose(f) != 0 || !saved)
    tell_history_failure("write", std::strerror(saved ? errno : err));
}

History* new_history() {
  History* h = le->history_init();
  HistEvent ev;
  le->history(h, &ev, H_SETSIZE, kHistorySize);
  le->history(h, &ev, H_SETUNIQUE, 1);
  return h;
}

// This run's answers with `old` after them, so that Up brings a field's old
// value first; null when it is none that a line could hold.
History* answers_recalling(const std::string& old, size_t limit) {
  if (old.empty() || old.size() > limit || old.find_first_of("\n\r") != std::string::npos)
    return nullptr;
  History* h = new_history();
  HistEvent ev;
  for (int r = le->history(answers, &ev, H_LAST); r == 0; r = le->history(answers, &ev, H_PREV)) {
    const std::string answer = ev.str;
    le->history(h, &ev, H_ENTER, answer.c_str());
  }
  le->history(h, &ev, H_ENTER, old.c_str());
  return h;
}

void finish() {
  le->el_end(el);
  le->history_end(commands);
  le->history_end(answers);
}

}  // namespace

bool start(FILE* draw_on, FILE* errors) {
  // The terminal's character set, for typing beyond ASCII; numbers and
  // everything else keep the C locale's rules.
  std::setlocale(LC_CTYPE, "");
  terminal = draw_on;
  if (!terminal) return false;
  le = open_libedit();
  if (!le) return false;
  el = le->el_init("orvocli", stdin, terminal, errors);
  if (!el) return false;
  commands = new_history();
  answers = new_history();
  le->el_set(el, EL_PROMPT, show_prompt);
  le->el_set(el, EL_GETCFN, read_char);
  le->el_set(el, EL_SIGNAL, 1);
  bind_keys();
  load_history();
  std::atexit(finish);
  return true;
}

LineResult read(std::string shown_prompt, std::string& line, size_t limit, bool command,
                const std::string& recall) {
  prompt = std::move(shown_prompt);
  History* recalling = command ? nullptr : answers_recalling(recall, limit);
  le->el_set(el, EL_HIST, le->history, recalling ? recalling : command ? commands : answers);
  int count = 0;
  const char* got = le->el_gets(el, &count);
  if (recalling) {
    le->el_set(el, EL_HIST, le->history, answers);
    le->history_end(recalling);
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
    le->history(command ? commands : answers, &ev, H_ENTER, entry.c_str());
    if (command) save_history();
  }
  if (line.size() > limit) line.resize(limit);
  return LineResult::kLine;
}

void set_completer(Completer c) {
  completer = std::move(c);
}

}  // namespace lineedit
