// The room kind: what the record commands and the store know of rooms.
#include <cstdio>
#include <functional>
#include <utility>

#include "kinds.h"
#include "redit.h"

namespace {

std::function<int16_t()> room_stood_in;

bool room_occupied(const WorldFile& wf, int nr) {
  if (!room_stood_in || wf.virtual_at(nr) != room_stood_in()) return false;
  std::printf("Please leave the room before purging it.\n");
  return true;
}

}  // namespace

void re_set_room_stood_in(std::function<int16_t()> room) {
  room_stood_in = std::move(room);
}

KindOf<room_data> make_room_kind(WorldFile& wf) {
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
          [](const WorldFile& wf, int nr) { re_RoomDeleted(wf.virtual_at(nr)); },
          room_occupied,
      },
      // Exits and extra descriptions are cloned with the room.
      {re_defaultroom,
       [](const WorldFile& wf, const Settings&, int nr, RecordNumber by) {
         return read_room(wf, nr, by);
       },
       write_room, print_room, re_EditRoom},
  };
}
