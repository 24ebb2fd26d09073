// The command line: options, then an optional mode word and its arguments.
#pragma once

#include <string>
#include <vector>

// Runs what the words after the program name ask for and returns the exit
// status: 0 for a session, --help or --version, 2 for a usage error or a
// directory that cannot be entered, else the mode's own status.
int run_command_line(const std::vector<std::string>& args);
