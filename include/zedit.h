// The zone database: the zone file, the active zone's model of rooms, placed
// mobiles and items, and the store that writes that model back as reset commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dutil.h"
#include "store.h"

// The zone file, its scratch file and the definition-file prefix
// (ze_zonfile, ze_tempfile, ze_dbpath; zon_f, zon_index, top_of_zone).
extern WorldFile ze_world;

extern int16_t ze_activechanged;  // the active zone holds unsaved simulation changes

extern DefList zw_list;  // zwears.def: wear positions
extern DefList zr_list;  // zresets.def: reset modes
extern DefList zd_list;  // zdoors.def: door states

// ---------------------------------------------------------------- records

// One reset command as the file states it. Nothing builds these: the command
// lines go straight into the room model.
struct reset_com {
  char command;
  int16_t if_flag, arg1, arg2, arg3;
};

// What a command line read from the zone file brings into the model: the
// line as it stood (written back while the simulation leaves it as it is) and
// the lines before it that the model does not simulate (comments, R lines,
// lines it could not attach), written back in front of it. What the
// simulation makes has no line and no kept lines.
struct ze_source {
  std::vector<std::string> kept;
  std::string line;  // without its line end; empty when the simulation made the entry
};

// One worn item.
struct ze_mob_eq {
  int16_t pos;  // wear position, an index into zw_list
  int16_t obj;  // item number
  ze_source src;
};

// An item a mobile carries or a container holds.
struct ze_held {
  int16_t nr;
  ze_source src;
};

// A mobile placed in a room, with what it wears and carries.
struct ze_mob {
  int16_t nr;
  int16_t maxexist;
  std::vector<ze_mob_eq> eq;
  std::vector<ze_held> inv;
  ze_source src;
};

// An item placed on the floor of a room, with what was put into it.
struct ze_obj {
  int16_t nr;
  int16_t maxexist;
  std::vector<ze_held> inv;  // contents hold nothing themselves
  ze_source src;
};

// A room of the model. Its door states index zd_list.
struct ze_zone {
  int16_t room_nr;
  int16_t door[kDirections] = {};
  std::vector<ze_mob> mobs;  // in placing order
  std::vector<ze_obj> objs;  // in placing order
  // The D line read for each door and the state it set: the line is written
  // back while the door keeps that state. A door without a D line still holds
  // the lines kept before it, as every room writes its doors last.
  ze_source door_src[kDirections];
  int16_t door_read[kDirections] = {};
};

struct zone_data {
  Text name;
  int16_t virt_number = 0;
  int16_t lifespan = 0;
  int16_t age = 0;
  int16_t top = 0;
  int16_t reset_mode = 0;      // an index into zr_list
  std::vector<reset_com> cmd;  // always empty: the model holds the commands
  std::vector<ze_zone> zone;   // the model, one node per room, in creation order
  // The S line with the lines kept before it, and the lines after it up to
  // the next record: they belong to this record and are written back.
  ze_source end;
  std::vector<std::string> after_end;
  ReadFaults faults;  // header numbers the fields could not hold
};

// The template of new zones.
extern const zone_data ze_defaultzone;

// ---------------------------------------------------------------- the zone file

// Loads the zone definition files.
void ze_LoadDefs();
// Start-up and shut-down of the zone database. Shut-down offers to save a
// changed active zone first.
void ze_InitZEdit();
void ze_CloseZEdit();

// The header of a zone. None when there is no such zone.
std::unique_ptr<zone_data> read_zone(int nr, RecordNumber by);
// Real number of a zone, or -1.
int ze_GetRealNumber(int16_t wint);

// ---------------------------------------------------------------- the model

// The node of `roomnr`, appended when it is not there yet. The reference
// lasts until the next node is appended.
ze_zone& ze_existroom(zone_data& zon, int16_t roomnr);
// Appends a new, empty node for `roomnr`; the caller knows it has none yet.
ze_zone& ze_newroom(zone_data& zon, int16_t roomnr);
// The node of `roomnr`, or none (also when `zon` is none). Never creates.
ze_zone* ze_getroom(zone_data* zon, int16_t roomnr);
// Appends a mobile to the node; the reference lasts until the next one.
ze_mob& ze_loadmob(ze_zone& room, int16_t maxe, int16_t mobnr);
// Appends an item to the node's floor; the reference lasts until the next one.
ze_obj& ze_loadobj(ze_zone& room, int16_t maxe, int16_t objnr);
void ze_giveobj(ze_mob& mob, int16_t obj);
void ze_eqobj(ze_mob& mob, int16_t obj, int16_t pos);
void ze_putobj(ze_obj& obj, int16_t obj1);
// Puts item `obj1` into the last item `obj2` on the node's floor and gives
// the new content; none when the floor holds no such item.
ze_held* ze_putroomobj(ze_zone& room, int16_t obj1, int16_t obj2);
// Sets a door state; a direction outside 0..5 changes nothing.
void ze_setdoorstate(ze_zone& room, int16_t dir, int16_t state);
// Remove mobile (item) `pos` of the node with all it holds. The lines kept
// before its lines are not the builder's to purge: they move in front of
// what the room writes next.
void ze_removemob(ze_zone& room, size_t pos);
void ze_removeobj(ze_zone& room, size_t pos);

// Why a room's node is emptied. A purge by the builder keeps the doors and
// changes the active zone; a room deleted from the room file takes its doors
// with it, which alone changes nothing the builder did to the zone.
enum class NodeEmptying { kPurged, kRoomDeleted };
// Empties the node of room `nr` (ze_activechanged is set for kPurged).
// Nothing happens without a zone or without a node for that room.
void ze_free_zoneroom(zone_data* wzone, int16_t nr, NodeEmptying why);

// ---------------------------------------------------------------- the active zone

extern std::unique_ptr<zone_data> ze_activezone;

// A zone with its model built from its reset command lines. Lines that cannot
// be attached are reported and skipped. None when there is no such zone.
std::unique_ptr<zone_data> ze_load_zone(int nr, RecordNumber by);
// Offers to save the active zone when it holds unsaved changes; afterwards
// the changes count as offered, whatever the answer.
void ze_saveactive();
// Writes the active zone with its model, as its record would be saved, to a
// rescue file named on standard error; nothing when no zone is active or it
// holds no unsaved changes. For an ending that cannot ask.
void ze_RescueActiveZone();
// Makes zone `nr` (virtual) the active zone, after offering to save a changed
// one. No zone of that number leaves no zone active.
void ze_LoadZone(int16_t nr);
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
// Sets a door of the room (`state` indexes zd_list), creating the room's
// zone first when none is active.
void ze_DoorState(int16_t room, int dir, int16_t state);
// Remove the first placed mobile (item) of number `nr` from the room.
void ze_PurgeMobile(int16_t room, int16_t nr);
void ze_PurgeItem(int16_t room, int16_t nr);
// Empties the room's node; its doors stay.
void ze_PurgeAll(int16_t room);

// The position in `room` of the n-th placed mobile (item) with number `nr`,
// or whose keywords match `pattern`; -1 when there is none or no node.
int ze_FindNrMobRoom(int n, int16_t nr, const ze_zone* room);
int ze_FindMobRoom(int n, const char* pattern, const ze_zone* room);
int ze_FindNrItemRoom(int n, int16_t nr, const ze_zone* room);
int ze_FindItemRoom(int n, const char* pattern, const ze_zone* room);

// ---------------------------------------------------------------- saving

// Deletes, replaces or inserts zone `nr` (real) in the zone file after the
// question (ze_kind.save); `wzon` is written with its model. Deleting the
// active zone releases it. 1 when the file changed, 0 when the question was
// refused.
int16_t SaveToZETemp(int nr, StoreMode mode, const zone_data* wzon);
// Writes a zone's record, its model as reset command lines.
void ze_WriteZoneRecord(FILE* f, const zone_data& zon);
// How many integers a reset command of this letter holds, its if-flag
// included; 0 for letters that are no such command.
int ze_CommandNumbers(char letter);

// ---------------------------------------------------------------- creating and deleting

// Inserts a new zone `wint` whose header is a copy of `wzon`'s, after the
// question (ze_kind.clone_from); nothing when the number is taken.
void ze_doclone(const zone_data& wzon, int16_t wint);

// ---------------------------------------------------------------- lookup and display

// What the displays show for a reset mode that zresets.def does not name.
inline constexpr const char* kUnknownResetMode =
    "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZRESETS.DEF-!!!";
// The name of a reset mode, or `unknown` when the list has none for it.
const char* reset_mode_name(int16_t mode, const char* unknown);
// The "Zone-Values" block of a zone header.
void print_zon(const zone_data& wzon);

// ---------------------------------------------------------------- the editor

// Edits the header of zone `nr` (real) and saves it when a field changed; the
// active zone's own header is saved with the active zone's model.
void ze_EditZone(int nr);
