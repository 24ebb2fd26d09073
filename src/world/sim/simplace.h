// Where the simulator stands.
#pragma once

#include <cstdint>

struct SimPlace {
  int16_t room = 0;         // the current room, a virtual number
  int16_t shown_zone = -1;  // zone of the room last shown; -1 while none was
};
