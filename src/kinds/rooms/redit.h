// Layer kinds/rooms: the room kind
//
// The room database: its world file and settings, the room record, lookup,
// display, clone, purge and the room editor.
#pragma once

#include <cstdint>
#include <cstdio>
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
#include "store.h"
#include "text.h"

// Loads the room definition files, named after `dbpath`, into `defs`.
void re_LoadDefs(const std::string& dbpath, RoomDefinitions& defs,
                 std::vector<std::string>& taken_from_install);
// Start-up and shut-down of the room database over the room file `wf` (its
// path, scratch file and definition-file prefix set).
void re_InitREdit(Console& console, WorldFile& wf, RoomDefinitions& defs,
                  std::vector<std::string>& taken_from_install);
void re_CloseREdit(WorldFile& wf);

// ---------------------------------------------------------------- the room record

// The directions' display names, five characters each, so that columns line up.
extern const char* const direction_labels[kDirections];

// One exit.
struct room_exit {
  int16_t isset = 0;      // 1: the exit exists; otherwise its other fields are ignored
  Text gen_desc;          // what is seen looking this way
  Text doorname;          // the door's keywords
  uint32_t doorflag = 0;  // bit k named by entry k+1 of rdoors.def
  int16_t keynumber = 0;  // -1: no lock
  int16_t toroomno = 0;   // virtual number of the room it leads to
};

struct extra_desc {
  Text key;   // keywords
  Text desc;  // the text
};

constexpr int8_t kExtraPart = -1;
constexpr int8_t kKeptPart = -2;

struct room_data {
  int16_t room_number = 0;  // real number the record was read from
  int16_t virt_number = 0;
  Text name;
  Text description;
  int16_t zone_nr = 0;
  uint32_t flags = 0;  // bit k named by entry k+1 of rflags.def
  int16_t sector = 0;  // value v named by entry v+1 of rsects.def
  room_exit exits[kDirections];
  std::vector<extra_desc> extra;  // in file order
  // The D and E parts in the order the file had them: a direction,
  // kExtraPart for the next extra description, or kKeptPart for the next of
  // `kept_parts`. A save keeps that order.
  std::vector<int8_t> part_order;
  // Whole parts the room cannot hold (an exit in a direction beyond the six),
  // each as it stood in the file, through its last line end.
  std::vector<std::string> kept_parts;
  // Numbers the fields could not hold, and the text from the first part the
  // reader could not take (or from an S followed by more than white space)
  // to the next record: a save writes it back in place of its own S line.
  ReadFaults faults;
};

// The room a new file and rcreate start from.
extern const room_data re_defaultroom;

// ---------------------------------------------------------------- the room file

void OpenRoomFile(Console& console, WorldFile& wf);
// Reads a room; none when no room has the virtual number.
std::unique_ptr<room_data> read_room(const WorldFile& wf, int nr, RecordNumber by);
// Writes a room record, starting with its # line.
void write_room(FILE* fl, const room_data& wroom);
// The zone of room `nr` (a virtual number) of `wf`; -1 when no room has it.
int16_t re_RoomZone(const WorldFile& wf, int16_t nr);

// ---------------------------------------------------------------- lookup and display

void print_room(const KindContext& context, const room_data& wroom);
// A text that may be absent: through the indented printer, or "<NOT SET>".
void print_text_or_unset(const Text& t, int16_t indent);
void PrintRFlags(const RoomDefinitions& defs, uint32_t wact);
void PrintDFlags(const RoomDefinitions& defs, uint32_t wact);
// The name of a sector, or a notice when the sector list has none for it.
const char* sector_name(const RoomDefinitions& defs, int16_t sector);

// ---------------------------------------------------------------- the editor

class EditSession;
class RecordEditSession;

void re_EditRoom(const KindContext& context, const KindOf<room_data>& kind, int nr);
// The exit sub-menu of direction `idir`.
void re_EditDoor(RecordEditSession& s, room_data& wroom, int idir);
void print_door(const RoomDefinitions& defs, const room_data& wroom, int idir);
// After the save of `written`, on a terminal: offers, for each exit it has
// that `as_read` had not, the opposite exit of the room it leads to when that
// one is free, and saves that room when the builder takes it.
void re_OfferWaysBack(Console& console, const KindOf<room_data>& rooms, const room_data& as_read,
                      const room_data& written);

// The description field of the room, of its exits and of its extra
// descriptions: a multi-line text that may be cleared.
void edit_description(EditSession& s, Text& field, const char* field_name);

// What the room kind asks of the simulation, a layer above, which binds it
// to its world when the session makes the kind (null: nothing asked).
struct RoomKindReach {
  // The room the builder stands in, which the kind refuses to purge.
  std::function<int16_t()> stood_in;
  // Told of room `vnum` once the file is written without it.
  std::function<void(int16_t vnum)> deleted;
};

// The room kind's descriptor over the room file `wf`, for the record
// commands and the store.
KindOf<room_data> make_room_kind(WorldFile& wf, const RoomKindReach& reach);
