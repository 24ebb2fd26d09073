// Unit tests for the handlers that catch a session's interrupts.
#include "interrupts.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace interrupts_test {

namespace {

// A null new action makes sigaction only report the current handling, so looking changes nothing.
void (*handler_of(int sig))(int) {
  struct sigaction now {};
  sigaction(sig, nullptr, &now);
  return now.sa_handler;
}

TEST(InterruptHandlers, EachPutsBackTheHandlingItFound) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    // `before` keeps the handling the test process came with, which the loop puts back before it
    // turns to the next signal.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(sig, &ignore, &before);
    {
      InterruptHandlers outer;
      void (*caught)(int) = handler_of(sig);
      EXPECT_NE(caught, SIG_IGN) << sig;
      { InterruptHandlers inner; }
      // The inner object was built over the outer one's handlers, so its end must bring those back
      // and not SIG_IGN.
      EXPECT_EQ(handler_of(sig), caught) << sig;
    }
    EXPECT_EQ(handler_of(sig), SIG_IGN) << sig;
    sigaction(sig, &before, nullptr);
  }
}

}  // namespace

}  // namespace interrupts_test
