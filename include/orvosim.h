// The simulator: the room the builder stands in.
#pragma once

#include <cstdint>

extern int16_t sim_curroom;   // virtual number of the current room
extern int16_t sim_currzone;  // zone of the room last shown; -1 while none was

// The current room becomes the first room of the room file; no zone is current.
void sim_InitOrvoSim();
int16_t sim_get_curr_room();
void sim_set_curr_room(int16_t wint);
