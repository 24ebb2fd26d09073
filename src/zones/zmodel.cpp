// The primitives of the zone model. They never print and never mark the
// active zone changed; their callers do.
#include <algorithm>

#include "zedit.h"

ze_zone& ze_existroom(zone_data& zon, int16_t roomnr) {
  if (ze_zone* room = ze_getroom(&zon, roomnr)) return *room;
  return ze_newroom(zon, roomnr);
}

ze_zone& ze_newroom(zone_data& zon, int16_t roomnr) {
  return zon.zone.emplace_back(ze_zone{roomnr, {}, {}, {}});
}

ze_zone* ze_getroom(zone_data* zon, int16_t roomnr) {
  if (!zon) return nullptr;
  auto it = std::find_if(zon->zone.begin(), zon->zone.end(),
                         [roomnr](const ze_zone& z) { return z.room_nr == roomnr; });
  return it == zon->zone.end() ? nullptr : &*it;
}

ze_mob& ze_loadmob(ze_zone& room, int16_t maxe, int16_t mobnr) {
  return room.mobs.emplace_back(ze_mob{mobnr, maxe, {}, {}});
}

ze_obj& ze_loadobj(ze_zone& room, int16_t maxe, int16_t objnr) {
  return room.objs.emplace_back(ze_obj{objnr, maxe, {}});
}

void ze_giveobj(ze_mob& mob, int16_t obj) {
  mob.inv.push_back(obj);
}

void ze_eqobj(ze_mob& mob, int16_t obj, int16_t pos) {
  mob.eq.push_back({pos, obj});
}

void ze_putobj(ze_obj& obj, int16_t obj1) {
  obj.inv.push_back(obj1);
}

int16_t ze_putroomobj(ze_zone& room, int16_t obj1, int16_t obj2) {
  // The last one placed: a reset loads items in order, so a P line that
  // follows two O lines of one item means the second.
  auto it = std::find_if(room.objs.rbegin(), room.objs.rend(),
                         [obj2](const ze_obj& o) { return o.nr == obj2; });
  if (it == room.objs.rend()) return 0;
  ze_putobj(*it, obj1);
  return 1;
}

void ze_setdoorstate(ze_zone& room, int16_t dir, int16_t state) {
  if (dir >= 0 && dir < kDirections) room.door[dir] = state;
}

void ze_free_zone(zone_data& wzone) {
  wzone.zone.clear();
}

void ze_free_zoneroom(zone_data* wzone, int16_t nr, int mode) {
  ze_zone* room = ze_getroom(wzone, nr);
  if (!room) return;
  room->mobs.clear();
  room->objs.clear();
  if (mode == 1)
    std::fill(std::begin(room->door), std::end(room->door), int16_t{0});
  else
    ze_activechanged = 1;
}
