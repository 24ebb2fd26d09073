// The program's fatal endings, kept in one place so that every one of them
// reports the same way.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dutil.h"

void sys_error(const char* text) {
  int err = errno;
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", text, std::strerror(err));
  end_program();
}

void end_program() { std::exit(0); }

void malloc_failure() {
  std::fflush(stdout);
  std::fprintf(stderr, "malloc failure: %s\n", std::strerror(ENOMEM));
  std::abort();
}
