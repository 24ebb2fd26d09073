// The room blocks of the state mode.
#include "roomstate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "directions.h"

namespace {

std::string indent(int depth) {
  return std::string(static_cast<size_t>(2 * depth), ' ');
}

// Blocks that sort by their text, so that the order items were loaded in,
// which a world's edit may change, does not show.
std::string sorted(std::vector<std::string> blocks) {
  std::sort(blocks.begin(), blocks.end());
  std::string out;
  for (const std::string& b : blocks) out += b;
  return out;
}

std::string item_block(const GameState& s, int id, const std::string& word, int depth) {
  const GameItem& item = s.items[static_cast<size_t>(id)];
  std::vector<std::string> inside;
  for (int in : item.contents) inside.push_back(item_block(s, in, "IN", depth + 1));
  return indent(depth) + word + " " + std::to_string(item.nr) + "\n" + sorted(std::move(inside));
}

std::string mobile_block(const GameState& s, const GameMobile& m) {
  std::string out = indent(1) + "MOB " + std::to_string(m.nr) + "\n";
  std::vector<GameWorn> worn(m.eq.begin(), m.eq.end());
  std::stable_sort(worn.begin(), worn.end(),
                   [](const GameWorn& a, const GameWorn& b) { return a.pos < b.pos; });
  for (const GameWorn& w : worn) out += item_block(s, w.item, "EQ" + std::to_string(w.pos), 2);
  std::vector<std::string> carried;
  for (int id : m.inv) carried.push_back(item_block(s, id, "INV", 2));
  return out + sorted(std::move(carried));
}

// "EXIT 2 to=3003 key=0 door closed": the game keeps an exit to a room that
// does not exist as one to nowhere, and a D line closes or locks an exit
// whether the room file makes it a door or not.
std::string exit_line(const CheckContext& c, const ExitFacts& e, const GameDoor& door, int dir) {
  const int16_t to = e.to != kNowhere && c.has(kRooms, e.to) ? e.to : kNowhere;
  std::string out = indent(1) + "EXIT " + std::to_string(dir) + " to=" + std::to_string(to) +
                    " key=" + std::to_string(e.key);
  if (game_door(e.flags)) out += " door";
  if (door.line && (door.state == 1 || door.state == 2)) out += " closed";
  if (door.line && door.state == 2) out += " locked";
  if (e.flags == 2) out += " pickproof";
  return out + "\n";
}

std::string room_block(const CheckContext& c, const RoomFacts& facts, const GameRoom& room,
                       const GameState& s) {
  std::string out = "ROOM " + std::to_string(facts.virt) + "\n";
  for (int d = 0; d < kDirections; ++d)
    if (facts.exits[d].set) out += exit_line(c, facts.exits[d], room.doors[d], d);
  std::vector<std::string> here;
  for (int id : room.mobiles) here.push_back(mobile_block(s, s.mobiles[static_cast<size_t>(id)]));
  for (int id : room.items) here.push_back(item_block(s, id, "OBJ", 1));
  return out + sorted(std::move(here));
}

}  // namespace

std::map<int16_t, std::string> room_blocks(const CheckContext& c, const GameState& s) {
  std::map<int16_t, std::string> blocks;
  // The first record of a number is the one the game keeps.
  for (const RoomFacts& r : c.rooms)
    if (!blocks.contains(r.virt)) blocks.emplace(r.virt, room_block(c, r, s.room(r.virt), s));
  return blocks;
}
