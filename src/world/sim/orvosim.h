// Layer world/sim: the simulation, the game's reset engine and view, and the world's files
//
// The simulator: the room the builder stands in.
#pragma once

#include <cstdint>

extern int16_t sim_shown_zone;  // zone of the room last shown; -1 while none was

// The current room becomes the first room of the room file; no zone is current.
void sim_InitOrvoSim();
int16_t sim_get_curr_room();
void sim_set_curr_room(int16_t wint);

struct ZoneRoom;

// The current room's node in the active zone, or none.
const ZoneRoom* sim_current_zone_room();

// Makes room `nr` (real) the current room and shows it.
void sim_DoGoto(int nr);
// The full look at room `nr` (real); a room of another zone makes that zone active.
void sim_DoLook(int nr);
void sim_DoExits(int nr);
// Where exit `dir` of room `nr` (real) leads (a virtual number), or -1.
int16_t sim_GetExit(int nr, int dir);
void sim_LookDir(int dir);
// `nr` is a position among the current room's placed mobiles (items).
void sim_LookMobile(int nr);
void sim_LookItem(int nr);
