// A cookie stream: what the program prints through stdio comes here, and
// goes on to standard output's file descriptor, up to the last line end
// while a line is held.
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

FILE* original = nullptr;
std::optional<ShownControls> shown;
bool holding = false;
std::string held;
// A prompt is short: text without a line end beyond this is no prompt.
constexpr size_t kLongestPrompt = 4096;

bool write_all(const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(STDOUT_FILENO, p, n);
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

ssize_t write_out(void*, const char* buf, size_t n) {
  // Standard output may be pointed elsewhere for a while (check sends the
  // session's own messages to standard error so): only a terminal gets the
  // shown form.
  if (isatty(STDOUT_FILENO)) {
    shown->add({buf, n}, held);
  } else {
    shown->finish(held);
    held.append(buf, n);
  }
  // A carriage return starts the line afresh too: only what follows it is
  // on the line the prompt stands on.
  size_t end = held.size();
  if (holding) {
    const size_t cut = held.find_last_of("\n\r");
    if (cut != std::string::npos)
      end = cut + 1;
    else if (held.size() <= kLongestPrompt)
      end = 0;
  }
  const bool written = write_all(held.data(), end);
  held.erase(0, end);
  // A write error is the stream's: whoever prints learns that the terminal
  // is gone.
  return written ? static_cast<ssize_t>(n) : -1;
}

void write_rest() {
  std::fflush(stdout);
  shown->finish(held);
  write_all(held.data(), held.size());
  held.clear();
}

}  // namespace

void start() {
  if (original || !isatty(STDOUT_FILENO)) return;
  cookie_io_functions_t io{};
  io.write = write_out;
  FILE* out = fopencookie(nullptr, "w", io);
  if (!out) return;
  std::setvbuf(out, nullptr, _IOLBF, BUFSIZ);
  shown.emplace(locale_is_utf8());
  std::fflush(stdout);
  original = stdout;
  stdout = out;
  std::atexit(write_rest);
}

FILE* terminal() {
  return original;
}

void hold_last_line() {
  std::fflush(stdout);
  holding = true;
}

std::string take_held() {
  std::fflush(stdout);
  std::string prompt;
  prompt.swap(held);
  return prompt;
}

}  // namespace termout
