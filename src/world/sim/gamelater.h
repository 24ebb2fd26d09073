// What a later reset of a zone does, in words: each of its lines, and what
// the rooms hold then that they did not after the boot-time reset. Between
// resets the game moves mobiles and items; these words show what the reset
// lines themselves add, with nothing moved.
#pragma once

#include <string>
#include <vector>

#include "gamereset.h"

// One line per command of `zone` that the reset runs, in file order, from
// what became of each on one later reset: "line 14: M 3001 loaded into room
// 3000".
std::vector<std::string> game_later_lines(const GameZone& zone,
                                          const std::vector<GameResult>& results);

// Per room in number order whose state in `after` differs from `boot`, one
// line per difference: "room 3001: + item 3021 in item 3020 (now 4)".
std::vector<std::string> game_room_changes(const GameState& boot, const GameState& after);
