// The program's fatal endings, kept in one place so that every one of them
// reports the same way.
#include "fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

void ProgramEnded::tell() {
  if (told_ || text_.empty()) return;
  told_ = true;
  std::fflush(stdout);
  if (!reading_.file.empty())
    std::fprintf(stderr, "%s: %s: %s\n", text_.c_str(), reading_.file.c_str(), cause_.c_str());
  else
    std::fprintf(stderr, "%s: %s\n", text_.c_str(), cause_.c_str());
}

void sys_error(const char* text) {
  int err = errno;
  throw ProgramEnded(0, text, err != 0 ? std::strerror(err) : "unexpected end of file");
}

void end_program() {
  throw ProgramEnded(0);
}

void end_program_refused() {
  throw ProgramEnded(1);
}
