// What a map of a zone shows: its rooms, their exits, doors and resets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions.h"
#include "gameview.h"
#include "redit.h"
#include "zedit.h"

struct MapRoom {
  int16_t virt = 0;
  std::string name;
  std::vector<std::string> resets;  // what the zone places in it, one a line
};

struct MapExit {
  int16_t from;
  int dir;  // 0 north, 1 east, 2 south, 3 west, 4 up, 5 down
  int16_t to;
  int back_dir = -1;        // the exit back, drawn with this one; -1: one-way
  bool other_zone = false;  // leads out of the zone: drawn to a stub
  std::string stub;         // the room it leads to, for the stub
  std::string stub_note;    // that room's zone, or that there is no such room
  bool door = false;
  std::string door_state;  // from the zone's D commands, "" without one
  int16_t key = -1;
};

struct ZoneMap {
  int16_t virt = 0;
  std::string name;
  std::vector<MapRoom> rooms;
  std::vector<MapExit> exits;  // a two-way pair once
};

// Every room of the world, read once.
struct RoomTable {
  std::vector<std::unique_ptr<room_data>> rooms;  // in file order
  std::vector<int> at = std::vector<int>(1 << 16, -1);
  // For each zone number, the places in `rooms` of the rooms the game counts
  // in it, in file order: a map of every zone reads each room once.
  std::vector<std::vector<int>> in_zone = std::vector<std::vector<int>>(1 << 16);
  std::vector<int16_t> zone_of;  // of each room in `rooms`; -1 for none

  const room_data* find(int16_t virt) const;
  int16_t zone_of_room(int16_t virt) const;  // of the room find() finds
};
RoomTable read_all_rooms(GameViews& views);

// The map of a zone read with its model; `resets` fills the rooms' reset lines.
ZoneMap build_zone_map(GameViews& views, const Definitions& defs, const zone_data& zone,
                       const RoomTable& rooms, bool resets);
