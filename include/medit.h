// The mobile database: its world file and settings.
#pragma once

#include <cstdint>

#include "store.h"

// The mobile file, its scratch file and the definition-file prefix
// (me_mobfile, me_tempfile, me_dbpath; mob_f, mob_index, top_of_mobt).
extern WorldFile me_world;

void me_SetFile(const char* wstr);
void me_SetTemp(const char* wstr);
void me_SetDBPath(const char* wstr);

extern int16_t me_changed;  // the mobile being edited has changed

extern DefList ms_list;  // msex.def: value v names entry v
extern DefList mp_list;  // mpos.def: positions, value v names entry v
extern DefList mc_list;  // mclass.def: loaded and released only
extern DefList ma_list;  // mactions.def: entry k+1 names action bit k

// Start-up and shut-down of the mobile database.
void me_InitMEdit();
void me_CloseMEdit();
