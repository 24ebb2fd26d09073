// The zone database: its world file and settings.
#pragma once

#include <cstdint>

#include "store.h"

// The zone file, its scratch file and the definition-file prefix
// (ze_zonfile, ze_tempfile, ze_dbpath; zon_f, zon_index, top_of_zone).
extern WorldFile ze_world;

void ze_SetFile(const char* wstr);
void ze_SetTemp(const char* wstr);
void ze_SetDBPath(const char* wstr);

extern int16_t ze_changed;        // the zone header being edited has changed
extern int16_t ze_activechanged;  // the active zone holds unsaved simulation changes

extern DefList zw_list;  // zwears.def: wear positions
extern DefList zr_list;  // zresets.def: reset modes
extern DefList zd_list;  // zdoors.def: door states

// Start-up and shut-down of the zone database.
void ze_InitZEdit();
void ze_CloseZEdit();
