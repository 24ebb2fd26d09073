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
