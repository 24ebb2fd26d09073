// The simulator: the room the builder stands in.
#pragma once

#include <cstdint>

extern int16_t sim_curroom;   // virtual number of the current room
extern int16_t sim_currzone;  // zone of the room last shown; -1 while none was

// The current room becomes the first room of the room file; no zone is current.
void sim_InitOrvoSim();
int16_t sim_get_curr_room();
void sim_set_curr_room(int16_t wint);

#include <vector>

struct room_data;
struct ze_zone;
struct ze_held;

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

void sim_look(const room_data& room);
void sim_lookdir(const ze_zone* zone, const room_data& room, int dir);
void sim_lookinv(const std::vector<ze_held>& inv);
void sim_exits(const room_data& room);
