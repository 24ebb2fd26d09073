// What in the world still names a record: for the purge commands, which
// delete a record and leave the exits, keys and reset commands that name it.
#pragma once

#include <cstdint>

#include "worldload.h"

struct References {
  int exits = 0;   // exits of other rooms that lead to a room
  int keys = 0;    // exits whose key is an item
  int resets = 0;  // reset commands
};

// Counts, in the room and zone files as they stand on disk, what names the
// item, mobile or room `virt`.
References references_to(Kind kind, int16_t virt);

// After a purge is confirmed: one line on standard error when anything still
// names the record.
void warn_references(Kind kind, int16_t virt);
