// Lines the tool adds to a session, on standard error.
#include "tell.h"

#include <cstdio>
#include <cstring>

std::string cause_of(const std::string& file, int err) {
  // A read that found the end of the file early leaves no error number.
  return file + ": " + (err != 0 ? std::strerror(err) : "the file ended early");
}

void tell_cause(const std::string& file, int err) {
  tell(cause_of(file, err));
}

void tell(const std::string& line) {
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s\n", line.c_str());
}
