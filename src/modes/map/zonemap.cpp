// A zone's rooms and exits as a map shows them.
#include "zonemap.h"

#include <strings.h>

#include <utility>

#include "directions.h"
#include "gameview.h"
#include "iedit.h"
#include "index.h"
#include "medit.h"
#include "text.h"

namespace {

// The first line of a text, without its line-break characters.
std::string first_line(const Text& t) {
  // An unset text gives "". Without a line break find_first_of returns npos, and substr then takes
  // the whole text.
  if (!t) return "";
  return t->substr(0, t->find_first_of("\r\n"));
}

// Entries count from 1 and bits from 0, so ISDOOR as entry 1 gives bit 0. The search ignores case,
// stops at the first number the list lacks, and returns -1 when no entry matches.
int door_bit(const DefList& doors) {
  for (int k = 1; k <= doors.max && doors.has(k); ++k)
    if (doors.str[static_cast<size_t>(k)] &&
        strcasecmp(doors.str[static_cast<size_t>(k)]->c_str(), "ISDOOR") == 0)
      return k - 1;
  return -1;
}

std::string item_line(const WorldFile& items, int16_t nr) {
  return std::to_string(nr) + " " + first_line(ie_ReadSDesc(items, nr));
}

// An item and what it holds, each level of contents two blanks further in.
void add_item_lines(const WorldFile& items, std::vector<std::string>& lines, const GameState& s,
                    int id, const std::string& indent, const char* verb) {
  // `id` is a place in the state's item list, while `nr` is the number shown. The caller's verb
  // applies to the outermost item only; contents at every depth say "holds".
  const GameItem& item = s.items[static_cast<size_t>(id)];
  lines.push_back(indent + verb + item_line(items, item.nr));
  for (int c : item.contents) add_item_lines(items, lines, s, c, indent + "  ", "holds ");
}

// What the game has in the room after its boot-time reset.
std::vector<std::string> reset_lines(GameViews& views, const GameRoom& room) {
  const WorldFile& items = views.files.items;
  const GameState& s = game_view(views).state;
  std::vector<std::string> lines;
  for (int id : room.mobiles) {
    const GameMobile& m = s.mobiles[static_cast<size_t>(id)];
    lines.push_back("M " + std::to_string(m.nr) + " " +
                    first_line(views.files.mobiles.string_of(m.nr, 1)));
    // Worn items come before carried ones, both indented under their mobile; items on the floor
    // follow all mobiles, unindented.
    for (const GameWorn& e : m.eq) add_item_lines(items, lines, s, e.item, "  ", "wears ");
    for (int i : m.inv) add_item_lines(items, lines, s, i, "  ", "carries ");
  }
  for (int id : room.items) add_item_lines(items, lines, s, id, "", "O ");
  return lines;
}

}  // namespace

// The cast gives every 16-bit number a slot, -1 landing at 65535. The table owns the room
// returned, so the pointer is good only while the table lives.
const room_data* RoomTable::find(int16_t virt) const {
  const int i = at[static_cast<uint16_t>(virt)];
  return i < 0 ? nullptr : rooms[static_cast<size_t>(i)].get();
}

// -1 stands both for a missing room and for one in no zone; find() tells them apart.
int16_t RoomTable::zone_of_room(int16_t virt) const {
  const int i = at[static_cast<uint16_t>(virt)];
  return i < 0 ? -1 : zone_of[static_cast<size_t>(i)];
}

RoomTable read_all_rooms(GameViews& views) {
  RoomTable t;
  t.zone_of = game_zones_of_rooms(views);
  for (int i = 0; i <= views.files.rooms.top; ++i) {
    t.rooms.push_back(read_room(views.files.rooms, i, RecordNumber::kReal));
    int& at = t.at[static_cast<uint16_t>(t.rooms.back()->virt_number)];
    // The first record of a number keeps the slot. Later duplicates still enter `rooms` and
    // `in_zone`, so a reader of those lists has to skip them.
    if (at < 0) at = i;
    const int16_t zone = t.zone_of[static_cast<size_t>(i)];
    if (zone != -1) t.in_zone[static_cast<uint16_t>(zone)].push_back(i);
  }
  return t;
}

ZoneMap build_zone_map(GameViews& views, const Definitions& defs, const zone_data& zone,
                       const RoomTable& rooms, bool resets) {
  ZoneMap map;
  map.virt = zone.virt_number;
  map.name = first_line(zone.name);
  const int bit = door_bit(defs.rooms.doors);
  for (int i : rooms.in_zone[static_cast<uint16_t>(zone.virt_number)]) {
    const auto& room = rooms.rooms[static_cast<size_t>(i)];
    // Compares addresses, not numbers: find() returns the first record, so a later one with the
    // same number differs.
    if (rooms.find(room->virt_number) != room.get()) continue;  // a duplicate number
    MapRoom mr;
    mr.virt = room->virt_number;
    mr.name = first_line(room->name);
    // Needed even without `resets`, because the door states below come from it.
    const GameRoom& here = game_room(views, room->virt_number);
    if (resets) mr.resets = reset_lines(views, here);
    map.rooms.push_back(std::move(mr));
    for (int d = 0; d < kDirections; ++d) {
      const room_exit& e = room->exits[d];
      if (e.isset != 1) continue;
      MapExit x;
      x.from = room->virt_number;
      x.dir = d;
      x.to = e.toroomno;
      const room_data* to = rooms.find(e.toroomno);
      const int16_t to_zone = to ? rooms.zone_of_room(e.toroomno) : -1;
      // From zone 30, an exit to room 3100 in zone 31 gets a stub with that number and the room's
      // name, noted "zone 31". If the room does not exist, the stub is the bare number.
      if (!to || to_zone != zone.virt_number) {
        x.other_zone = true;
        x.stub = std::to_string(e.toroomno) + (to ? " " + first_line(to->name) : "");
        x.stub_note = !to             ? "no such room"
                      : to_zone == -1 ? "in no zone"
                                      : "zone " + std::to_string(to_zone);
      } else {
        const room_exit& back = to->exits[kReverseDirection[d]];
        // Only an opposite exit leading straight back makes a pair; otherwise each exit is drawn
        // one-way. With 3001 north to 3002 and south back, (3002, 2) is not below (3001, 0), so
        // 3001's exit stays; from 3002, (3001, 0) is below (3002, 2), so that one is skipped. Door
        // and key thus come from the kept exit.
        if (back.isset == 1 && back.toroomno == room->virt_number) {
          // A pair is drawn once, from the first of its two exits.
          if (std::pair(to->virt_number, kReverseDirection[d]) < std::pair(room->virt_number, d))
            continue;
          x.back_dir = kReverseDirection[d];
        }
      }
      // Testing `bit` first avoids a shift by -1. With bit 0, a doorflag of 3 makes a door and 2
      // does not.
      x.door = bit >= 0 && (e.doorflag >> bit & 1u);
      // The state the game's D lines leave the door in: open when none sets it.
      if (x.door && defs.zones.doors.has(here.doors[d].state))
        x.door_state = defs.zones.doors.name(here.doors[d].state);
      x.key = e.keynumber;
      map.exits.push_back(std::move(x));
    }
  }
  return map;
}
