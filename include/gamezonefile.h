// The zone file as the simulator's view reads it: a zone at a time, as the
// game reads it, the active zone's record as a save would write it; and what
// each zone's lines can reach, read on several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamereset.h"

// The zone file's records in file order, read a block at a time from the
// file the index was made from.
class ZoneRecords {
 public:
  // Records `first` to before `end`.
  ZoneRecords(size_t first, size_t end);

  // The next record; false after the last. `line` is that of its # line,
  // counted where the reading began at the first record.
  bool next(std::string& record, int& line);
  // The file was replaced by one whose records read the same: what was read
  // ahead of it is dropped.
  void file_replaced() { length_ = 0; }

 private:
  bool append(long from, long to, std::string& out);
  long read_block(long from);

  std::vector<char> block_;
  long base_ = 0, length_ = 0;
  size_t at_, end_;
  int line_ = 1;
};

// The zones of the zone file in order, the first record of zone
// `active_zone` replaced by `active_record` when that is not empty.
class GameZoneFile {
 public:
  GameZoneFile(int16_t active_zone, std::string active_record);

  // The next zone; false after the last.
  bool next(GameZone& zone);
  void file_replaced() { records_.file_replaced(); }

 private:
  ZoneRecords records_;
  int16_t active_zone_;
  std::string active_record_;
  std::string record_;
  int shift_ = 0;  // lines the active record added before the zone read
};

// What a zone's lines can reach of the rooms `from` to `to`.
struct GameZoneReach {
  int16_t vnum = 0, top = 0;
  bool names_room = false;          // an M, O or D line names one of the rooms
  std::vector<int16_t> containers;  // those its P lines put into
};

// Every zone's reach, in file order, read as `GameZoneFile` reads them.
std::vector<GameZoneReach> game_zone_reach(int16_t active_zone, const std::string& active_record,
                                           int16_t from, int16_t to);
