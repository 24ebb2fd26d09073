// Notes on standard error where the game does otherwise than the view.
#include "gamenotes.h"

#include <cstdio>
#include <string>
#include <vector>

#include "gameview.h"
#include "redit.h"
#include "zedit.h"

namespace {

// At most this many lines of a zone are told on entering it.
constexpr size_t kZoneNotes = 40;

// Each note a line; what standard output holds goes out first.
void notes(const std::vector<std::string>& texts) {
  // Returning here also leaves standard output unflushed when there is nothing to tell.
  if (texts.empty()) return;
  std::string all;
  // The notes are joined so that they go out in a single write, each with its own prefix and line
  // end.
  for (const std::string& t : texts) all += "orvocli: " + t + "\n";
  std::fflush(stdout);
  std::fwrite(all.data(), 1, all.size(), stderr);
}

void note(const std::string& text) {
  notes({text});
}

std::string where(const GameOrigin& from) {
  return "zone " + std::to_string(from.zone) + ", line " + std::to_string(from.line);
}

}  // namespace

void note_zone_entered(GameViews& views, int16_t zone) {
  size_t all = 0;
  std::vector<std::string> found = game_zone_findings(views, zone, kZoneNotes, all);
  // `all` counts every finding, `found` holds at most kZoneNotes of them: with 57 findings, 40 are
  // told and this line says 17 more. The test also keeps the unsigned subtraction from wrapping.
  if (all > kZoneNotes)
    found.push_back(std::to_string(all - kZoneNotes) + " more lines of zone " +
                    std::to_string(zone) + " do nothing in the game; orvocli check lists them");
  notes(found);
}

void note_room_entered(GameViews& views, const room_data& room) {
  const int16_t holding = game_zone_of_room(views, room.virt_number);
  // The order matters: a room enters told_rooms only once its zones differ, so one that agrees now
  // can still be told of later.
  if (holding == room.zone_nr || !views.told_rooms.insert(room.virt_number).second) return;
  const std::string name = "room " + std::to_string(room.virt_number);
  if (holding < 0 && views.files.zones.top >= 0)
    note(name + ": its number lies above the last zone's top room: the game stops at boot (Room " +
         std::to_string(room.virt_number) + " is outside of any zone.)");
  else if (holding >= 0)
    note(name + " names zone " + std::to_string(room.zone_nr) + ", but its number lies in zone " +
         std::to_string(holding) + "'s range, which is the game's zone for it");
}

void FailuresBefore::after_change() const {
  notes(watch_.new_findings());
}

// Looks only at what stands or lies directly in the room, not at items carried, worn or inside
// others, and tells of the first match alone. Any kind but 'M' is taken as an item.
void note_still_there(GameViews& views, int16_t room, char kind, int16_t nr) {
  const GameRoom& here = game_room(views, room);
  const GameView& v = game_view(views);
  auto tell = [&](const char* what, const GameOrigin& from) {
    note(std::string("the game still has ") + what + " " + std::to_string(nr) +
         " here: " + where(from) + " loads it");
  };
  if (kind == 'M') {
    // The room holds ids, which index the state's list; the number to compare is the record's
    // `nr`.
    for (int id : here.mobiles)
      if (v.state.mobiles[static_cast<size_t>(id)].nr == nr)
        return tell("mobile", v.state.mobiles[static_cast<size_t>(id)].from);
  } else {
    for (int id : here.items)
      if (v.state.items[static_cast<size_t>(id)].nr == nr)
        return tell("item", v.state.items[static_cast<size_t>(id)].from);
  }
}

// `dir` indexes the doors unchecked, so it must be a valid direction.
void note_door(GameViews& views, const ZoneDefinitions& defs, int16_t room, int dir,
               int16_t state) {
  const GameDoor& door = game_room(views, room).doors[dir];
  if (door.state == state) return;
  // A state the definitions do not name is told by number, such as "in state 7".
  const std::string name = defs.doors.has(door.state) ? defs.doors.name(door.state)
                                                      : "in state " + std::to_string(door.state);
  note(std::string("the game has this door ") + name + ": " +
       (door.line ? where({door.zone, door.line}) + " sets it last at boot" : "no D line sets it"));
}
