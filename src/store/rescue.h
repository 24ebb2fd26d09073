// Rescue files: what a refused or failed save would have written, kept so
// that nothing typed or simulated is lost.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "worldfile.h"

// Where a rescue file is named: on standard error at once, or, once standard
// output is lost (the console knows), among the names that whoever keeps the
// rescue files of the run (the console) gives tell_output_lost as the
// session ends.
class RescueNaming {
 public:
  static RescueNaming at_once() { return RescueNaming(nullptr); }
  static RescueNaming at_the_end(std::vector<std::string>& names) { return RescueNaming(&names); }

  // Names `path`, a rescue file just written, in `said` or among the names
  // kept for the end.
  void name(const std::string& path, Said& said) const;

 private:
  explicit RescueNaming(std::vector<std::string>* at_the_end) : at_the_end_(at_the_end) {}
  std::vector<std::string>* at_the_end_;  // null: at once
};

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
// the system's reason `error` (0: past telling), and names `rescue_files`,
// the files kept to be named at the end (or says that nothing was left
// unsaved).
void tell_output_lost(int error, const std::vector<std::string>& rescue_files);
