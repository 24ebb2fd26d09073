// The primitives of the zone model and its command lines. They never print
// (but for a line that cannot keep every meaning, zplace.h) and, but for the
// builder's purge of a room, never note a change of the active zone; their
// callers do.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "chars.h"
#include "directions.h"
#include "record_reader.h"
#include "resetcommands.h"
#include "zedit.h"
#include "zplace.h"

ZoneRoom& ze_find_or_add_room(zone_data& zon, int16_t roomnr) {
  if (ZoneRoom* room = ze_find_room(&zon, roomnr)) return *room;
  return ze_add_room(zon, roomnr);
}

ZoneRoom& ze_add_room(zone_data& zon, int16_t roomnr) {
  ZoneRoom room;
  room.room_nr = roomnr;
  return zon.rooms.emplace_back(std::move(room));
}

ZoneRoom* ze_find_room(zone_data* zon, int16_t roomnr) {
  if (!zon) return nullptr;
  auto it = std::find_if(zon->rooms.begin(), zon->rooms.end(),
                         [roomnr](const ZoneRoom& z) { return z.room_nr == roomnr; });
  return it == zon->rooms.end() ? nullptr : &*it;
}

ze_lineid ze_add_read_line(zone_data& zon, std::string text) {
  const ze_lineid id = ++zon.last_line;
  zon.lines.push_back(ze_line{std::move(text), id, false, true});
  return id;
}

namespace {

template <class Zone>
auto* line_of(Zone& zon, ze_lineid id) {
  auto it = std::find_if(zon.lines.begin(), zon.lines.end(),
                         [id](const ze_line& l) { return l.id == id; });
  return it == zon.lines.end() ? nullptr : &*it;
}

void remove_line(zone_data& zon, ze_lineid id) {
  std::erase_if(zon.lines, [id](const ze_line& l) { return l.id == id; });
}

void remove_lines(zone_data& zon, const std::vector<ze_held>& held) {
  for (const ze_held& h : held) remove_line(zon, h.line);
}

// The D line as read with `state` in place of the state it was read with;
// its letter, blanks, other numbers and comment stay.
std::string with_state(std::string_view read, int16_t state) {
  std::string_view rest = read.substr(1);
  for (int i = 0; i < kResetAt<'D', ResetRole::kDoorState>; ++i) scan_number(rest);
  const size_t blanks = first_non_space(rest);
  const size_t from = read.size() - rest.size() + (blanks == std::string_view::npos ? 0 : blanks);
  std::string_view after = rest;
  scan_number(after);
  return std::string(read.substr(0, from)) + std::to_string(state) +
         std::string(read.substr(read.size() - after.size()));
}

}  // namespace

const ze_line* ze_findline(const zone_data& zon, ze_lineid id) {
  return line_of(zon, id);
}

ze_mob& ze_add_mob(zone_data& zon, ZoneRoom& room, int16_t maxe, int16_t mobnr) {
  const ze_lineid line = ze_insert_made(zon, ze_place_mob(zon, room),
                                        written_reset_line('M', {mobnr, maxe, room.room_nr}));
  return room.mobs.emplace_back(ze_mob{mobnr, maxe, {}, {}, line});
}

ze_obj& ze_add_obj(zone_data& zon, ZoneRoom& room, int16_t maxe, int16_t objnr) {
  const ze_lineid line = ze_insert_made(zon, ze_place_obj(zon, room),
                                        written_reset_line('O', {objnr, maxe, room.room_nr}));
  return room.objs.emplace_back(ze_obj{objnr, maxe, {}, line});
}

void ze_giveobj(zone_data& zon, ze_mob& mob, int16_t obj) {
  const ze_lineid line =
      ze_insert_made(zon, ze_place_give(zon, mob), written_reset_line('G', {obj, 99}));
  mob.inv.push_back({obj, line});
}

void ze_eqobj(zone_data& zon, ze_mob& mob, int16_t obj, int16_t pos) {
  const ze_lineid line =
      ze_insert_made(zon, ze_place_eq(zon, mob), written_reset_line('E', {obj, 99, pos}));
  mob.eq.push_back({pos, obj, line});
}

void ze_putobj(zone_data& zon, ze_obj& obj, int16_t obj1) {
  const ze_lineid line =
      ze_insert_made(zon, ze_place_put(zon, obj), written_reset_line('P', {obj1, 99, obj.nr}));
  obj.inv.push_back({obj1, line});
}

void ze_setdoorstate(zone_data& zon, ZoneRoom& room, int16_t dir, int16_t state) {
  if (dir < 0 || dir >= kDirections) return;
  room.door[dir] = state;
  std::vector<ze_door_line>& lines = room.door_lines[dir];
  const std::string made = written_reset_line('D', {room.room_nr, dir, state});
  if (lines.empty()) {
    if (state != 0) lines.push_back({ze_insert_made(zon, ze_place_door(zon, room), made), 0, {}});
    return;
  }
  if (ze_line* line = line_of(zon, lines.front().line); line && line->made) {
    // The door had no D line in the file: state 0 needs none.
    if (state != 0)
      line->text = made;
    else {
      remove_line(zon, line->id);
      lines.clear();
    }
    return;
  }
  // A door read with state 0 somewhere writes its state 0; one whose lines
  // all set another state writes none of them, and gets them back as read
  // when it is set to their state again.
  const bool zero_read = std::any_of(lines.begin(), lines.end(),
                                     [](const ze_door_line& d) { return d.read_state == 0; });
  for (const ze_door_line& d : lines) {
    ze_line* line = line_of(zon, d.line);
    if (!line) continue;
    line->written = state != 0 || zero_read;
    line->text = state == d.read_state ? d.read : with_state(d.read, state);
  }
}

void ze_removemob(zone_data& zon, ZoneRoom& room, size_t pos) {
  const ze_mob& m = room.mobs[pos];
  remove_line(zon, m.line);
  for (const ze_mob_eq& e : m.eq) remove_line(zon, e.line);
  remove_lines(zon, m.inv);
  room.mobs.erase(room.mobs.begin() + static_cast<long>(pos));
}

void ze_removeobj(zone_data& zon, ZoneRoom& room, size_t pos) {
  const ze_obj& o = room.objs[pos];
  remove_line(zon, o.line);
  remove_lines(zon, o.inv);
  room.objs.erase(room.objs.begin() + static_cast<long>(pos));
}

bool ze_empty_room(zone_data* wzone, int16_t nr, RoomEmptying why) {
  ZoneRoom* room = ze_find_room(wzone, nr);
  if (!room) return false;
  while (!room->mobs.empty()) ze_removemob(*wzone, *room, room->mobs.size() - 1);
  while (!room->objs.empty()) ze_removeobj(*wzone, *room, room->objs.size() - 1);
  if (why == RoomEmptying::kRoomDeleted) {
    // No D line of a deleted room stays, not even one read with state 0.
    for (int dir = 0; dir < kDirections; ++dir) {
      for (const ze_door_line& d : room->door_lines[dir]) remove_line(*wzone, d.line);
      room->door_lines[dir].clear();
      room->door[dir] = 0;
    }
  }
  return true;
}
