// Layer kinds/items: the item kind
//
// The item database: its world file, definition files and settings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions.h"
#include "deflist.h"
#include "index.h"
#include "kinds.h"
#include "readfaults.h"
#include "settings.h"
#include "store.h"
#include "text.h"

// ---------------------------------------------------------------- definitions

// Each reads its definition file into its list of `defs`: 0, or non-zero
// when the file cannot be opened, which it has said (see open_def_file). The
// value meanings take the types' count from `defs.types`.
int16_t ie_load_weapon_types(const DefSource& from, ItemDefinitions& defs);
int16_t ie_load_value_meanings(const DefSource& from, ItemDefinitions& defs);
int16_t ie_load_spells(const DefSource& from, ItemDefinitions& defs);

// Loads the item definition files, named after `dbpath`, into `defs`.
void ie_LoadDefs(const std::string& dbpath, ItemDefinitions& defs,
                 std::vector<std::string>& taken_from_install);

void PrintExtras(const ItemDefinitions& defs, uint32_t wext);
void PrintWears(const ItemDefinitions& defs, uint32_t wwear);
void PrintAffects(const ItemDefinitions& defs, uint32_t waff);
void PrintContainer(const ItemDefinitions& defs, uint32_t wcont);

// Start-up and shut-down of the item database over the item file `wf` (its
// path, scratch file and definition-file prefix set).
void ie_InitIEdit(Console& console, WorldFile& wf, ItemDefinitions& defs,
                  std::vector<std::string>& taken_from_install);
void ie_CloseIEdit(WorldFile& wf);

// ---------------------------------------------------------------- items

struct obj_flag_data {
  int32_t value[4];      // meaning per type: itvals.def; 32 bits, as the game servers hold them
  int8_t type_flag;      // entry of itypes.def
  uint32_t wear_flags;   // bit k: entry k+1 of iwears.def
  uint32_t extra_flags;  // bit k: entry k+1 of iextras.def
  uint16_t weight;
  uint32_t cost;
  uint32_t cost_per_day;
  int16_t timer;       // in memory only: the item file has no place for it
  uint32_t bitvector;  // bit k: entry k+1 of ipaffect.def; in the file with AffBitVector
};

struct obj_affected_type {
  int8_t location;  // entry of iapplies.def; 0: the slot is empty
  int16_t modifier;
};

struct extra_descr_data {
  Text keyword;
  Text description;
};

struct obj_data {
  int16_t item_number = 0;  // real number read from, or where it is to be inserted
  int16_t virt_number = 0;
  int16_t in_room = 0;
  obj_flag_data obj_flags{};
  obj_affected_type affected[2]{};
  Text name;
  Text description;  // the long description
  Text short_description;
  Text action_description;
  std::vector<extra_descr_data> ex_description;  // in file order
  // Numbers the fields could not hold, and the sections after the last one
  // read (out of order, a third A, a B while AffBitVector is off), which a
  // save writes back as they stood after the sections it writes.
  ReadFaults faults;
  // Read while AffBitVector was on: the affect bits are the B section's,
  // which a save writes back.
  bool affect_bits = false;
};

// The template of new items and of a new item file.
extern const obj_data ie_defaultitem;

// Opens (or offers to create) the item file and indexes it.
int16_t OpenObjFile(Console& console, WorldFile& wf);
// Reads an item of `wf`, its B section as `settings` say; none when no item
// has the virtual number.
std::unique_ptr<obj_data> read_object(const WorldFile& wf, const Settings& settings, int nr,
                                      RecordNumber by);
// Empties an item: every field zero, item_number and in_room -1.
void clear_object(obj_data& obj);
// Writes an item record, starting with its # line; a B section when the item
// was read with one and has affect bits.
void write_object(FILE* f, const obj_data& obj);

// The first, second and third string of the item of `wf` with virtual
// number `nr`; absent when no item has it.
Text ie_ReadName(const WorldFile& wf, int16_t nr);
Text ie_ReadSDesc(const WorldFile& wf, int16_t nr);
Text ie_ReadLDesc(const WorldFile& wf, int16_t nr);

// ---------------------------------------------------------------- lookup, display, clone

void print_obj(const KindContext& context, const obj_data& wobj);
// What the display and the editor show for a type outside itypes.def.
extern const char* const ie_unknown_type;
// Entry `k` of a list, or "*UNKNOWN*" when the list has no such entry.
const char* ie_NameOrUnknown(const DefList& list, int k);

// ---------------------------------------------------------------- editor

class RecordEditSession;

void ie_EditItem(const KindContext& context, const KindOf<obj_data>& kind, int nr);
// Field 13, the four values.
void ie_EditValues(RecordEditSession& s, obj_data& wobj);

// The item kind's descriptor over the item file `wf`, for the record
// commands and the store.
KindOf<obj_data> make_item_kind(WorldFile& wf);
