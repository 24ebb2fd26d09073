// The game's world as the simulator shows it: the world files as a save of
// the active zone would now leave them, reset as the game boots them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamereset.h"

struct GameView {
  std::vector<GameZone> zones;  // the zone file as the game reads it
  GameState state;              // after the boot-time reset
};

// The view now; made again only when a world file or the active zone changed.
const GameView& game_view();

// The zone whose range holds room `vnum` as the game counts ranges (the
// zones' top rooms in file order), or -1 when none does.
int16_t game_zone_of_room(int16_t vnum);
// The same for every room, in file order.
std::vector<int16_t> game_zones_of_rooms();

// The game's room `vnum` now.
const GameRoom& game_room(int16_t vnum);

// The position among the room's mobiles (items on the floor) of the n-th
// with number `nr`, or whose keywords match `pattern`; -1 when there is none.
int game_find_mobile(const GameRoom& room, int n, int16_t nr);
int game_find_mobile(const GameRoom& room, int n, const char* pattern);
int game_find_item(const GameRoom& room, int n, int16_t nr);
int game_find_item(const GameRoom& room, int n, const char* pattern);

// What the game did with the `letter` command that begins the `offset`-th
// line (from 0) of zone `zone`'s command lines; null when the game reads no
// such command there.
const GameResult* game_result_at(int16_t zone, int offset, char letter);

// The findings of the lines of zone `zone` (a position in `view.zones`) that
// do not do what they say, "zone Z, line L: CAUSE", in line order.
std::vector<std::string> game_zone_findings(const GameView& view, int zone);
