// Notes on standard error where the game does otherwise than the view.
#include "gamenotes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "gameview.h"
#include "redit.h"
#include "zedit.h"

namespace {

// At most this many lines of a zone are told on entering it.
constexpr size_t kZoneNotes = 40;

void note(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s\n", text.c_str());
}

// What a failing line is, whatever line it stands on now.
using FailureKey = std::array<int, 7>;
FailureKey key_of(const GameZone& z, const GameCommand& c, const GameResult& r) {
  return {z.vnum, c.letter, c.if_flag, c.arg[0], c.arg[1], c.arg[2], static_cast<int>(r.why)};
}

// Every failing line of the world: its key, its zone and its place there.
template <class Use>
void each_failure(const GameView& v, Use use) {
  for (size_t z = 0; z < v.zones.size(); ++z)
    for (size_t i = 0; i < v.zones[z].commands.size(); ++i) {
      const GameResult& r = v.state.results[z][i];
      if (r.failed()) use(key_of(v.zones[z], v.zones[z].commands[i], r), z, i);
    }
}

std::string where(const GameOrigin& from) {
  return "zone " + std::to_string(from.zone) + ", line " + std::to_string(from.line);
}

}  // namespace

void note_zone_entered(int16_t zone) {
  const GameView& v = game_view();
  for (size_t z = 0; z < v.zones.size(); ++z) {
    if (v.zones[z].vnum != zone) continue;
    const std::vector<std::string> found = game_zone_findings(v, static_cast<int>(z));
    for (size_t i = 0; i < found.size() && i < kZoneNotes; ++i) note(found[i]);
    if (found.size() > kZoneNotes)
      note(std::to_string(found.size() - kZoneNotes) + " more lines of zone " +
           std::to_string(zone) + " do nothing in the game; orvocli check lists them");
    return;
  }
}

void note_room_entered(const room_data& room) {
  static std::set<int16_t> told;
  const int16_t holding = game_zone_of_room(room.virt_number);
  if (holding == room.zone_nr || !told.insert(room.virt_number).second) return;
  const std::string name = "room " + std::to_string(room.virt_number);
  if (holding < 0 && ze_world.top >= 0)
    note(name + ": its number lies above the last zone's top room: the game stops at boot (Room " +
         std::to_string(room.virt_number) + " is outside of any zone.)");
  else if (holding >= 0)
    note(name + " names zone " + std::to_string(room.zone_nr) + ", but its number lies in zone " +
         std::to_string(holding) + "'s range, which is the game's zone for it");
}

FailuresBefore::FailuresBefore() {
  each_failure(game_view(),
               [this](const FailureKey& key, size_t, size_t) { keys_.push_back(key); });
  std::sort(keys_.begin(), keys_.end());
}

void FailuresBefore::after_change() const {
  const GameView& v = game_view();
  // Each line that failed before answers for one that fails now.
  std::vector<bool> answered(keys_.size());
  each_failure(v, [&](const FailureKey& key, size_t z, size_t i) {
    for (auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
         at != keys_.end() && *at == key; ++at)
      if (!answered[static_cast<size_t>(at - keys_.begin())]) {
        answered[static_cast<size_t>(at - keys_.begin())] = true;
        return;
      }
    note(game_finding(v.zones[z], v.zones[z].commands[i], v.state.results[z][i]));
  });
}

void note_still_there(int16_t room, char kind, int16_t nr) {
  const GameView& v = game_view();
  const GameRoom& here = v.state.room(room);
  auto tell = [&](const char* what, const GameOrigin& from) {
    note(std::string("the game still has ") + what + " " + std::to_string(nr) +
         " here: " + where(from) + " loads it");
  };
  if (kind == 'M') {
    for (int id : here.mobiles)
      if (v.state.mobiles[static_cast<size_t>(id)].nr == nr)
        return tell("mobile", v.state.mobiles[static_cast<size_t>(id)].from);
  } else {
    for (int id : here.items)
      if (v.state.items[static_cast<size_t>(id)].nr == nr)
        return tell("item", v.state.items[static_cast<size_t>(id)].from);
  }
}

void note_door(int16_t room, int dir, int16_t state) {
  const GameDoor& door = game_view().state.room(room).doors[dir];
  if (door.state == state) return;
  const std::string name =
      zd_list.has(door.state) ? zd_list.name(door.state) : "in state " + std::to_string(door.state);
  note(std::string("the game has this door ") + name + ": " +
       (door.line ? where({door.zone, door.line}) + " sets it last at boot" : "no D line sets it"));
}
