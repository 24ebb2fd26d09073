// The active zone: the zone of the room the simulator shows, with whether it
// holds changes not yet offered for saving and the changes undo takes back.
// The session holds one; a mode or a test that needs one makes its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rescue.h"
#include "zedit.h"

class Console;

class ActiveZone {
 public:
  // Read from and saved to the zone file of `kind`.
  explicit ActiveZone(const KindOf<zone_data>& kind) : kind(kind) {}
  ActiveZone(const ActiveZone&) = delete;
  ActiveZone& operator=(const ActiveZone&) = delete;

  // The zone, or none.
  zone_data* get() const { return zone_.get(); }
  zone_data* operator->() const { return zone_.get(); }
  zone_data& operator*() const { return *zone_; }
  explicit operator bool() const { return zone_ != nullptr; }

  // Makes `zone` the active zone (none: no zone is active), with no changes
  // pending and no steps to undo: they spoke of the zone it had.
  void take(std::unique_ptr<zone_data> zone);

  // Whether it holds changes not yet offered for saving (the prompt shows
  // it, leaving the zone and the end of the session ask for it).
  bool changes_pending() const { return pending_; }
  // The model's operations call this for each change they make to the zone:
  // its header, its lines, what it places, its doors.
  void note_change();
  // No changes are pending any more: they were saved, refused, rescued or
  // dropped with the zone, or an undo went back to before them.
  void changes_taken();
  // Goes up with every change noted and every taking: while it stays, the
  // zone is as it was, and what was made from it holds.
  unsigned change_count() const { return noted_; }

  // Keeps `before`, the zone as it was before the command `what` changed it,
  // with whether changes were pending then.
  void keep_undo_step(zone_data before, bool changes_pending, std::string what);
  // Takes back the latest change that is still kept, and whether changes
  // were pending before it, and gives the command that made it; none when
  // there is none.
  std::optional<std::string> undo();
  // Forgets the kept changes: the zone was saved, dropped or replaced.
  void forget_undo() { steps_.clear(); }

  const KindOf<zone_data>& kind;  // the zone file's
  // How its zones are read: what the game's view tells the reader.
  ZoneReading reading;
  // A save of zone `zone`, holding `changes` (its change count), reached the
  // zone file (null: nobody is told).
  std::function<void(int16_t zone, unsigned changes)> saved;

 private:
  // The zone as it was before a change, and what the change was.
  struct UndoStep {
    zone_data zone;
    bool changes_pending;
    std::string what;
  };

  std::unique_ptr<zone_data> zone_;
  // Written by note_change and changes_taken only.
  bool pending_ = false;
  unsigned noted_ = 0;  // every note and every taking counts one
  // The latest last; all of the zone active now.
  std::vector<UndoStep> steps_;
};

// Keeps the active zone as it is before a simulation change (`what`, the
// command that makes it); when the change altered the zone, `undo` can take
// it back.
class ZoneUndoPoint {
 public:
  ZoneUndoPoint(ActiveZone& active, std::string what);
  ~ZoneUndoPoint();
  ZoneUndoPoint(const ZoneUndoPoint&) = delete;
  ZoneUndoPoint& operator=(const ZoneUndoPoint&) = delete;

 private:
  ActiveZone& active_;
  std::string what_;
  std::optional<zone_data> before_;
  bool changes_pending_ = false;
  std::string text_;  // the zone's record before, as a save would write it
};

// Offers to save the active zone when it holds unsaved changes; afterwards
// the changes count as offered, whatever the answer.
void ze_saveactive(Console& console, ActiveZone& active);
// Writes the active zone with its model, as its record would be saved, to a
// rescue file named on standard error, for an ending that cannot ask; then
// its changes count as taken. Nothing is written when no zone is active or
// it holds no unsaved changes.
void ze_RescueActiveZone(ActiveZone& active, RescueNaming naming);
// Makes zone `nr` (virtual) the active zone, after offering to save a changed
// one. No zone of that number leaves no zone active.
void ze_make_active(Console& console, ActiveZone& active, int16_t nr);
// The unified diff of the zone file against what saving the active zone now
// would write; empty when there is no active zone or a save changes nothing.
std::string ze_active_diff(const ActiveZone& active);
// The active zone forgets what it placed in room `vnum`, deleted from the
// room file, and its doors.
void ze_RoomDeleted(ActiveZone& active, int16_t vnum);

// Start-up and shut-down of the zone database over the zone file of
// `active`, which reads its definition files into `defs`. Shut-down offers to
// save a changed active zone first.
void ze_InitZEdit(Console& console, ActiveZone& active, ZoneDefinitions& defs,
                  std::vector<std::string>& taken_from_install);
void ze_CloseZEdit(Console& console, ActiveZone& active);
// The active zone goes with record `nr` (real), and its unsaved changes
// with it.
void ze_drop_if_record(ActiveZone& active, const WorldFile& wf, int nr);

// Edits the header of zone `nr` (real) and saves it when a field changed; the
// active zone's own header is saved with the active zone's model.
void ze_EditZone(ActiveZone& active, const KindContext& context, const KindOf<zone_data>& kind,
                 int nr);

// ---------------------------------------------------------------- simulating

// The operations behind the simulation commands. They work on the active
// zone and the node of room `room` (a virtual number), the room the builder
// stands in. Mobiles and items are given by virtual number, placed ones by
// their position in that room's node, as the Find operations return it.

// Place a mobile (item) in the room with max-exist `maxexist`, creating the
// room's zone, as `rooms` (the room file) gives it, first when none is active.
inline constexpr int16_t kLoadedMaxExist = 99;
void ze_LoadMobile(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                   int16_t nr, int16_t maxexist = kLoadedMaxExist);
void ze_LoadItem(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                 int16_t nr, int16_t maxexist = kLoadedMaxExist);
// Give, wear and put: `mob` and `obj2` are positions in the room's node.
void ze_GiveItemMob(ActiveZone& active, int16_t room, int16_t obj, int mob);
void ze_WearItemMob(ActiveZone& active, int16_t room, int16_t obj, int mob, int16_t pos);
void ze_GiveItemItem(ActiveZone& active, int16_t room, int16_t obj, int obj2);
// Sets a door of the room (`state` indexes ZoneDefinitions::doors),
// creating the room's zone first when none is active.
void ze_DoorState(Console& console, ActiveZone& active, const WorldFile& rooms, int16_t room,
                  int dir, int16_t state);
// Remove the first placed mobile (item) of number `nr` from the room; when
// that one was read from the file and the simulation placed one of that
// number too, neither holding anything, the last one placed goes instead, so
// that a load and a purge leave the zone as it was.
// False when the room holds no such entry: the caller says nothing was found.
bool ze_PurgeMobile(ActiveZone& active, int16_t room, int16_t nr);
bool ze_PurgeItem(ActiveZone& active, int16_t room, int16_t nr);
// Empties the room's node; its doors stay.
void ze_PurgeAll(ActiveZone& active, int16_t room);
