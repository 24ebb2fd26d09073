// Layer kinds/mobiles: the mobile kind, over the items it carries
//
// The mobile database: its world file, records, lookups, display and editor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions.h"
#include "deflist.h"
#include "index.h"
#include "kinds.h"
#include "readfaults.h"
#include "recordformat.h"
#include "store.h"
#include "text.h"

// Loads the mobile definition files, named after `dbpath`, into `defs`.
void me_LoadDefs(const std::string& dbpath, MobileDefinitions& defs,
                 std::vector<std::string>& taken_from_install);
// Start-up and shut-down of the mobile database over the mobile file `wf`
// (its path, scratch file and definition-file prefix set).
void me_InitMEdit(Console& console, WorldFile& wf, MobileDefinitions& defs,
                  std::vector<std::string>& taken_from_install);
void me_CloseMEdit(WorldFile& wf);

// ---------------------------------------------------------------- records

struct ability_data {
  int8_t str = 0, str_add = 0, intel = 0, wis = 0, dex = 0, con = 0;
};

struct mob_data {
  int16_t mob_number = 0;  // real number the record was read from
  int16_t virt_number = 0;
  Text name;  // keyword list
  Text short_descr;
  Text long_descr;
  Text description;
  int16_t armor = 0;
  int32_t hitnodice = 0, hitsizedice = 0, hitadd = 0;
  int32_t damnodice = 0, damsizedice = 0, damadd = 0;
  uint8_t position = 0;
  uint8_t default_pos = 0;
  uint32_t affected_by = 0;  // bit k named by entry k+1 of ipaffect.def
  int16_t apply_saving_throw[5] = {};
  uint8_t sex = 0;
  uint8_t class_ = 0;  // "class" is taken by the language
  uint8_t level = 0;
  int16_t weight = 0, height = 0;
  uint32_t flags = 0;  // action bits, bit k named by entry k+1 of mactions.def
  int8_t condition[3] = {};
  int16_t mana = 0, max_mana = 0;
  int16_t hit = 0, max_hit = 0;
  int16_t move = 0, max_move = 0;
  int16_t alignment = 0;
  int32_t gold = 0;
  int16_t thac0 = 0;
  int32_t exp = 0;
  uint16_t form_flags = 0;  // bit 0 set: a simple mobile record
  ability_data abilities;
  // Kept only so that a detailed record is written back as it was read: its
  // form letter, and the value of its position line that nothing uses.
  char form_letter = kSimpleMobLetter;
  int32_t unused_value = 0;
  // Numbers the fields could not hold, and what follows the last value of
  // the form, which a save writes back as it stood after the record.
  ReadFaults faults;

  bool simple() const { return (form_flags & 1) != 0; }
};

using MobPtr = std::unique_ptr<mob_data>;

// The default mobile: a new file's first record and the source of mcreate.
extern const mob_data me_defaultmob;

// Opens the mobile file (offering to create it) and builds its index; 0.
int OpenMobFile(Console& console, WorldFile& wf);
// Reads a mobile; none when no mobile has the virtual number.
MobPtr read_mobile(const WorldFile& wf, int nr, RecordNumber by);
// Writes a mobile in the layout of its form, starting with its # line.
void write_mobile(FILE* fl, const mob_data& mob);

// The keyword list / long description of virtual number `nr`; absent when
// the number is not in the file or the text is empty.
Text me_ReadName(const WorldFile& wf, int nr);
Text me_ReadLDesc(const WorldFile& wf, int nr);

// ---------------------------------------------------------------- lookup and display

// What a position or sex shows when its list has no entry for it.
extern const char me_unknown_pos[];
extern const char me_unknown_sex[];
// Prints entry `v` of a list and a line end, or `unknown` beyond the list.
void me_PrintChoice(const DefList& list, int v, const char* unknown);

void print_mob(const KindContext& context, const mob_data& wmob);
void PrintActions(const MobileDefinitions& defs, uint32_t wact);

// ---------------------------------------------------------------- editor

void me_EditMobile(const KindContext& context, const KindOf<mob_data>& kind, int nr);

// The mobile kind's descriptor over the mobile file `wf`, for the record
// commands and the store.
KindOf<mob_data> make_mobile_kind(WorldFile& wf);
