/*
 * Sets SIGINT and SIGQUIT aside for an object's lifetime, and clears inherited signal state in a
 * child.
 */
#include "childkeys.h"

#include <initializer_list>

ChildOwnsTheKeys::ChildOwnsTheKeys() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &int_);
  sigaction(SIGQUIT, &ignore, &quit_);
}

ChildOwnsTheKeys::~ChildOwnsTheKeys() {
  sigaction(SIGINT, &int_, nullptr);
  sigaction(SIGQUIT, &quit_, nullptr);
}

void give_child_default_signals() {
  // SIGPIPE is among them because Console::start ignores it for the session.
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE}) std::signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}
