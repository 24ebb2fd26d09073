// Whether a record can be read whole: its texts, numbers and parts taken as
// the readers take them, with the line of every number, so that a finding
// about a value can name the line it stands on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "findings.h"
#include "layout.h"

struct RecordShape {
  bool whole = false;             // the reader takes it without running past its end
  std::vector<int> number_lines;  // the line of each number, in file order
  std::array<int, 6> exit_line{};  // rooms: the line of each exit's D part
};

// Zone reset command lines, as the zone reader takes them.
struct ResetLine {
  char letter;
  int value[4];  // if-flag, then the command's arguments
  int count;     // how many numbers the line holds
  int line;
};

struct ZoneShape {
  RecordShape record;
  std::vector<ResetLine> commands;
};

RecordShape item_shape(const WorldText& t, const RecordSpan& r, bool affbitvec, Findings& out);
RecordShape mobile_shape(const WorldText& t, const RecordSpan& r, Findings& out);
RecordShape room_shape(const WorldText& t, const RecordSpan& r, Findings& out);
ZoneShape zone_shape(const WorldText& t, const RecordSpan& r, Findings& out);
