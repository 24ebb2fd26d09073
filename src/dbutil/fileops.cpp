// The failure switch of the fault-injection test build: the environment
// variable ORVO_FAIL_AT=n makes the n-th store file operation of the run fail.
// Each failure is told on the error stream, so that the test knows it happened.
#ifdef ORVO_FAULT_INJECTION
#include "fileops.h"

#include <cerrno>
#include <cstdlib>

bool fileops::fails(const char* what) {
  static const long fail_at = [] {
    const char* v = std::getenv("ORVO_FAIL_AT");
    return v ? std::atol(v) : 0L;
  }();
  static long count = 0;
  if (++count != fail_at) return false;
  std::fprintf(stderr, "orvocli: injected failure of %s, operation %ld\n", what, count);
  errno = EIO;
  return true;
}
#endif
