// Whether a record can be read whole: its texts, numbers and parts taken as
// the readers take them, with the line of every number, so that a finding
// about a value can name the line it stands on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "filelayout.h"
#include "findings.h"
#include "resetcommands.h"

struct RecordShape {
  bool whole = false;              // the reader takes it without running past its end
  std::vector<long long> numbers;  // every number the reader takes, in file order
  std::vector<size_t> number_at;   // where each stands in the file
  // Items: how many apply slots are filled, and whether affect bits follow.
  int applies = 0;
  bool affect_bits = false;
  // Mobiles: the letter that tells the record's form.
  char form = 0;
  // Rooms: for each direction, where in `numbers` its exit's door flags
  // stand (-1: no exit), and where its D part stands.
  std::array<int, 6> exit_number{-1, -1, -1, -1, -1, -1};
  std::array<size_t, 6> exit_at{};

  // Empties it for the next record, keeping the room its lists took.
  void clear() {
    numbers.clear();
    number_at.clear();
    *this = RecordShape{false, std::move(numbers), std::move(number_at)};
  }
};

// Zone reset command lines, as the zone reader takes them.
struct ResetLine {
  char letter;
  int value[kResetNumbers];  // if-flag, then the command's arguments
  int count;                 // how many numbers the line holds
  size_t at;                 // where the line begins
  size_t end;                // where its line end (or the record's end) stands
};

struct ZoneShape {
  RecordShape record;
  std::vector<ResetLine> commands;
};

// Each takes record `r` apart into `shape` (which it empties first, so that
// one shape serves a whole file) and reports what breaks it.
void item_shape(const WorldText& t, const RecordSpan& r, bool affbitvec, Findings& out,
                RecordShape& shape);
void mobile_shape(const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& shape);
void room_shape(const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& shape);
void zone_shape(const WorldText& t, const RecordSpan& r, Findings& out, ZoneShape& shape);
