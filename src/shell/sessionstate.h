// The state of a running session: made as the session starts and passed to
// every command, which hands on to what it calls the parts they need.
#pragma once

#include <string>

struct SessionState {
  std::string last_command;  // what `!` repeats
  bool quit = false;         // the builder confirmed the end
};
