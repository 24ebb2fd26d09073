// The simulator's current room, and the hooks that reach it from below.
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

void sim_InitOrvoSim(World& world) {
  world.place.room = re_world.virtual_at(0);
  world.place.shown_zone = -1;
}

const ZoneRoom* sim_current_zone_room(const World& world) {
  return ze_find_room(ze_activezone.get(), world.place.room);
}

WorldHooks::WorldHooks(World& world) {
  re_set_room_stood_in([&world] { return world.place.room; });
  ze_set_view_hooks({
      [&world](int16_t zone, int offset) {
        const GameResult* r = game_result_at(world.views, zone, offset, 'P');
        return r && r->outcome == GameOutcome::kRan;
      },
      [&world](int16_t zone, unsigned changes) {
        game_view_zone_saved(world.views, zone, changes);
      },
  });
}

WorldHooks::~WorldHooks() {
  re_set_room_stood_in(nullptr);
  ze_set_view_hooks({});
}
