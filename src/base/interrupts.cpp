// The signal handlers note what came in flags that the main line of the
// program reads; nothing else happens inside a handler.
#include "interrupts.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr long kDoubleInterruptNs = 1000000000L;

// A handler is given nothing but the signal, so what it notes stands here.
volatile sig_atomic_t installed = 0;
volatile sig_atomic_t interrupted = 0;
volatile sig_atomic_t ending_signal = 0;
// When the last SIGINT came, which the next one is timed against. Only the
// SIGINT handler touches these once the handlers are in place, and it never
// runs twice at once.
timespec last_sigint{};
bool had_sigint = false;

void on_signal(int sig) {
  if (sig == SIGINT) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long since =
        (now.tv_sec - last_sigint.tv_sec) * 1000000000LL + (now.tv_nsec - last_sigint.tv_nsec);
    if (had_sigint && since < kDoubleInterruptNs && !ending_signal) ending_signal = SIGINT;
    last_sigint = now;
    had_sigint = true;
  } else if (!ending_signal) {
    ending_signal = sig;
  }
  interrupted = 1;
}

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

InterruptHandlers::InterruptHandlers() {
  interrupted = 0;
  ending_signal = 0;
  had_sigint = false;
  struct sigaction act {};
  act.sa_handler = on_signal;
  act.sa_mask = handled_set();
  // Output and file operations go on after a handler ran; only the wait for
  // input is cut short (poll is never restarted).
  act.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &act, &previous_[i]);
  installed = 1;
}

InterruptHandlers::~InterruptHandlers() {
  installed = 0;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool take_interrupt() {
  if (!interrupted) return false;
  interrupted = 0;
  return true;
}

bool end_requested() {
  return ending_signal != 0;
}

int end_signal() {
  return ending_signal;
}

bool wait_for_input(int fd) {
  if (!installed) return true;
  // The signals stay blocked from the look at the flag until ppoll waits,
  // so one that comes in between cannot be missed.
  sigset_t handled = handled_set(), before;
  sigprocmask(SIG_BLOCK, &handled, &before);
  sigset_t while_waiting = before;
  for (int sig : kSignals) sigdelset(&while_waiting, sig);
  pollfd p{fd, POLLIN, 0};
  bool ready = false;
  while (!interrupted) {
    if (ppoll(&p, 1, nullptr, &while_waiting) >= 0) {
      ready = true;
      break;
    }
    if (errno != EINTR) {
      ready = true;  // the read itself will meet the error
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return ready && !interrupted;
}

SignalsDeferred::SignalsDeferred() {
  sigset_t handled = handled_set();
  sigprocmask(SIG_BLOCK, &handled, &saved_);
}

SignalsDeferred::~SignalsDeferred() {
  sigprocmask(SIG_SETMASK, &saved_, nullptr);
}
