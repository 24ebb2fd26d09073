// Layer modes/map: the map mode, drawing zones as the model and the check see them
//
// The map mode: orvocli map [-o FILE] [-T svg|png|pdf] [--resets] [ZONE...]
// draws zones of the world in the current directory.
#pragma once

#include <string>
#include <vector>

struct SessionReaders;

// Returns the program's exit status. The configuration file is read with the
// session's `readers`.
int map_command(const std::vector<std::string>& args, const SessionReaders& readers);
