// Start-up and shut-down of the room database.
#include <cstdio>

#include "deflist.h"
#include "redit.h"

DefList rd_list, rf_list, rs_list;

void re_LoadDefs() {
  for (auto [name, list] :
       {std::pair{"rdoors.def", &rd_list}, {"rflags.def", &rf_list}, {"rsects.def", &rs_list}})
    if (GetADef(name, re_world.dbpath, *list)) cant_open_def(name, re_world.dbpath);
}

void re_InitREdit() {
  re_LoadDefs();
  OpenRoomFile();
}

void re_CloseREdit() {
  re_world.close();
  for (DefList* l : {&rd_list, &rf_list, &rs_list}) FreeADef(*l);
}
