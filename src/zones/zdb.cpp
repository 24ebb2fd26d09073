// Start-up and shut-down of the zone database.
#include <cstdio>

#include "zedit.h"

int16_t ze_changed = 0;
int16_t ze_activechanged = 0;
DefList zw_list, zr_list, zd_list;

void ze_InitZEdit() {
  ze_changed = 0;
  ze_activechanged = 0;
  for (auto [name, list] :
       {std::pair{"zwears.def", &zw_list}, {"zresets.def", &zr_list}, {"zdoors.def", &zd_list}})
    if (GetADef(name, ze_world.dbpath, *list)) std::printf("*** Can't open a *.def file!\n");
}

void ze_CloseZEdit() {
  for (DefList* l : {&zw_list, &zr_list, &zd_list}) FreeADef(*l);
}
