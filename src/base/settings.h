// The settings of the configuration file: how the session names its world
// and shows rooms.
#pragma once

#include <string>

struct Settings {
  std::string mud_name;       // MudName: named as the session starts; empty: none
  bool compact_rooms = true;  // CompactRoomEdit: exits and extras in one line each
};
