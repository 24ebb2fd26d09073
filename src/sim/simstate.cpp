// The simulator's current room.
#include "orvosim.h"
#include "redit.h"

// Keeps one shared room number, which starting the simulator sets to the room file's first.
int16_t sim_curroom = 0;
int16_t sim_currzone = -1;

void sim_InitOrvoSim() {
  sim_curroom = re_world.virtual_at(0);
  sim_currzone = -1;
}

int16_t sim_get_curr_room() {
  return sim_curroom;
}

void sim_set_curr_room(int16_t wint) {
  sim_curroom = wint;
}
