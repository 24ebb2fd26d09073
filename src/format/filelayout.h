// Where the records of a world file begin and end, found from its lines as
// the index finds them, with what is wrong with the file as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "findings.h"
#include "worldtext.h"

struct RecordSpan {
  int16_t virt;  // the number as the session takes it
  size_t begin;  // the # line
  size_t end;    // where the next record (or the end marker) begins
};

struct FileLayout {
  std::vector<RecordSpan> records;  // in file order, without the end marker
  size_t end = 0;                   // where the end marker, or the $ line, begins
};

// Finds the records: a # line that does not hold a number alone is a line of
// a text and belongs to the record before it. Reports the end marker and $
// line, #/$ lines inside texts, numbers too wide, order and duplicates.
FileLayout scan_layout(const WorldText& t, Kind kind, Findings& out);

// Reports a file whose last ~ has no line end: the string reader never sees it.
void check_last_line_end(const WorldText& t, Findings& out);
