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
