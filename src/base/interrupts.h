// Interrupts of an interactive session: Ctrl-C abandons what is being typed;
// a second Ctrl-C within a second, SIGTERM or SIGHUP end the session as quit
// does. The handlers only note what came; the readers and the command loop
// act on it.
#pragma once

#include <signal.h>

// Catches SIGINT, SIGTERM and SIGHUP while it lives and puts back the
// handling there was before. Without one every signal keeps its default.
class InterruptHandlers {
 public:
  InterruptHandlers();
  ~InterruptHandlers();
  InterruptHandlers(const InterruptHandlers&) = delete;
  InterruptHandlers& operator=(const InterruptHandlers&) = delete;

 private:
  struct sigaction previous_[3];  // of SIGINT, SIGTERM and SIGHUP
};

// True once when an interrupt (of any of the three signals) came since the
// last call.
bool take_interrupt();
// True once the session is to end: a second SIGINT within a second, SIGTERM
// or SIGHUP.
bool end_requested();
// The signal that asked for the end, 0 while none did.
int end_signal();

// Waits until `fd` has input (or its end) to read. False, at once, when an
// interrupt came before or while waiting; with no handlers installed it
// returns true at once and the read blocks as usual.
bool wait_for_input(int fd);

// Holds the three signals back while it lives, so that what runs in its
// scope (a save) is finished before a signal is acted on.
class SignalsDeferred {
 public:
  SignalsDeferred();
  ~SignalsDeferred();
  SignalsDeferred(const SignalsDeferred&) = delete;
  SignalsDeferred& operator=(const SignalsDeferred&) = delete;

 private:
  sigset_t saved_;  // the signal mask before
};
