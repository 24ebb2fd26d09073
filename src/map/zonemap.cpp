// A zone's rooms and exits as a map shows them.
#include "map/zonemap.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <utility>

#include "gameview.h"
#include "iedit.h"
#include "medit.h"

namespace {

constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {1, 0, -1, 0};

// The first line of a text, without its line-break characters.
std::string first_line(const Text& t) {
  if (!t) return "";
  return t->substr(0, t->find_first_of("\r\n"));
}

int door_bit() {
  for (int k = 1; k <= rd_list.max && rd_list.has(k); ++k)
    if (rd_list.str[static_cast<size_t>(k)] &&
        strcasecmp(rd_list.str[static_cast<size_t>(k)]->c_str(), "ISDOOR") == 0)
      return k - 1;
  return -1;
}

std::string item_line(int16_t nr) {
  return std::to_string(nr) + " " + first_line(ie_ReadSDesc(nr));
}

// An item and what it holds, each level of contents two blanks further in.
void add_item_lines(std::vector<std::string>& lines, const GameState& s, int id,
                    const std::string& indent, const char* verb) {
  const GameItem& item = s.items[static_cast<size_t>(id)];
  lines.push_back(indent + verb + item_line(item.nr));
  for (int c : item.contents) add_item_lines(lines, s, c, indent + "  ", "holds ");
}

// What the game has in the room after its boot-time reset.
std::vector<std::string> reset_lines(const GameRoom& room) {
  const GameState& s = game_view().state;
  std::vector<std::string> lines;
  for (int id : room.mobiles) {
    const GameMobile& m = s.mobiles[static_cast<size_t>(id)];
    lines.push_back("M " + std::to_string(m.nr) + " " + first_line(me_world.string_of(m.nr, 1)));
    for (const GameWorn& e : m.eq) add_item_lines(lines, s, e.item, "  ", "wears ");
    for (int i : m.inv) add_item_lines(lines, s, i, "  ", "carries ");
  }
  for (int id : room.items) add_item_lines(lines, s, id, "", "O ");
  return lines;
}

}  // namespace

const room_data* RoomTable::find(int16_t virt) const {
  const int i = at[static_cast<uint16_t>(virt)];
  return i < 0 ? nullptr : rooms[static_cast<size_t>(i)].get();
}

RoomTable read_all_rooms() {
  RoomTable t;
  for (int i = 0; i <= re_world.top; ++i) {
    t.rooms.push_back(read_room(i, RecordNumber::kReal));
    int& at = t.at[static_cast<uint16_t>(t.rooms.back()->virt_number)];
    if (at < 0) at = i;
    t.in_zone[static_cast<uint16_t>(t.rooms.back()->zone_nr)].push_back(i);
  }
  return t;
}

ZoneMap build_zone_map(const zone_data& zone, const RoomTable& rooms, bool resets) {
  ZoneMap map;
  map.virt = zone.virt_number;
  map.name = first_line(zone.name);
  const int bit = door_bit();
  for (int i : rooms.in_zone[static_cast<uint16_t>(zone.virt_number)]) {
    const auto& room = rooms.rooms[static_cast<size_t>(i)];
    if (rooms.find(room->virt_number) != room.get()) continue;  // a duplicate number
    MapRoom mr;
    mr.virt = room->virt_number;
    mr.name = first_line(room->name);
    const GameRoom& here = game_view().state.room(room->virt_number);
    if (resets) mr.resets = reset_lines(here);
    map.rooms.push_back(std::move(mr));
    for (int d = 0; d < kDirections; ++d) {
      const dirs& e = room->exits[d];
      if (e.isset != 1) continue;
      MapExit x;
      x.from = room->virt_number;
      x.dir = d;
      x.to = e.toroomno;
      const room_data* to = rooms.find(e.toroomno);
      if (!to || to->zone_nr != zone.virt_number) {
        x.other_zone = true;
        x.stub = std::to_string(e.toroomno) + " " +
                 (to ? first_line(to->name) + " (zone " + std::to_string(to->zone_nr) + ")"
                     : "(no such room)");
      } else {
        const dirs& back = to->exits[kReverseDirection[d]];
        if (back.isset == 1 && back.toroomno == room->virt_number) {
          // A pair is drawn once, from the first of its two exits.
          if (std::pair(to->virt_number, kReverseDirection[d]) < std::pair(room->virt_number, d))
            continue;
          x.back_dir = kReverseDirection[d];
        }
      }
      x.door = bit >= 0 && (e.doorflag >> bit & 1u);
      // The state the game's D lines leave the door in: open when none sets it.
      if (x.door && zd_list.has(here.doors[d].state))
        x.door_state = zd_list.name(here.doors[d].state);
      x.key = e.keynumber;
      map.exits.push_back(std::move(x));
    }
  }
  place_by_compass(map);
  return map;
}

void place_by_compass(ZoneMap& map) {
  std::map<int16_t, size_t> index;
  for (size_t i = 0; i < map.rooms.size(); ++i) index.emplace(map.rooms[i].virt, i);
  // The compass neighbours of every room, both ways of each exit.
  std::vector<std::vector<std::pair<int, size_t>>> next(map.rooms.size());
  std::vector<std::vector<size_t>> near(map.rooms.size());  // any exit within the zone
  for (const MapExit& e : map.exits) {
    if (e.other_zone) continue;
    auto a = index.find(e.from), b = index.find(e.to);
    if (a == index.end() || b == index.end() || a->second == b->second) continue;
    near[a->second].push_back(b->second);
    near[b->second].push_back(a->second);
    if (e.dir > 3) continue;
    next[a->second].emplace_back(e.dir, b->second);
    if (e.back_dir >= 0) next[b->second].emplace_back(e.back_dir, a->second);
  }
  int left = 0;  // the first free column east of the groups placed so far
  for (size_t start = 0; start < map.rooms.size(); ++start) {
    if (map.rooms[start].placed) continue;
    // One connected group on a grid of its own: a room whose place is taken
    // by another (where the exits disagree) stays off the grid.
    std::map<std::pair<int, int>, size_t> taken;
    std::vector<size_t> group;
    std::queue<size_t> todo;
    auto place = [&](size_t i, int x, int y) {
      if (taken.count({x, y})) return;
      map.rooms[i].placed = true;
      map.rooms[i].x = x;
      map.rooms[i].y = y;
      taken.emplace(std::pair(x, y), i);
      group.push_back(i);
      todo.push(i);
    };
    place(start, 0, 0);
    while (!todo.empty()) {
      const size_t i = todo.front();
      todo.pop();
      for (auto [dir, j] : next[i])
        if (!map.rooms[j].placed) place(j, map.rooms[i].x + kDx[dir], map.rooms[i].y + kDy[dir]);
    }
    // A room joined to the others only up or down is left to the layout,
    // which puts it beside them.
    if (group.size() == 1 && !near[start].empty()) {
      map.rooms[start].placed = false;
      continue;
    }
    // Then east of the groups before it.
    int min_x = 0, max_x = 0;
    for (size_t i : group)
      min_x = std::min(min_x, map.rooms[i].x), max_x = std::max(max_x, map.rooms[i].x);
    for (size_t i : group) map.rooms[i].x += left - min_x;
    left += max_x - min_x + 2;
  }
  // Rooms off the grid (joined up or down, or where the exits disagree) go
  // to a free place beside a room they are joined to.
  std::set<std::pair<int, int>> taken;
  for (const MapRoom& r : map.rooms)
    if (r.placed) taken.emplace(r.x, r.y);
  static constexpr int kBeside[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                        {0, 1}, {1, 0},  {0, -1}, {-1, 0}};
  for (bool moved = true; moved;) {
    moved = false;
    for (size_t i = 0; i < map.rooms.size(); ++i) {
      if (map.rooms[i].placed) continue;
      for (size_t j : near[i]) {
        if (!map.rooms[j].placed || map.rooms[i].placed) continue;
        for (const auto& d : kBeside) {
          const std::pair cell(map.rooms[j].x + d[0], map.rooms[j].y + d[1]);
          if (taken.insert(cell).second) {
            map.rooms[i].placed = moved = true;
            std::tie(map.rooms[i].x, map.rooms[i].y) = cell;
            break;
          }
        }
      }
    }
  }
}
