// The settings of the configuration file iconfig.def: how the session names
// its world, reads and writes items and shows rooms.
#pragma once

#include <string>

struct Settings {
  std::string mud_name;           // MudName: named as the session starts; empty: none
  bool item_affect_bits = false;  // AffBitVector: items carry a B section (affect bits)
  bool compact_rooms = true;      // CompactRoomEdit: exits and extras in one line each
};
