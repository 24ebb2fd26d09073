// Layer world/zones: the zone kind and the active zone's model of its rooms, mobiles and items
//
// The zone database: the zone file, the active zone's model of rooms, placed
// mobiles and items, and the store that writes that model back as reset commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions.h"
#include "deflist.h"
#include "directions.h"
#include "index.h"
#include "kinds.h"
#include "readfaults.h"
#include "resetcommands.h"
#include "store.h"
#include "text.h"

// The zone file, its scratch file and the definition-file prefix
// (ze_zonfile, ze_tempfile, ze_dbpath; zon_f, zon_index, top_of_zone).
extern WorldFile ze_world;

// ---------------------------------------------------------------- records

// The zone's command list is one sequence of lines, in file order: the lines
// read from the file (those the model takes and those it keeps without
// simulating: comments, R lines, lines it could not attach) and the lines the
// simulation makes. Model entries name their line by its id, which stays the
// same while lines come and go around it. 0 names no line.
using ze_lineid = int32_t;

// The text comes first, so that the id and the flags share the last word: a
// large zone holds many lines.
struct ze_line {
  std::string text;  // without its line end: as read, or as the simulation made it
  ze_lineid id;
  bool made = false;    // made by the simulation, in the writer's form
  bool written = true;  // false while the state of its door keeps this D line out
};
static_assert(sizeof(ze_line) <= sizeof(std::string) + 8);

// One worn item.
struct ze_mob_eq {
  int16_t pos;  // wear position, an index into ZoneDefinitions::wears
  int16_t obj;  // item number
  ze_lineid line = 0;
};

// An item a mobile carries or a container holds.
struct ze_held {
  int16_t nr;
  ze_lineid line = 0;
};

// A mobile placed in a room, with what it wears and carries.
struct ze_mob {
  int16_t nr;
  int16_t maxexist;
  std::vector<ze_mob_eq> eq;
  std::vector<ze_held> inv;
  ze_lineid line = 0;
};

// An item placed on the floor of a room, with what was put into it.
struct ze_obj {
  int16_t nr;
  int16_t maxexist;
  std::vector<ze_held> inv;  // contents hold nothing themselves
  ze_lineid line = 0;
};

// A D line of a door: as read, and the state it was read with, so that it
// comes back as read while the door has that state. The line the simulation
// makes for a door without one has no read text.
struct ze_door_line {
  ze_lineid line;
  int16_t read_state = 0;
  std::string read;
};

// A room of the zone model: what the zone's commands place in it and do to
// its doors. Its door states index ZoneDefinitions::doors.
struct ZoneRoom {
  int16_t room_nr;
  int16_t door[kDirections] = {};                     // the state of the door's last D line
  std::vector<ze_mob> mobs;                           // in placing order
  std::vector<ze_obj> objs;                           // in placing order
  std::vector<ze_door_line> door_lines[kDirections];  // in file order
};

struct zone_data {
  Text name;
  int16_t virt_number = 0;
  int16_t lifespan = 0;
  int16_t top = 0;
  int16_t reset_mode = 0;       // an index into ZoneDefinitions::resets
  std::vector<ZoneRoom> rooms;  // the model, one per room, in creation order
  std::vector<ze_line> lines;   // the command lines, in the order they are written
  ze_lineid last_line = 0;      // the id the latest line was given
  // The S line (empty when the record had none), and the lines after it up
  // to the next record: they belong to this record and are written back.
  std::string end;
  std::vector<std::string> after_end;
  ReadFaults faults;  // header numbers the fields could not hold
};

// The template of new zones.
extern const zone_data ze_defaultzone;

// ---------------------------------------------------------------- the zone file

// Loads the zone definition files into `defs`.
void ze_LoadDefs(ZoneDefinitions& defs, std::vector<std::string>& taken_from_install);
// Start-up and shut-down of the zone database. Shut-down offers to save a
// changed active zone first.
void ze_InitZEdit(ZoneDefinitions& defs, std::vector<std::string>& taken_from_install);
void ze_CloseZEdit();

// The header of a zone. None when there is no such zone.
std::unique_ptr<zone_data> read_zone_header(int nr, RecordNumber by);

// ---------------------------------------------------------------- the model

// The node of `roomnr`, appended when it is not there yet. The reference
// lasts until the next node is appended.
ZoneRoom& ze_find_or_add_room(zone_data& zon, int16_t roomnr);
// Appends a new, empty node for `roomnr`; the caller knows it has none yet.
ZoneRoom& ze_add_room(zone_data& zon, int16_t roomnr);
// The node of `roomnr`, or none (also when `zon` is none). Never creates.
ZoneRoom* ze_find_room(zone_data* zon, int16_t roomnr);
// Appends a line read from the file to the command list; gives its id.
ze_lineid ze_add_read_line(zone_data& zon, std::string text);
// The line of that id, or none.
const ze_line* ze_findline(const zone_data& zon, ze_lineid id);

// What the simulation places. Each entry gets a line in the writer's form,
// put where the builder would look for it, and never where it would change
// what a line of the file does (zplace.h).
// Appends a mobile to the node; the reference lasts until the next one.
ze_mob& ze_add_mob(zone_data& zon, ZoneRoom& room, int16_t maxe, int16_t mobnr);
// Appends an item to the node's floor; the reference lasts until the next one.
ze_obj& ze_add_obj(zone_data& zon, ZoneRoom& room, int16_t maxe, int16_t objnr);
void ze_giveobj(zone_data& zon, ze_mob& mob, int16_t obj);
void ze_eqobj(zone_data& zon, ze_mob& mob, int16_t obj, int16_t pos);
void ze_putobj(zone_data& zon, ze_obj& obj, int16_t obj1);
// Sets a door state; a direction outside 0..5 changes nothing. Every D line
// of the zone for that door takes the state, each at its place; a door
// without one gets a new line. At state 0 the door's D lines are written
// only when one of them was read with state 0.
void ze_setdoorstate(zone_data& zon, ZoneRoom& room, int16_t dir, int16_t state);
// Remove mobile (item) `pos` of the node with all it holds, and their lines;
// every other line stays where it stands.
void ze_removemob(zone_data& zon, ZoneRoom& room, size_t pos);
void ze_removeobj(zone_data& zon, ZoneRoom& room, size_t pos);

// Why a room's node is emptied. A purge by the builder keeps the doors and
// changes the active zone; a room deleted from the room file takes its doors
// with it, which alone changes nothing the builder did to the zone.
enum class RoomEmptying { kPurged, kRoomDeleted };
// Empties the node of room `nr` (a kPurged notes a change of the active zone).
// Nothing happens without a zone or without a node for that room.
void ze_empty_room(zone_data* wzone, int16_t nr, RoomEmptying why);

// ---------------------------------------------------------------- the active zone

extern std::unique_ptr<zone_data> ze_activezone;

// Whether the active zone holds changes not yet offered for saving (the
// prompt shows it, leaving the zone and the end of the session ask for it).
bool ze_active_changes_pending();
// The model's operations call this for each change they make to the active
// zone: its header, its lines, what it places, its doors.
void ze_note_active_change();
// No changes are pending any more: they were saved, refused, rescued or
// dropped with the zone, or an undo went back to before them.
void ze_active_changes_taken();
// Goes up with every change noted and every taking: while it stays, the
// active zone is as it was, and what was made from it holds.
unsigned ze_active_change_count();

// A zone with its model built from its reset command lines. Lines that cannot
// be attached are reported and kept where they stand. None when there is no
// such zone.
std::unique_ptr<zone_data> ze_read_zone(int nr, RecordNumber by);
// Where ze_read_zone's reports go: by default the session's own words on
// standard output. A mode that reads the world only to look at it takes each
// with the zone, the offset of its line in the zone file and what the session
// would say (without its line end); nullptr gives the default back.
using ZoneReadingNote = void (*)(int16_t zone, long offset, const std::string& said);
void ze_note_zone_reading(ZoneReadingNote note);
// What the zone model asks of the game's view and tells it, the view being a
// layer above: the simulation installs them, bound to its world, while it
// runs (null: no view).
struct ZoneViewHooks {
  // Whether the game put the item of the zone's P line at `offset` (among its
  // command lines) into a container.
  std::function<bool(int16_t zone, int offset)> puts_into_container;
  // A save of the active zone `zone`, holding `changes` (its change count),
  // reached the zone file.
  std::function<void(int16_t zone, unsigned changes)> active_zone_saved;
};
void ze_set_view_hooks(const ZoneViewHooks& hooks);
// The hooks installed.
const ZoneViewHooks& ze_view_hooks();
// Offers to save the active zone when it holds unsaved changes; afterwards
// the changes count as offered, whatever the answer.
void ze_saveactive();
// Writes the active zone with its model, as its record would be saved, to a
// rescue file named on standard error; nothing when no zone is active or it
// holds no unsaved changes. For an ending that cannot ask.
void ze_RescueActiveZone();
// Makes zone `nr` (virtual) the active zone, after offering to save a changed
// one. No zone of that number leaves no zone active.
void ze_make_active(int16_t nr);
// Keeps the active zone as it is before a simulation change (`what`, the
// command that makes it); when the change altered the zone, `ze_undo` can
// take it back.
class ZoneUndoPoint {
 public:
  explicit ZoneUndoPoint(std::string what);
  ~ZoneUndoPoint();
  ZoneUndoPoint(const ZoneUndoPoint&) = delete;
  ZoneUndoPoint& operator=(const ZoneUndoPoint&) = delete;

 private:
  std::string what_;
  std::optional<zone_data> before_;
  bool changes_pending_ = false;
  std::string text_;  // the zone's record before, as a save would write it
};
// Takes back the latest change of the active zone that is still kept, and
// whether changes were pending before it, and gives the command that made it;
// none when there is none.
std::optional<std::string> ze_undo();
// Forgets the kept changes: the active zone was saved, dropped or replaced.
void ze_forget_undo();
// The unified diff of the zone file against what saving the active zone now
// would write; empty when there is no active zone or a save changes nothing.
std::string ze_active_diff();
// The active zone forgets what it placed in room `vnum`, deleted from the
// room file, and its doors; ze_InitZEdit has the rooms call it.
void ze_RoomDeleted(int16_t vnum);

// ---------------------------------------------------------------- simulating

// The operations behind the simulation commands. They work on the active
// zone and the node of room `room` (a virtual number), the room the builder
// stands in. Mobiles and items are given by virtual number, placed ones by
// their position in that room's node, as the Find operations return it.

// Place a mobile (item) in the room with max-exist `maxexist`, creating the
// room's zone first when none is active.
inline constexpr int16_t kLoadedMaxExist = 99;
void ze_LoadMobile(int16_t room, int16_t nr, int16_t maxexist = kLoadedMaxExist);
void ze_LoadItem(int16_t room, int16_t nr, int16_t maxexist = kLoadedMaxExist);
// Give, wear and put: `mob` and `obj2` are positions in the room's node.
void ze_GiveItemMob(int16_t room, int16_t obj, int mob);
void ze_WearItemMob(int16_t room, int16_t obj, int mob, int16_t pos);
void ze_GiveItemItem(int16_t room, int16_t obj, int obj2);
// Sets a door of the room (`state` indexes ZoneDefinitions::doors), creating the room's
// zone first when none is active.
void ze_DoorState(int16_t room, int dir, int16_t state);
// Remove the first placed mobile (item) of number `nr` from the room; when
// that one was read from the file and the simulation placed one of that
// number too, neither holding anything, the last one placed goes instead, so
// that a load and a purge leave the zone as it was.
// False when the room holds no such entry: the caller says nothing was found.
bool ze_PurgeMobile(int16_t room, int16_t nr);
bool ze_PurgeItem(int16_t room, int16_t nr);
// Empties the room's node; its doors stay.
void ze_PurgeAll(int16_t room);

// The position in `room` of the n-th placed mobile (item) with number `nr`,
// or whose keywords match `pattern`; -1 when there is none or no node.
int ze_FindNrMobRoom(int n, int16_t nr, const ZoneRoom* room);
int ze_FindMobRoom(int n, const char* pattern, const ZoneRoom* room);
int ze_FindNrItemRoom(int n, int16_t nr, const ZoneRoom* room);
int ze_FindItemRoom(int n, const char* pattern, const ZoneRoom* room);

// ---------------------------------------------------------------- saving

// Deletes, replaces or inserts zone `nr` (real) in the zone file after the
// question (ze_kind.save); `wzon` is written with its model. Deleting the
// active zone releases it. True when the file changed.
bool change_zone_record(int nr, StoreMode mode, const zone_data* wzon);
// Writes a zone's record: its header, its command lines in their order, the
// S line and what follows it.
void ze_WriteZoneRecord(FILE* f, const zone_data& zon);
// Reads up to four integers (kResetNumbers) after a command line's letter, as
// the format " %d %d %d %d" reads them, and gives how many it read.
int ze_ScanCommand(std::string_view line, int v[kResetNumbers]);

// ---------------------------------------------------------------- creating and deleting

// Inserts a new zone `wint` whose header is a copy of `wzon`'s, after the
// question (ze_kind.clone_from); nothing when the number is taken.
void ze_doclone(const zone_data& wzon, int16_t wint);

// ---------------------------------------------------------------- lookup and display

// What the displays show for a reset mode that zresets.def does not name.
inline constexpr const char* kUnknownResetMode =
    "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZRESETS.DEF-!!!";
// The name of a reset mode, or `unknown` when the list has none for it.
const char* reset_mode_name(const ZoneDefinitions& defs, int16_t mode, const char* unknown);
// The "Zone-Values" block of a zone header.
void print_zon(const KindContext& context, const zone_data& wzon);

// ---------------------------------------------------------------- the editor

// Edits the header of zone `nr` (real) and saves it when a field changed; the
// active zone's own header is saved with the active zone's model.
void ze_EditZone(const KindContext& context, int nr);

// The zone kind's descriptor, for the record commands and the store.
extern const KindOf<zone_data> ze_kind;
