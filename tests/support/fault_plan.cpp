// The fault plan of orvocli_faults, the tool linked with this file: the
// environment variable ORVO_FAIL_AT=n makes the n-th store file operation of
// the run fail, ORVO_SIGNAL_AT=n sends the tool SIGTERM just before the
// n-th one (a signal in the middle of a save), and ORVO_KILL_AT=n kills it
// there with SIGKILL. Each is told on the error stream, so that the test
// knows it happened. The tool itself never contains
// this plan, so that these variables cannot change what it does.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "fileops.h"

namespace {

long number_from(const char* variable) {
  const char* v = std::getenv(variable);
  return v ? std::atol(v) : 0L;
}

bool fail_as_told(const char* what) {
  static const long fail_at = number_from("ORVO_FAIL_AT");
  static const long signal_at = number_from("ORVO_SIGNAL_AT");
  static const long kill_at = number_from("ORVO_KILL_AT");
  static long count = 0;
  ++count;
  if (count == kill_at) {
    std::fprintf(stderr, "orvocli: injected SIGKILL before %s, operation %ld\n", what, count);
    std::raise(SIGKILL);
  }
  if (count == signal_at) {
    std::fprintf(stderr, "orvocli: injected SIGTERM before %s, operation %ld\n", what, count);
    std::raise(SIGTERM);
  }
  if (count != fail_at) return false;
  std::fprintf(stderr, "orvocli: injected failure of %s, operation %ld\n", what, count);
  errno = EIO;
  return true;
}

}  // namespace

// Stands in place of the tool's empty plan, from the first file operation on.
extern const fileops::FaultPlan fileops::fault_plan = fail_as_told;
