// Cookie streams: what the program prints through stdio comes here, and
// goes on to the file descriptor of standard output or error, up to the last
// line end while a line is held.
#include "termout.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "shown_controls.h"

namespace termout {
namespace {

// One of the two streams, while it is replaced.
struct Shown {
  explicit Shown(int descriptor) : fd(descriptor) {}
  int fd;
  FILE* original = nullptr;
  std::optional<ShownControls> controls;
  bool holding = false;
  std::string held;
  bool capturing = false;
  std::string captured;  // as printed, while capturing
};

Shown out(STDOUT_FILENO);
Shown err(STDERR_FILENO);
bool terminal_utf8 = false;
// A prompt is short: text without a line end beyond this is no prompt.
constexpr size_t kLongestPrompt = 4096;

bool write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// The terminal's encoding is the one the environment's locale names; the
// program's own locale stays as it is.
bool locale_is_utf8() {
  locale_t env = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (!env) return false;
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, env), "UTF-8") == 0;
  freelocale(env);
  return utf8;
}

ssize_t write_shown(void* cookie, const char* buf, size_t n) {
  Shown& s = *static_cast<Shown*>(cookie);
  if (s.capturing) {
    s.captured.append(buf, n);
    return static_cast<ssize_t>(n);
  }
  // Standard output may be pointed elsewhere for a while (check sends the
  // session's own messages to standard error so): only a terminal gets the
  // shown form.
  if (isatty(s.fd)) {
    s.controls->add({buf, n}, s.held);
  } else {
    s.controls->finish(s.held);
    s.held.append(buf, n);
  }
  // A carriage return starts the line afresh too: only what follows it is
  // on the line the prompt stands on.
  size_t end = s.held.size();
  if (s.holding) {
    const size_t cut = s.held.find_last_of("\n\r");
    if (cut != std::string::npos)
      end = cut + 1;
    else if (s.held.size() <= kLongestPrompt)
      end = 0;
  }
  const bool written = write_all(s.fd, s.held.data(), end);
  s.held.erase(0, end);
  // A write error is the stream's: whoever prints learns that the terminal
  // is gone.
  return written ? static_cast<ssize_t>(n) : -1;
}

void write_rest() {
  for (Shown* s : {&out, &err}) {
    if (!s->original) continue;
    std::fflush(s == &out ? stdout : stderr);
    // A program that ends while a command's output is kept still shows it.
    s->controls->add(s->captured, s->held);
    s->controls->finish(s->held);
    write_all(s->fd, s->held.data(), s->held.size());
    s->held.clear();
  }
}

// The stream that replaces `original` when its file descriptor is a
// terminal; `original` itself otherwise.
FILE* replace(Shown& s, FILE* original, int buffering, bool utf8) {
  if (!isatty(s.fd)) return original;
  cookie_io_functions_t io{};
  io.write = write_shown;
  FILE* shown = fopencookie(&s, "w", io);
  if (!shown) return original;
  std::setvbuf(shown, nullptr, buffering, buffering == _IONBF ? 0 : BUFSIZ);
  s.controls.emplace(utf8);
  std::fflush(original);
  s.original = original;
  return shown;
}

}  // namespace

void start() {
  if (out.original || err.original) return;
  terminal_utf8 = locale_is_utf8();
  stdout = replace(out, stdout, _IOLBF, terminal_utf8);
  stderr = replace(err, stderr, _IONBF, terminal_utf8);
  if (out.original || err.original) std::atexit(write_rest);
}

FILE* terminal() {
  return out.original;
}

FILE* unshown_stderr() {
  return err.original ? err.original : stderr;
}

void hold_last_line() {
  std::fflush(stdout);
  out.holding = true;
}

void capture() {
  if (!out.original) return;
  std::fflush(stdout);
  out.capturing = true;
}

std::string take_captured() {
  std::fflush(stdout);
  out.capturing = false;
  std::string text;
  text.swap(out.captured);
  return text;
}

std::string shown(std::string_view text) {
  ShownControls controls(terminal_utf8);
  std::string s;
  controls.add(text, s);
  controls.finish(s);
  return s;
}

bool utf8_terminal() {
  return terminal_utf8;
}

std::string take_held() {
  std::fflush(stdout);
  std::string prompt;
  prompt.swap(out.held);
  return prompt;
}

}  // namespace termout
