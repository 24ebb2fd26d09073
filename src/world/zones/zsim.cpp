// The simulation operations: what the builder's commands do to the active
// zone in the room they are given.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "activezone.h"
#include "iedit.h"
#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "redit.h"
#include "strext.h"
#include "text.h"
#include "zedit.h"

namespace {

// The top room for a zone created at position `at` of the zone file that
// moves no room into another zone as the game counts ranges (each zone's
// rooms lie above the previous zone's top): the previous zone's top, or
// below the lowest room for a first zone. A last zone takes the rooms above
// the previous top, which belong to no zone and would stop the game at boot.
int16_t unclaimed_top(const WorldFile& zones, const WorldFile& room_file, int at) {
  const bool last = at > zones.top;
  const bool rooms = room_file.top >= 0 && !room_file.index.empty();
  int top = ze_defaultzone.top;
  if (at > 0) {
    if (std::unique_ptr<zone_data> before = read_zone_header(zones, at - 1, RecordNumber::kReal))
      top = before->top;
  } else if (rooms) {
    top = std::max<int>(room_file.virtual_at(0) - 1, INT16_MIN);
  }
  if (last && rooms) top = std::max<int>(top, room_file.virtual_at(room_file.top));
  return static_cast<int16_t>(top);
}

// Zone `wint` for a room that finds no zone active: created from the
// template after its question, and given with its model; or none.
std::unique_ptr<zone_data> zone_for_room(Console& console, const ActiveZone& active,
                                         const WorldFile& rooms, int16_t wint) {
  std::printf("There exists no valid zone for this room.\n");
  const WorldFile& zones = active.kind.world;
  active.kind.clone_from(console, ze_defaultzone, wint,
                         [&](zone_data& z, int at) { z.top = unclaimed_top(zones, rooms, at); });
  // A zone that was there already comes with its reset commands.
  return zones.real_number(wint) == -1
             ? nullptr
             : ze_read_zone(zones, wint, RecordNumber::kVirtual, active.reading);
}

// The node of `room`, created if needed, in the active zone; when no zone is
// active the room's zone is created first. None (after printing `no_zone`)
// when there is still no zone. A success marks the zone changed.
ZoneRoom* node_for_change(Console& console, ActiveZone& active, const WorldFile& rooms,
                          int16_t room, const char* no_zone) {
  // A room missing from the room file has no zone to create.
  if (!active && rooms.real_number(room) >= 0)
    active.take(zone_for_room(console, active, rooms, re_RoomZone(rooms, room)));
  if (!active) {
    std::printf("%s", no_zone);
    return nullptr;
  }
  active.note_change();
  return &ze_find_or_add_room(*active, room);
}

// The entry at `pos` of a node's list, or none.
template <class Entry>
Entry* entry_at(std::vector<Entry>& list, int pos) {
  return pos >= 0 && pos < static_cast<int>(list.size()) ? &list[static_cast<size_t>(pos)]
                                                         : nullptr;
}

// The node of `room` in the active zone, or none.
ZoneRoom* node_of(const ActiveZone& active, int16_t room) {
  return ze_find_room(active.get(), room);
}

bool holds_nothing(const ze_mob& m) {
  return m.eq.empty() && m.inv.empty();
}
bool holds_nothing(const ze_obj& o) {
  return o.inv.empty();
}

// The entry of number `nr` that a purge removes: the first one; but when that
// was read from the file and the simulation placed one of that number too,
// neither holding anything, the last one placed goes, which looks the same in
// the room and leaves the file's line where it stands.
template <class Entry>
int entry_to_purge(const zone_data& zon, const std::vector<Entry>& entries, int16_t nr) {
  auto is_nr = [nr](const Entry& e) { return e.nr == nr; };
  auto first = std::find_if(entries.begin(), entries.end(), is_nr);
  if (first == entries.end()) return -1;
  auto made = [&zon](const Entry& e) {
    const ze_line* line = ze_findline(zon, e.line);
    return line && line->made;
  };
  if (!made(*first) && holds_nothing(*first)) {
    auto twin = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) {
      return is_nr(e) && holds_nothing(e) && made(e);
    });
    if (twin != entries.rend()) return static_cast<int>(entries.rend() - twin) - 1;
  }
  return static_cast<int>(first - entries.begin());
}

// Removes an entry of number `nr` from the room's mobiles or items; what it
// holds goes with it.
template <class Entry>
bool purge_one(ActiveZone& active, int16_t room, std::vector<Entry> ZoneRoom::*list,
               void (*remove)(zone_data&, ZoneRoom&, size_t), int16_t nr, const char* purged) {
  if (!active) {
    std::printf("*** No active zone.\n");
    return true;
  }
  ZoneRoom* node = node_of(active, room);
  const int pos = node ? entry_to_purge(*active, node->*list, nr) : -1;
  if (pos < 0) return false;
  remove(*active, *node, static_cast<size_t>(pos));
  active.note_change();
  std::printf("%s", purged);
  return true;
}

template <class Entry>
int find_nr(const std::vector<Entry>& list, int n, int16_t nr) {
  int count = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].nr == nr && ++count == n) return static_cast<int>(i);
  return -1;
}

// Keyword lists are read from the world file at each search: rooms hold few
// entries, and the file is the only truth about a number's names.
template <class Entry, class ReadName>
int find_pattern(const std::vector<Entry>& list, int n, const char* pattern, ReadName read_name) {
  int count = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Text names = read_name(list[i].nr);
    if (names && name_list_matches(pattern, *names) && ++count == n) return static_cast<int>(i);
  }
  return -1;
}

// Changes the `at`-th mobile or item placed in the room, where there is one.
template <class Entry, class Change>
void change_entry(ActiveZone& active, int16_t room, std::vector<Entry> ZoneRoom::*list, int at,
                  Change change) {
  ZoneRoom* node = node_of(active, room);
  if (Entry* e = node ? entry_at(node->*list, at) : nullptr) {
    active.note_change();
    change(*active, *e);
  }
}

}  // namespace

void ze_LoadMobile(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                   int16_t nr, int16_t maxexist) {
  if (ZoneRoom* node =
          node_for_change(console, active, rooms, room, "No Item loaded (No valid zone)\n")) {
    ze_add_mob(*active, *node, maxexist, nr);
    std::printf("Mobile loaded\n");
  }
}

void ze_LoadItem(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                 int16_t nr, int16_t maxexist) {
  if (ZoneRoom* node =
          node_for_change(console, active, rooms, room, "No Item loaded (No valid zone)\n")) {
    ze_add_obj(*active, *node, maxexist, nr);
    std::printf("Item loaded\n");
  }
}

void ze_GiveItemMob(ActiveZone& active, int16_t room, int16_t obj, int mob) {
  change_entry(active, room, &ZoneRoom::mobs, mob,
               [obj](zone_data& z, ze_mob& m) { ze_giveobj(z, m, obj); });
}

void ze_WearItemMob(ActiveZone& active, int16_t room, int16_t obj, int mob, int16_t pos) {
  change_entry(active, room, &ZoneRoom::mobs, mob,
               [obj, pos](zone_data& z, ze_mob& m) { ze_eqobj(z, m, obj, pos); });
}

void ze_GiveItemItem(ActiveZone& active, int16_t room, int16_t obj, int obj2) {
  change_entry(active, room, &ZoneRoom::objs, obj2,
               [obj](zone_data& z, ze_obj& o) { ze_putobj(z, o, obj); });
}

void ze_DoorState(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                  int dir, int16_t state) {
  if (ZoneRoom* node =
          node_for_change(console, active, rooms, room, "No DoorState set (No valid zone)\n")) {
    ze_setdoorstate(*active, *node, static_cast<int16_t>(dir), state);
    std::printf("DoorState set\n");
  }
}

bool ze_PurgeMobile(ActiveZone& active, int16_t room, int16_t nr) {
  return purge_one(active, room, &ZoneRoom::mobs, ze_removemob, nr, "Mobile purged.\n");
}

bool ze_PurgeItem(ActiveZone& active, int16_t room, int16_t nr) {
  return purge_one(active, room, &ZoneRoom::objs, ze_removeobj, nr, "Item purged.\n");
}

void ze_PurgeAll(ActiveZone& active, int16_t room) {
  if (ze_empty_room(active.get(), room, RoomEmptying::kPurged)) active.note_change();
}

int ze_FindNrMobRoom(int n, int16_t nr, const ZoneRoom* room) {
  return room ? find_nr(room->mobs, n, nr) : -1;
}

int ze_FindMobRoom(const WorldFile& mobiles, int n, const char* pattern, const ZoneRoom* room) {
  return room ? find_pattern(room->mobs, n, pattern,
                             [&mobiles](int16_t nr) { return me_ReadName(mobiles, nr); })
              : -1;
}

int ze_FindNrItemRoom(int n, int16_t nr, const ZoneRoom* room) {
  return room ? find_nr(room->objs, n, nr) : -1;
}

int ze_FindItemRoom(const WorldFile& items, int n, const char* pattern, const ZoneRoom* room) {
  return room ? find_pattern(room->objs, n, pattern,
                             [&items](int16_t nr) { return ie_ReadName(items, nr); })
              : -1;
}
