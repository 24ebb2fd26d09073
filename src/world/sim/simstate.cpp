// The simulator's current room.
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

int16_t sim_shown_zone = -1;

namespace {

int16_t current_room = 0;

// The room kind refuses to purge the room the builder stands in.
[[maybe_unused]] const bool room_hook_installed = (re_set_room_stood_in(sim_get_curr_room), true);

}  // namespace

void sim_InitOrvoSim() {
  current_room = re_world.virtual_at(0);
  sim_shown_zone = -1;
}

int16_t sim_get_curr_room() {
  return current_room;
}

void sim_set_curr_room(int16_t wint) {
  current_room = wint;
}

const ZoneRoom* sim_current_zone_room() {
  return ze_find_room(ze_activezone.get(), current_room);
}
