// The zone file as the simulator's view reads it: a zone at a time, as the
// game reads it, the active zone's record as a save would write it; and what
// each zone's lines can reach, read once for the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gamereset.h"
#include "index.h"
#include "store.h"

// Where a zone file's records are read from: its descriptor (or, for a file
// held in memory, its stream) and the index made from it.
struct ZoneSource {
  int fd = -1;
  FILE* f = nullptr;
  // The session's world file, whose stream a save replaces: read through
  // the one it has at each read.
  const WorldFile* file = nullptr;
  const std::vector<index_data>* index = nullptr;
  size_t records = 0;  // before the end marker

  FILE* stream() const { return file ? file->f : f; }
  // -1 for a file held in memory, read through its stream.
  int descriptor() const { return file ? (file->f ? fileno(file->f) : -1) : fd; }
};
// The session's zone file `wf`.
ZoneSource session_zone_source(const WorldFile& wf);

// The zone file's records in file order, read a block at a time from the
// file the index was made from.
class ZoneRecords {
 public:
  // Records `first` to before `end`.
  ZoneRecords(const ZoneSource& from, size_t first, size_t end);

  // The next record; false after the last. `line` is that of its # line,
  // counted where the reading began at the first record.
  bool next(std::string& record, int& line);
  // The file was replaced by one whose records read the same: what was read
  // ahead of it is dropped.
  void file_replaced() { length_ = 0; }

 private:
  bool append(long from, long to, std::string& out);
  long read_block(long from);

  ZoneSource src_;
  std::vector<char> block_;
  long base_ = 0, length_ = 0;
  size_t at_, end_;
  int line_ = 1;
};

// The zones of the zone file in order, the first record of zone
// `active_zone` replaced by `active_record` when that is not empty.
class GameZoneFile {
 public:
  GameZoneFile(const WorldFile& zones, int16_t active_zone, std::string active_record);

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

// What a zone's lines can reach.
struct GameZoneReach {
  int16_t vnum = 0, top = 0;
  std::vector<int16_t> rooms;       // its M, O and D lines name, in order, once each
  std::vector<int16_t> containers;  // its P lines put into, in order, once each

  // Whether it names a room from `from` to `to`.
  bool names_room(int16_t from, int16_t to) const;
};
GameZoneReach reach_of(const GameZone& zone);

// Every zone's reach in the session's zone file as it stands on disk, and
// what the zone file's thread read as it indexed the file.
struct GameFileReach {
  std::vector<GameZoneReach> prepared;
  bool made = false;  // `prepared` holds what the thread read
  FileIdentity read_from;
  std::vector<GameZoneReach> reach;
  bool read = false;  // `reach` holds the file `read_from` names
};

// Every zone's reach in the session's zone file as it stands on disk, in
// file order; read once for the file, into `kept`.
const std::vector<GameZoneReach>& game_file_reach(const WorldFile& zones, GameFileReach& kept);

// Reads every zone's reach of a zone file just indexed, on the thread that
// indexed it, for `game_file_reach` to take if the session takes that index.
void prepare_zone_reach(GameFileReach& kept, int fd, const std::vector<index_data>& index,
                        int16_t top);
