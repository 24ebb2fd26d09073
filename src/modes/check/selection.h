// What `orvocli check ZONE...` shows: the findings on the named zones'
// records and on the rooms their ranges hold, those about a file as a whole,
// and those of the files that are no world file; no other record's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "findings.h"

class ZoneSelection {
 public:
  // The zones numbered `zones`, with their rooms by the game's ranges.
  ZoneSelection(const CheckContext& c, const std::vector<int16_t>& zones);

  // The first of the numbers asked for that names no zone; -1 when each names one.
  int missing() const { return missing_; }
  bool shows(const Finding& f) const;

 private:
  // The records of one world file by the line their # line stands on, and
  // whether each is one of those chosen.
  struct FileRecords {
    std::string path;
    std::vector<int> first_line;
    std::vector<bool> chosen;
    int end_line = 0;  // the end marker's
  };
  FileRecords files_[kKinds];
  int missing_ = -1;
};
