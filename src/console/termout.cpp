// Cookie streams: what the program prints through stdio comes here, and
// goes on to the file descriptor of standard output or error, up to the last
// line end while a line is held.
#include "termout.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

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

}  // namespace

ssize_t TerminalOutput::write_shown(void* cookie, const char* buf, size_t n) {
  Stream& s = *static_cast<Stream*>(cookie);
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

TerminalOutput::TerminalOutput() : out_(STDOUT_FILENO), err_(STDERR_FILENO) {
  utf8_ = locale_is_utf8();
  stdout = replace(out_, stdout, _IOLBF);
  stderr = replace(err_, stderr, _IONBF);
}

TerminalOutput::~TerminalOutput() {
  write_rest(out_);
  write_rest(err_);
  if (out_.original) stdout = out_.original;
  if (err_.original) stderr = err_.original;
}

// The stream that replaces `original` when its file descriptor is a
// terminal; `original` itself otherwise.
FILE* TerminalOutput::replace(Stream& s, FILE* original, int buffering) {
  if (!isatty(s.fd)) return original;
  cookie_io_functions_t io{};
  io.write = write_shown;
  FILE* shown = fopencookie(&s, "w", io);
  if (!shown) return original;
  std::setvbuf(shown, nullptr, buffering, buffering == _IONBF ? 0 : BUFSIZ);
  s.controls.emplace(utf8_);
  std::fflush(original);
  s.original = original;
  s.shown = shown;
  return shown;
}

// Closes the stream that stood in for `s`, after writing what it still
// holds: a program that ends while a command's output is kept still shows it.
void TerminalOutput::write_rest(Stream& s) {
  if (!s.original) return;
  std::fflush(s.shown);
  s.controls->add(s.captured, s.held);
  s.controls->finish(s.held);
  write_all(s.fd, s.held.data(), s.held.size());
  s.held.clear();
  std::fclose(s.shown);
}

FILE* TerminalOutput::unshown_stderr() const {
  return err_.original ? err_.original : stderr;
}

void TerminalOutput::hold_last_line() {
  std::fflush(stdout);
  out_.holding = true;
}

void TerminalOutput::capture() {
  if (!out_.original) return;
  std::fflush(stdout);
  out_.capturing = true;
}

std::string TerminalOutput::take_captured() {
  std::fflush(stdout);
  out_.capturing = false;
  std::string text;
  text.swap(out_.captured);
  return text;
}

std::string TerminalOutput::shown(std::string_view text) const {
  ShownControls controls(utf8_);
  std::string s;
  controls.add(text, s);
  controls.finish(s);
  return s;
}

std::string TerminalOutput::take_held() {
  std::fflush(stdout);
  std::string prompt;
  prompt.swap(out_.held);
  return prompt;
}
