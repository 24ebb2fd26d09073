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

// Loads the zone definition files, named after `dbpath`, into `defs`.
void ze_LoadDefs(const std::string& dbpath, ZoneDefinitions& defs,
                 std::vector<std::string>& taken_from_install);

// The header of a zone. None when there is no such zone.
std::unique_ptr<zone_data> read_zone_header(const WorldFile& wf, int nr, RecordNumber by);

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
// Empties the node of room `nr`; true when it had one (a kPurged is then a
// change of the zone). Nothing happens without a zone or without a node for
// that room.
bool ze_empty_room(zone_data* wzone, int16_t nr, RoomEmptying why);

// ---------------------------------------------------------------- reading a zone

// Where ze_read_zone's reports go, and what it asks of the game's view, the
// view being a layer above.
struct ZoneReading {
  // Takes each report with the zone, the offset of its line in the zone
  // file and what the session would say (without its line end); null: the
  // session's own words on standard output. A mode that reads the world only
  // to look at it sets it.
  std::function<void(int16_t zone, long offset, const std::string& said)> note;
  // Whether the game put the item of the zone's P line at `offset` (among
  // its command lines) into a container (null: it did not).
  std::function<bool(int16_t zone, int offset)> puts_into_container;
};

// A zone with its model built from its reset command lines. Lines that cannot
// be attached are reported and kept where they stand. None when there is no
// such zone.
std::unique_ptr<zone_data> ze_read_zone(const WorldFile& wf, int nr, RecordNumber by,
                                        const ZoneReading& reading);

// ---------------------------------------------------------------- finding what is placed

// The position in `room` of the n-th placed mobile (item) with number `nr`,
// or whose keywords (read from `mobiles`, `items`) match `pattern`; -1 when
// there is none or no node.
int ze_FindNrMobRoom(int n, int16_t nr, const ZoneRoom* room);
int ze_FindMobRoom(const WorldFile& mobiles, int n, const char* pattern, const ZoneRoom* room);
int ze_FindNrItemRoom(int n, int16_t nr, const ZoneRoom* room);
int ze_FindItemRoom(const WorldFile& items, int n, const char* pattern, const ZoneRoom* room);

// ---------------------------------------------------------------- saving

// Writes a zone's record: its header, its command lines in their order, the
// S line and what follows it.
void ze_WriteZoneRecord(FILE* f, const zone_data& zon);
// Reads up to four integers (kResetNumbers) after a command line's letter, as
// the format " %d %d %d %d" reads them, and gives how many it read.
int ze_ScanCommand(std::string_view line, int v[kResetNumbers]);

// ---------------------------------------------------------------- lookup and display

// What the displays show for a reset mode that zresets.def does not name.
inline constexpr const char* kUnknownResetMode =
    "*UNKNOWN* - PLEASE REPORT OR UPDATE -ZRESETS.DEF-!!!";
// The name of a reset mode, or `unknown` when the list has none for it.
const char* reset_mode_name(const ZoneDefinitions& defs, int16_t mode, const char* unknown);
// The "Zone-Values" block of a zone header.
void print_zon(const KindContext& context, const zone_data& wzon);

class ActiveZone;

// The zone kind's descriptor over the zone file `wf`, for the record
// commands and the store; a zone is saved with its model. The editor and a
// deletion reach `active` (null: the editor works as if no zone were active,
// a deletion drops none): the active zone's own header is saved with its
// model, and deleting the active zone releases it.
KindOf<zone_data> make_zone_kind(WorldFile& wf, ActiveZone* active);
