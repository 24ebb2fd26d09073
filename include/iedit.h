// The item database: its world file, definition files and settings.
#pragma once

#include <cstdint>
#include <vector>

#include "dutil.h"
#include "store.h"

// The item file, its scratch file and the definition-file prefix
// (ie_objfile, ie_tempfile, ie_dbpath; obj_f, obj_index, top_of_objt).
extern WorldFile ie_world;
extern int16_t ie_affbitvec;  // items carry a B section (affect bits)
extern int16_t ie_changed;    // the item being edited has changed

void ie_SetFile(const char* wstr);
void ie_SetTemp(const char* wstr);
void ie_SetDBPath(const char* wstr);
void ie_SetAffBitVec(int16_t wint);

// ---------------------------------------------------------------- definitions

extern DefList it_list;   // itypes.def: entry k names type k
extern DefList iw_list;   // iwears.def: entry k+1 names wear bit k
extern DefList iex_list;  // iextras.def: entry k+1 names extra bit k
extern DefList ipa_list;  // ipaffect.def: entry k+1 names affect bit k (items and mobiles)
extern DefList ia_list;   // iapplies.def: entry k names apply location k
extern DefList idl_list;  // iliquids.def: entry k+1 names liquid k
extern DefList ict_list;  // icontain.def: entry k+1 names container bit k

struct itw_entry {  // a weapon type of iweapons.def
  int16_t nr;
  Text str;
};
extern std::vector<itw_entry> itw_entries;  // in file order

// What the four values of an item type mean (itvals.def).
struct itv_entry {
  int16_t special[4];  // how the editor edits value i
  Text str[4];         // its label, when `used`
  bool used[4];        // false: the value is "<NOT USED>" and not edited
};
extern std::vector<itv_entry> itv_entries;  // one per item type 0..it_max
extern const char* const itv_notused;

struct is_entry {  // a spell of ispells.def
  int16_t nr, potion, scroll, wand, staff, minlevel;
  Text str;
};
extern std::vector<is_entry> is_entries;  // in file order

int16_t GetITWDef();
void FreeITWDef();
int16_t GetITVDef();
void FreeITVDef();
int16_t GetISDef();
void FreeISDef();

// Loads and releases the item definition files.
void ie_LoadDefs();
void ie_FreeDefs();

void PrintExtras(uint32_t wext);
void PrintWears(uint32_t wwear);
void PrintAffects(uint32_t waff);
void PrintContainer(uint16_t wcont);

// Start-up and shut-down of the item database.
void ie_InitIEdit();
void ie_CloseIEdit();
