// Layer world/sim: the simulation, the game's reset engine and view, and the world's files
//
// The simulator: where the builder stands, the active zone and the game's
// view of the world, held by the session and handed to what needs them.
#pragma once

#include <cstdint>

#include "activezone.h"
#include "definitions.h"
#include "gameview.h"
#include "redit.h"
#include "simplace.h"

class Console;

// A session's simulation: its place, its active zone and the game's view,
// which reads both. A mode that reads the world makes one of its own.
struct World {
  // `settings` say how it reads the world's files.
  World(WorldFiles& files, const Settings& settings);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  WorldFiles& files;  // what it simulates
  // Its editor and deletions reach the active zone, made after it.
  const KindOf<zone_data> zone_kind = make_zone_kind(files.zones, &zone);
  SimPlace place;
  ActiveZone zone{zone_kind};  // the zone of the room last shown
  GameViews views;
};

// The current room becomes the first room of the room file; no zone is current.
void sim_InitOrvoSim(World& world);

struct ZoneRoom;

// The current room's node in the active zone, or none.
const ZoneRoom* sim_current_zone_room(const World& world);

// Makes room `nr` (real) the current room and shows it.
void sim_DoGoto(Console& console, World& world, int nr);
// The full look at room `nr` (real); a room of another zone makes that zone active.
void sim_DoLook(Console& console, World& world, int nr);
void sim_DoExits(const World& world, int nr);
// Where exit `dir` of room `nr` (real) leads (a virtual number), or -1.
int16_t sim_GetExit(const World& world, int nr, int dir);
void sim_LookDir(World& world, const ZoneDefinitions& defs, int dir);
// `nr` is a position among the current room's placed mobiles (items).
void sim_LookMobile(World& world, const ZoneDefinitions& defs, int nr);
void sim_LookItem(World& world, int nr);

// What the room kind asks of `world`: the room the builder stands in, and
// what the active zone forgets of a deleted room.
RoomKindReach room_kind_reach(World& world);
