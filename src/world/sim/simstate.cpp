// The simulator's current room, and what the kinds below reach of it.
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

void sim_InitOrvoSim(World& world) {
  world.place.room = world.files.rooms.virtual_at(0);
  world.place.shown_zone = -1;
}

const ZoneRoom* sim_current_zone_room(const World& world) {
  return ze_find_room(world.zone.get(), world.place.room);
}

// The zone model asks the game's view what it cannot see, and tells it of a save.
World::World(WorldFiles& files, const Settings& settings)
    : files(files), views(files, place, zone, settings) {
  zone.reading.puts_into_container = [this](int16_t zone_nr, int offset) {
    const GameResult* r = game_result_at(views, zone_nr, offset, 'P');
    return r && r->outcome == GameOutcome::kRan;
  };
  zone.saved = [this](int16_t zone_nr, unsigned changes) {
    game_view_zone_saved(views, zone_nr, changes);
  };
}

RoomKindReach room_kind_reach(World& world) {
  return {
      [&world] { return world.place.room; },
      [&world](int16_t vnum) { ze_RoomDeleted(world.zone, vnum); },
  };
}
