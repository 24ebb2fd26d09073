// The room kind: what the record commands and the store know of rooms.
#include <cstdio>

#include "kinds.h"
#include "redit.h"

// Builds the room descriptor from the world file, the prompts, two hooks into the simulation and
// the functions that read, write, print and edit a room. The hooks receive real numbers and turn
// them into virtual ones, which the simulation uses.
KindOf<room_data> make_room_kind(WorldFile& wf, const RoomKindReach& reach) {
  // True refuses the purge. The function is copied into the lambda, so the descriptor does not
  // depend on `reach` staying alive; an unbound one refuses nothing.
  auto occupied = [stood_in = reach.stood_in](const WorldFile& rooms, int nr) {
    if (!stood_in || rooms.virtual_at(nr) != stood_in()) return false;
    std::printf("Please leave the room before purging it.\n");
    return true;
  };
  auto deleted = [tell = reach.deleted](const WorldFile& rooms, int nr) {
    if (tell) tell(rooms.virtual_at(nr));
  };
  return {
      {
          wf,
          "Room",
          "Room-Nr  Name",
          {
              "Do you really want to CREATE/CLONE the room (YES/no)? ",
              "Do you really want to save the changes (YES/no)? ",
              "Do you really want to delete the room (yes/NO)? ",
              "*** Can't open temporary room file!!!\n",
              "*** ",
          },
          kRooms,
          deleted,
          occupied,
      },
      // Exits and extra descriptions are cloned with the room.
      {re_defaultroom,
       [](const WorldFile& wf, const Settings&, int nr, RecordNumber by) {
         return read_room(wf, nr, by);
       },
       write_room, print_room, re_EditRoom},
  };
}
