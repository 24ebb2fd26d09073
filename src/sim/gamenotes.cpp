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

// Standard output is buffered, so it is flushed first: on a terminal that shows both streams, the
// note then follows the text it belongs to.
void note(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s\n", text.c_str());
}

// A command and why it failed, whatever line it stands on now.
std::array<int, 6> key_of(const GameCommand& c, const GameResult& r) {
  return {c.letter, c.if_flag, c.arg[0], c.arg[1], c.arg[2], static_cast<int>(r.why)};
}

std::string where(const GameOrigin& from) {
  return "zone " + std::to_string(from.zone) + ", line " + std::to_string(from.line);
}

}  // namespace

// A zone number the view does not hold prints nothing.
void note_zone_entered(int16_t zone) {
  const GameView& v = game_view();
  for (size_t z = 0; z < v.zones.size(); ++z) {
    if (v.zones[z].vnum != zone) continue;
    const std::vector<std::string> found = game_zone_findings(v, static_cast<int>(z));
    for (size_t i = 0; i < found.size() && i < kZoneNotes; ++i) note(found[i]);
    // With 45 findings, 40 are told and this line counts the other 5.
    if (found.size() > kZoneNotes)
      note(std::to_string(found.size() - kZoneNotes) + " more lines of zone " +
           std::to_string(zone) + " do nothing in the game; orvocli check lists them");
    return;
  }
}

void note_room_entered(const room_data& room) {
  static std::set<int16_t> told;
  const int16_t holding = game_zone_of_room(room.virt_number);
  // The order matters: a room whose two zones agree is left out of `told`, so it can still be told
  // of if they come to differ later. insert() then lets each differing room through once.
  if (holding == room.zone_nr || !told.insert(room.virt_number).second) return;
  const std::string name = "room " + std::to_string(room.virt_number);
  if (holding < 0 && ze_world.top >= 0)
    note(name + ": its number lies above the last zone's top room: the game stops at boot (Room " +
         std::to_string(room.virt_number) + " is outside of any zone.)");
  else if (holding >= 0)
    note(name + " names zone " + std::to_string(room.zone_nr) + ", but its number lies in zone " +
         std::to_string(holding) + "'s range, which is the game's zone for it");
}

// To be made before the change. It copies what it needs (zone numbers, command counts, keys of
// failed commands) instead of keeping references into the view, and after_change() compares the
// view of that later moment with these copies. Failures are stored in rising order of position,
// which the comparison relies on.
FailuresBefore::FailuresBefore() {
  const GameView& v = game_view();
  zones_.reserve(v.zones.size());
  for (size_t z = 0; z < v.zones.size(); ++z) {
    const std::vector<GameCommand>& commands = v.zones[z].commands;
    Zone& before = zones_.emplace_back(Zone{v.zones[z].vnum, commands.size(), {}});
    for (size_t i = 0; i < commands.size(); ++i)
      if (v.state.results[z][i].failed())
        before.failed.push_back({i, key_of(commands[i], v.state.results[z][i])});
  }
}

void FailuresBefore::after_change() const {
  const GameView& v = game_view();
  for (size_t z = 0; z < v.zones.size(); ++z) {
    const GameZone& zone = v.zones[z];
    const std::vector<GameResult>& results = v.state.results[z];
    // A zone is matched by position and number together. Without a match there is nothing to
    // compare with, and all its failures are told.
    const Zone* before = z < zones_.size() && zones_[z].vnum == zone.vnum ? &zones_[z] : nullptr;
    // A zone whose lines stayed is held line against line; one that gained or
    // lost lines, each failing line against one that failed alike before.
    const bool same_lines = before && before->commands == zone.commands.size();
    // Used only when the number of commands changed; it may hold the same key several times.
    std::vector<std::array<int, 6>> unanswered;
    if (before && !same_lines)
      for (const Failed& f : before->failed) unanswered.push_back(f.key);
    size_t next = 0;  // the first failure before at or after line i
    for (size_t i = 0; i < zone.commands.size(); ++i) {
      if (!results[i].failed()) continue;
      const std::array<int, 6> key = key_of(zone.commands[i], results[i]);
      // `next` only moves forward, as both sides run in rising order. A failure is passed over
      // only if the same position failed before with the same key; an edited command that still
      // fails is told again.
      if (same_lines) {
        while (next < before->failed.size() && before->failed[next].at < i) ++next;
        if (next < before->failed.size() && before->failed[next].at == i &&
            before->failed[next].key == key)
          continue;
      } else {
        auto at = std::find(unanswered.begin(), unanswered.end(), key);
        if (at != unanswered.end()) {
          // Each earlier failure excuses one present one: with two alike before and three alike
          // now, the third is told.
          unanswered.erase(at);
          continue;
        }
      }
      note(game_finding(zone, zone.commands[i], results[i]));
    }
  }
}

// Meant for after a purge, once the zone has changed. It stops at the first match, so several
// loads of the same number give one note, naming the zone and line that loaded the first. Any kind
// but 'M' is looked up among the items.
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
  // Silent when the game ends up with the state asked for.
  if (door.state == state) return;
  // A state the list has no name for is shown by its number, such as "in state 9".
  const std::string name =
      zd_list.has(door.state) ? zd_list.name(door.state) : "in state " + std::to_string(door.state);
  // A `line` of 0 means that no D line set the door; otherwise the note points to the one that
  // decided its state.
  note(std::string("the game has this door ") + name + ": " +
       (door.line ? where({door.zone, door.line}) + " sets it last at boot" : "no D line sets it"));
}
