// Who hears of a room's deletion.
#include "redit.h"

namespace {

RoomDeletedHook room_deleted_hook = nullptr;

}  // namespace

void re_SetRoomDeletedHook(RoomDeletedHook hook) {
  room_deleted_hook = hook;
}

void re_RoomDeleted(int16_t vnum) {
  if (room_deleted_hook) room_deleted_hook(vnum);
}
