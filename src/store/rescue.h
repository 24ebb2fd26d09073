// Rescue files: what a refused or failed save would have written, kept so
// that nothing typed or simulated is lost.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "worldfile.h"

// Where a rescue file is named: on standard error at once, or, once standard
// output is lost (the console knows), in the line tell_output_lost says as
// the session ends.
enum class RescueNaming { kAtOnce, kAtTheEnd };

// Writes `record` to a new file <world>.rescue-XXXXXX beside
// the world file, or beside the scratch file when the world file's directory
// cannot be written, and names it as `naming` says. Returns the path
// written; empty when neither could be, and then the record goes to standard
// error itself.
std::string write_rescue(const WorldFile& wf, std::string_view record, RescueNaming naming);
// The same, adding to `said` what write_rescue tells.
std::string keep_in_rescue_file(const WorldFile& wf, std::string_view record, RescueNaming naming,
                                Said& said);
// Says, in one line on standard error, that standard output was lost, for
// the system's reason `error` (0: past telling), and names the rescue files
// named at the end (or says that nothing was left unsaved).
void tell_output_lost(int error);
