// Finding zones by the words of their names.
#include "zedit.h"

Text ze_FindZone(int nr, const char* wstr) { return ze_world.matching_name(nr, wstr); }

void ze_FindZones(const char* wstr) { ze_world.list_matches("Zone-Nr  Name", wstr); }

int ze_FindNrZone(int nr, const char* wstr) { return ze_world.find_nth(nr, wstr); }
