// The room database: its world file and settings.
#pragma once

#include <cstdint>

#include "store.h"

// The room file, its scratch file and the definition-file prefix
// (re_roomfile, re_tempfile, re_dbpath; room_f, room_index, top_of_roomt).
extern WorldFile re_world;
extern int16_t re_compact;  // 1: compact room display, 0: full display

void re_SetFile(const char* wstr);
void re_SetTemp(const char* wstr);
void re_SetDBPath(const char* wstr);
void re_SetCompactREdit(int16_t wint);

extern int16_t re_changed;  // the room being edited has changed

extern DefList rd_list;  // rdoors.def: entry k+1 names door bit k
extern DefList rf_list;  // rflags.def: entry k+1 names room bit k
extern DefList rs_list;  // rsects.def: entry v+1 names sector v

// Start-up and shut-down of the room database.
void re_InitREdit();
void re_CloseREdit();
