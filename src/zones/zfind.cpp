// Finding zones by the words of their names.
#include <cstdio>

#include "strext.h"
#include "zedit.h"

Text ze_FindZone(int nr, const char* wstr) {
  std::unique_ptr<zone_data> zon = read_zone(nr, 0);
  if (zon->name && name_list_matches(wstr, *zon->name)) return zon->name;
  return std::nullopt;
}

void ze_FindZones(const char* wstr) {
  std::printf("Zone-Nr  Name\n");
  std::printf("-------------------------\n");
  for (int nr = 0; nr <= ze_world.top; ++nr)
    if (Text name = ze_FindZone(nr, wstr))
      std::printf("[%4.4d] %s\n", ze_world.virtual_at(nr), name->c_str());
}

int ze_FindNrZone(int nr, const char* wstr) {
  if (nr < 1) return -1;
  for (int real = 0; real <= ze_world.top; ++real)
    if (ze_FindZone(real, wstr) && --nr == 0) return real;
  return -1;
}
