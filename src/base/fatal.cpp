// The program's fatal endings, kept in one place so that every one of them
// reports the same way. They are the only ways the program ends early; a
// fuzzing build turns them into an exception so that its harness can go on.
#include "fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

const char* file_being_read = nullptr;
FILE* stream_being_read = nullptr;
ReadingEnded reading_ended;
int throwing_scopes = 0;  // FatalEndingsThrow objects alive

// The program goes on past the ending: what was being read is read no more.
[[noreturn]] void throw_ending(bool aborted, int status) {
  reading_ended = {};
  if (file_being_read)
    reading_ended = {file_being_read, stream_being_read ? std::ftell(stream_being_read) : -1};
  file_being_read = nullptr;
  stream_being_read = nullptr;
  throw ProgramEnded{aborted, status};
}

[[noreturn]] void leave(bool aborted, int status = 0) {
#ifdef ORVO_FATAL_THROWS
  throw_ending(aborted, status);
#else
  if (throwing_scopes > 0) throw_ending(aborted, status);
  if (aborted) std::abort();
  std::exit(status);
#endif
}

}  // namespace

FatalEndingsThrow::FatalEndingsThrow() {
  ++throwing_scopes;
}
FatalEndingsThrow::~FatalEndingsThrow() {
  --throwing_scopes;
}

void sys_error(const char* text) {
  int err = errno;
  const char* cause = err != 0 ? std::strerror(err) : "unexpected end of file";
  std::fflush(stdout);
  if (file_being_read)
    std::fprintf(stderr, "%s: %s: %s\n", text, file_being_read, cause);
  else
    std::fprintf(stderr, "%s: %s\n", text, cause);
  end_program();
}

void set_file_being_read(const char* name, FILE* stream) {
  file_being_read = name;
  stream_being_read = name ? stream : nullptr;
}

ReadingEnded take_reading_ended() {
  return std::exchange(reading_ended, {});
}

void end_program() {
  leave(false);
}

void end_program_refused() {
  leave(false, 1);
}

void malloc_failure() {
  std::fflush(stdout);
  std::fprintf(stderr, "malloc failure: %s\n", std::strerror(ENOMEM));
  leave(true);
}
