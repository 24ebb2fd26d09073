// A program the tool runs on the builder's terminal (an editor, a pager).
#pragma once

#include <csignal>

// While it lives, Ctrl-C and Ctrl-\ are the program's: they reach the
// terminal's whole process group, and must not count as the session's own.
class ChildOwnsTheKeys {
 public:
  ChildOwnsTheKeys();
  ~ChildOwnsTheKeys();
  ChildOwnsTheKeys(const ChildOwnsTheKeys&) = delete;
  ChildOwnsTheKeys& operator=(const ChildOwnsTheKeys&) = delete;

 private:
  struct sigaction int_ {};
  struct sigaction quit_ {};
};

// In the child just forked, before its exec: ignored signals stay ignored
// across exec, and a held-back one stays held, so the program gets the
// defaults back.
void give_child_default_signals();
