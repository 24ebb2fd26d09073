// Creating, cloning and deleting rooms.
#include <cstdio>

#include "orvosim.h"
#include "redit.h"

// Creates and deletes rooms through requests to SaveToRETemp. A negative source number clones the
// default room; otherwise the source is read by its real number. The copy gets its new number and
// position before it is stored, and a number already in use ends the clone.
void re_CloneRoom(int nr1, int16_t nr2) {
  if (nr1 < 0) {
    re_doclone(re_defaultroom, nr2);
    return;
  }
  std::unique_ptr<room_data> source = read_room(nr1, RecordNumber::kReal);
  re_doclone(*source, nr2);
}

void re_doclone(const room_data& wroom, int16_t wint) {
  int at = re_world.insertion_position(wint);
  if (at < 0) {
    std::printf("Given Room-Number is already used! Clone canceled.\n");
    return;
  }
  // The default room is known by its address, so a copy of it would be reported as a clone.
  if (&wroom == &re_defaultroom)
    std::printf("Creating Dummy-Room at [%d].\n", wint);
  else
    std::printf("Cloning Room from [%d] to [%d].\n", wroom.virt_number, wint);
  room_data clone = wroom;  // exits and extra descriptions are copied with it
  clone.room_number = static_cast<int16_t>(at);
  clone.virt_number = wint;
  SaveToRETemp(at, kStoreCreate, &clone);
}

void re_PurgeRoom(int nr) {
  if (re_world.virtual_at(nr) == sim_get_curr_room()) {
    std::printf("Please leave the room before purging it.\n");
    return;
  }
  SaveToRETemp(nr, kStoreDelete, nullptr);
}
