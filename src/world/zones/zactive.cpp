// The active zone: the zone of the room the simulator shows.
#include "index.h"
#include "zedit.h"

std::unique_ptr<zone_data> ze_activezone;

namespace {

// Written by the two functions below only: the model notes its changes, and
// whatever takes them says so.
bool changes_pending = false;
unsigned changes_noted = 0;  // every note and every taking counts one

}  // namespace

bool ze_active_changes_pending() {
  return changes_pending;
}

void ze_note_active_change() {
  changes_pending = true;
  ++changes_noted;
}

void ze_active_changes_taken() {
  changes_pending = false;
  ++changes_noted;
}

unsigned ze_active_change_count() {
  return changes_noted;
}

void ze_saveactive() {
  if (ze_activezone && changes_pending) {
    int nr = ze_world.real_number(ze_activezone->virt_number);
    // A zone that is not in the file has no record to replace. A save
    // tells the simulator's view what the file holds now.
    if (nr >= 0 && change_zone_record(nr, kStoreSave, ze_activezone.get()) &&
        ze_view_hooks().active_zone_saved)
      ze_view_hooks().active_zone_saved(ze_activezone->virt_number, changes_noted);
  }
  // Refused or not, the changes have had their offer.
  ze_active_changes_taken();
  ze_forget_undo();
}

void ze_make_active(int16_t nr) {
  ze_saveactive();
  ze_activezone.reset();
  ze_activezone = ze_read_zone(nr, RecordNumber::kVirtual);
}

void ze_RoomDeleted(int16_t vnum) {
  ze_empty_room(ze_activezone.get(), vnum, RoomEmptying::kRoomDeleted);
}
