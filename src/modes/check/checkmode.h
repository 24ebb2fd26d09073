// Layer modes/check: the check mode, reading the world's files as the session does
//
// The check mode: orvocli check [--strict] [--json] reports what would break
// the game in the world of the current directory.
#pragma once

#include <string>
#include <vector>

struct SessionReaders;

// 0 without errors, 1 with errors, 2 when the world cannot be read. The
// configuration and help files are read with the session's `readers`.
int check_command(const std::vector<std::string>& args, const SessionReaders& readers);
