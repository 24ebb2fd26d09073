// Rescue files: what a refused or failed save would have written, kept so
// that nothing typed or simulated is lost.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "store.h"

// Writes `record` to a new file <world>.rescue-XXXXXX beside
// the world file, or beside the scratch file when the world file's directory
// cannot be written, and names it on standard error. Returns the path
// written; empty when neither could be, and then the record goes to standard
// error itself.
std::string write_rescue(const WorldFile& wf, std::string_view record);
