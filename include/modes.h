// The command-line modes beside the interactive session. Each works on the
// world in the current directory and returns the program's exit status.
#pragma once

#include <string>
#include <vector>

// orvocli check [--strict] [--json]: reports what would break the game.
// 0 without errors, 1 with errors, 2 when the world cannot be read.
int check_command(const std::vector<std::string>& args);

// orvocli map [-o FILE] [-T svg|png|pdf] [--resets] [ZONE...]: draws zones.
int map_command(const std::vector<std::string>& args);
