// Who hears of a room's deletion.
#include <utility>

#include "redit.h"

namespace {

RoomDeletedHook room_deleted_hook;

}  // namespace

void re_SetRoomDeletedHook(RoomDeletedHook hook) {
  room_deleted_hook = std::move(hook);
}

void re_RoomDeleted(int16_t vnum) {
  if (room_deleted_hook) room_deleted_hook(vnum);
}
