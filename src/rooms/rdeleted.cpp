// What the simulation drops when a room is deleted.
#include "redit.h"
#include "zedit.h"

void re_RoomDeleted(int16_t vnum) {
  // The active zone forgets what it placed in the room and its doors; this
  // alone does not count as a change of the zone.
  if (ze_activezone) ze_free_zoneroom(ze_activezone.get(), vnum, 1);
}
