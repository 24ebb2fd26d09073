// The program's fatal endings, kept in one place so that every one of them
// reports the same way. They are the only ways the program ends early; a
// fuzzing build turns them into an exception so that its harness can go on.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dutil.h"
#include "program.h"

namespace {

int throwing_scopes = 0;  // FatalEndingsThrow objects alive

[[noreturn]] void leave(bool aborted) {
#ifdef ORVO_FATAL_THROWS
  throw ProgramEnded{aborted};
#else
  if (throwing_scopes > 0) throw ProgramEnded{aborted};
  if (aborted) std::abort();
  std::exit(0);
#endif
}

}  // namespace

FatalEndingsThrow::FatalEndingsThrow() { ++throwing_scopes; }
FatalEndingsThrow::~FatalEndingsThrow() { --throwing_scopes; }

void sys_error(const char* text) {
  int err = errno;
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", text, std::strerror(err));
  end_program();
}

void end_program() {
  leave(false);
}

void malloc_failure() {
  std::fflush(stdout);
  std::fprintf(stderr, "malloc failure: %s\n", std::strerror(ENOMEM));
  leave(true);
}
