// Rescue files: what a refused or failed save would have written, kept so
// that nothing typed or simulated is lost.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "worldfile.h"

// Writes `record` to a new file <world>.rescue-XXXXXX beside
// the world file, or beside the scratch file when the world file's directory
// cannot be written, and names it on standard error. Returns the path
// written; empty when neither could be, and then the record goes to standard
// error itself. Once standard output is lost the file is named by
// tell_output_lost instead.
std::string write_rescue(const WorldFile& wf, std::string_view record);
// The same, adding to `said` what write_rescue tells.
std::string keep_in_rescue_file(const WorldFile& wf, std::string_view record, Said& said);
// Says, in one line on standard error, that standard output was lost and
// names the rescue files made since (or that nothing was left unsaved).
void tell_output_lost();

// Whether standard output is lost, and the system's reason for it, as the
// console (a layer above) tells: it installs them while it lives (empty:
// standard output is never lost).
struct OutputWatch {
  std::function<bool()> lost;
  std::function<int()> error;
};
void watch_output_for_rescue(const OutputWatch& watch);
