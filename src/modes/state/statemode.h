// Layer modes/state: the state mode, the world after the game's resets as text to compare
//
// The state mode: orvocli state [--resets N] [--against DIR] [ROOM...]
// prints every room of the world in the current directory as the game holds
// it after its boot-time reset, or after later ones.
#pragma once

#include <string>
#include <vector>

struct SessionReaders;

// Returns the program's exit status: 0, or with --against 1 when rooms
// differ; 2 on an error. The configuration file is read with the session's
// `readers`.
int state_command(const std::vector<std::string>& args, const SessionReaders& readers);
