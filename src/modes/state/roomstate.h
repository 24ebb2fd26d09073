// A room as the game holds it after its resets, as a block of text that
// compares line by line with another world's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "checks.h"
#include "gamereset.h"

// Every room of the room file, by number: "ROOM 3001" and, two blanks further
// in per level, its exits by direction, then its mobiles and floor items with
// what they wear (by position), carry and hold, each group sorted by its text.
std::map<int16_t, std::string> room_blocks(const CheckContext& c, const GameState& s);
