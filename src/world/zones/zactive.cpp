// The active zone: the zone of the room the simulator shows.
#include <utility>

#include "activezone.h"
#include "index.h"
#include "zedit.h"

void ActiveZone::take(std::unique_ptr<zone_data> zone) {
  zone_ = std::move(zone);
  changes_taken();
  forget_undo();
}

void ActiveZone::note_change() {
  pending_ = true;
  ++noted_;
}

void ActiveZone::changes_taken() {
  pending_ = false;
  ++noted_;
}

void ze_saveactive(Console& console, ActiveZone& active) {
  if (active && active.changes_pending()) {
    int nr = active.kind.world.real_number(active->virt_number);
    // A zone that is not in the file has no record to replace. A save
    // tells the simulator's view what the file holds now.
    if (nr >= 0 && active.kind.save(console, nr, kStoreSave, active.get()) && active.saved)
      active.saved(active->virt_number, active.change_count());
  }
  // Refused or not, the changes have had their offer.
  active.changes_taken();
  active.forget_undo();
}

void ze_make_active(Console& console, ActiveZone& active, int16_t nr) {
  ze_saveactive(console, active);
  active.take(nullptr);  // the old model's memory goes before the new one's comes
  active.take(ze_read_zone(active.kind.world, nr, RecordNumber::kVirtual, active.reading));
}

void ze_RoomDeleted(ActiveZone& active, int16_t vnum) {
  ze_empty_room(active.get(), vnum, RoomEmptying::kRoomDeleted);
}
