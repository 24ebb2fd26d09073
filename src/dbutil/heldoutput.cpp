// A cookie stream: what the program prints through stdio comes here, and
// goes on to standard output's file descriptor up to the last line end.
#include "heldoutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace heldoutput {
namespace {

std::string held;
// A prompt is short: text without a line end beyond this is no prompt.
constexpr size_t kLongestPrompt = 4096;

void write_all(const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(STDOUT_FILENO, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;  // the terminal is gone: nothing to show it on
    p += w;
    n -= static_cast<size_t>(w);
  }
}

ssize_t write_held(void*, const char* buf, size_t n) {
  held.append(buf, n);
  // A carriage return starts the line afresh too: only what follows it is
  // on the line the prompt stands on.
  size_t cut = held.find_last_of("\n\r");
  if (cut == std::string::npos && held.size() > kLongestPrompt) cut = held.size() - 1;
  if (cut != std::string::npos) {
    write_all(held.data(), cut + 1);
    held.erase(0, cut + 1);
  }
  return static_cast<ssize_t>(n);
}

void write_rest() {
  std::fflush(stdout);
  write_all(held.data(), held.size());
  held.clear();
}

}  // namespace

FILE* start() {
  cookie_io_functions_t io{};
  io.write = write_held;
  FILE* out = fopencookie(nullptr, "w", io);
  if (!out) return nullptr;
  std::setvbuf(out, nullptr, _IOLBF, BUFSIZ);
  std::fflush(stdout);
  FILE* terminal = stdout;
  stdout = out;
  std::atexit(write_rest);
  return terminal;
}

std::string take() {
  std::fflush(stdout);
  std::string prompt;
  prompt.swap(held);
  return prompt;
}

}  // namespace heldoutput
