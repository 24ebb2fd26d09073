// What the tool adds to a session goes to standard error, a line at a time:
// causes, warnings, the names of rescue files.
#pragma once

#include <string>

// Writes `line` to standard error after whatever standard output holds.
void tell(const std::string& line);
// Why an operation on `file` failed, from the error number `err`.
std::string cause_of(const std::string& file, int err);
// Tells which file an operation failed on and why.
void tell_cause(const std::string& file, int err);
