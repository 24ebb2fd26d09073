// What the simulation drops when a room is deleted.
#include "redit.h"

// Filled in when the zone model lands: the active zone drops the room's node.
void re_RoomDeleted(int16_t /*vnum*/) {}
