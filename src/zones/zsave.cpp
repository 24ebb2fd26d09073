// The zone store: a zone's record with its model written as reset commands.
#include <cstdio>

#include "rescue.h"
#include "zedit.h"

namespace {

const StoreWords kZoneWords = {
    "Do you really want to CREATE/CLONE the zone (YES/no)? ",
    "Do you really want to SAVE the changes (YES/no)? ",
    "Do you really want to DELETE the zone (yes/NO)? ",
    "Can't open temporary file!!!\n",
    "",
};

// A room's lines: its mobiles with what they wear and carry, its floor items
// with their contents, then the doors that are not in state 0.
void write_room(FILE* f, const ze_zone& room) {
  for (const ze_mob& m : room.mobs) {
    std::fprintf(f, "M 0 %d %d %d\n", m.nr, m.maxexist, room.room_nr);
    for (const ze_mob_eq& e : m.eq) std::fprintf(f, "E 1 %d 99 %d\n", e.obj, e.pos);
    for (int16_t item : m.inv) std::fprintf(f, "G 1 %d 99\n", item);
  }
  for (const ze_obj& o : room.objs) {
    std::fprintf(f, "O 0 %d %d %d\n", o.nr, o.maxexist, room.room_nr);
    for (int16_t item : o.inv) std::fprintf(f, "P 1 %d 99 %d\n", item, o.nr);
  }
  for (int dir = 0; dir < kDirections; ++dir)
    if (room.door[dir] != 0) std::fprintf(f, "D 0 %d %d %d\n", room.room_nr, dir, room.door[dir]);
}

void write_zone(FILE* f, const zone_data& zon) {
  std::fprintf(f, "#%d\n", zon.virt_number);
  fwrite_string(f, zon.name);
  std::fprintf(f, "%d %d %d\n", zon.top, zon.lifespan, zon.reset_mode);
  for (const ze_zone& room : zon.zone) write_room(f, room);
  std::fprintf(f, "S\n");
}

}  // namespace

int16_t SaveToZETemp(int nr, int mode, const zone_data* wzon) {
  auto write = [wzon](FILE* f) { write_zone(f, *wzon); };
  auto drop_active = [nr] {
    // Its unsaved changes go with it.
    if (ze_activezone && ze_GetRealNumber(ze_activezone->virt_number) == nr) {
      ze_activezone.reset();
      ze_activechanged = 0;
    }
  };
  int16_t virt = mode == kStoreCreate ? wzon->virt_number : 0;
  return static_cast<int16_t>(
      store_change(ze_world, kZoneWords, nr, mode, virt, write, drop_active));
}

void ze_RescueActiveZone() {
  if (!ze_activezone || !ze_activechanged) return;
  write_rescue(ze_world, [](FILE* f) { write_zone(f, *ze_activezone); });
}
