// What the simulator tells on standard error where the game does otherwise
// than the builder's view or command would have it.
#pragma once

#include <cstdint>

#include "definitions.h"
#include "gameview.h"

struct room_data;

// The lines of zone `zone` that do nothing in the game or crash it, one line
// each, a few dozen at most.
void note_zone_entered(GameViews& views, int16_t zone);
// Once per room: its zone field names another zone than the range that holds it.
void note_room_entered(GameViews& views, const room_data& room);

// What became of the world's lines before a change; `after_change` tells
// the failing lines the change brought.
class FailuresBefore {
 public:
  explicit FailuresBefore(GameViews& views) : watch_(views) {}
  void after_change() const;

 private:
  GameChangeWatch watch_;
};

// After a purge: the game still has a mobile ('M') or an item ('O') of that
// number in the room, loaded by another line.
void note_still_there(GameViews& views, int16_t room, char kind, int16_t nr);
// After a doorstate: the game's door is in another state.
void note_door(GameViews& views, const ZoneDefinitions& defs, int16_t room, int dir, int16_t state);
