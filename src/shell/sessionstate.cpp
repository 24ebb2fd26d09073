// The session's kind descriptors, by kind.
#include "sessionstate.h"

const RecordKind& SessionState::kind(Kind kind) const {
  switch (kind) {
    case kItems:
      return item_kind;
    case kMobiles:
      return mobile_kind;
    case kRooms:
      return room_kind;
    default:
      return world.zone_kind;
  }
}
