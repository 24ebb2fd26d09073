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
