// The primitives of the zone model. They never print and never mark the
// active zone changed; their callers do.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "zedit.h"

ze_zone& ze_existroom(zone_data& zon, int16_t roomnr) {
  if (ze_zone* room = ze_getroom(&zon, roomnr)) return *room;
  return ze_newroom(zon, roomnr);
}

ze_zone& ze_newroom(zone_data& zon, int16_t roomnr) {
  ze_zone room;
  room.room_nr = roomnr;
  return zon.zone.emplace_back(std::move(room));
}

ze_zone* ze_getroom(zone_data* zon, int16_t roomnr) {
  if (!zon) return nullptr;
  auto it = std::find_if(zon->zone.begin(), zon->zone.end(),
                         [roomnr](const ze_zone& z) { return z.room_nr == roomnr; });
  return it == zon->zone.end() ? nullptr : &*it;
}

ze_mob& ze_loadmob(ze_zone& room, int16_t maxe, int16_t mobnr) {
  return room.mobs.emplace_back(ze_mob{mobnr, maxe, {}, {}, {}});
}

ze_obj& ze_loadobj(ze_zone& room, int16_t maxe, int16_t objnr) {
  return room.objs.emplace_back(ze_obj{objnr, maxe, {}, {}});
}

void ze_giveobj(ze_mob& mob, int16_t obj) {
  mob.inv.push_back({obj, {}});
}

void ze_eqobj(ze_mob& mob, int16_t obj, int16_t pos) {
  mob.eq.push_back({pos, obj, {}});
}

void ze_putobj(ze_obj& obj, int16_t obj1) {
  obj.inv.push_back({obj1, {}});
}

ze_held* ze_putroomobj(ze_zone& room, int16_t obj1, int16_t obj2) {
  // The last one placed: a reset loads items in order, so a P line that
  // follows two O lines of one item means the second.
  auto it = std::find_if(room.objs.rbegin(), room.objs.rend(),
                         [obj2](const ze_obj& o) { return o.nr == obj2; });
  if (it == room.objs.rend()) return nullptr;
  ze_putobj(*it, obj1);
  return &it->inv.back();
}

void ze_setdoorstate(ze_zone& room, int16_t dir, int16_t state) {
  if (dir >= 0 && dir < kDirections) room.door[dir] = state;
}

namespace {

void take_kept(std::vector<std::string>& into, ze_source& from) {
  into.insert(into.end(), std::make_move_iterator(from.kept.begin()),
              std::make_move_iterator(from.kept.end()));
}

// The kept lines of an entry and of what it holds, in the order they are written.
std::vector<std::string> kept_lines(ze_mob& m) {
  std::vector<std::string> lines;
  take_kept(lines, m.src);
  for (ze_mob_eq& e : m.eq) take_kept(lines, e.src);
  for (ze_held& h : m.inv) take_kept(lines, h.src);
  return lines;
}

std::vector<std::string> kept_lines(ze_obj& o) {
  std::vector<std::string> lines;
  take_kept(lines, o.src);
  for (ze_held& h : o.inv) take_kept(lines, h.src);
  return lines;
}

// Puts `lines` in front of the lines kept before `next`.
void pass_kept(std::vector<std::string>&& lines, ze_source& next) {
  next.kept.insert(next.kept.begin(), std::make_move_iterator(lines.begin()),
                   std::make_move_iterator(lines.end()));
}

// What the room writes after its floor items: its doors, which are always
// there to take lines.
ze_source& after_objs(ze_zone& room) {
  return room.door_src[0];
}

}  // namespace

void ze_removemob(ze_zone& room, size_t pos) {
  ze_source& next = pos + 1 < room.mobs.size() ? room.mobs[pos + 1].src
                    : !room.objs.empty()       ? room.objs.front().src
                                               : after_objs(room);
  pass_kept(kept_lines(room.mobs[pos]), next);
  room.mobs.erase(room.mobs.begin() + static_cast<long>(pos));
}

void ze_removeobj(ze_zone& room, size_t pos) {
  ze_source& next = pos + 1 < room.objs.size() ? room.objs[pos + 1].src : after_objs(room);
  pass_kept(kept_lines(room.objs[pos]), next);
  room.objs.erase(room.objs.begin() + static_cast<long>(pos));
}

void ze_free_zoneroom(zone_data* wzone, int16_t nr, NodeEmptying why) {
  ze_zone* room = ze_getroom(wzone, nr);
  if (!room) return;
  // One by one, so that the kept lines reach the doors in their order.
  while (!room->mobs.empty()) ze_removemob(*room, room->mobs.size() - 1);
  while (!room->objs.empty()) ze_removeobj(*room, room->objs.size() - 1);
  if (why == NodeEmptying::kRoomDeleted) {
    // No D line of a deleted room stays, not even one read with state 0.
    std::fill(std::begin(room->door), std::end(room->door), int16_t{0});
    for (ze_source& door : room->door_src) door.line.clear();
  } else
    ze_activechanged = 1;
}
