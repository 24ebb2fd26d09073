// Start-up and shut-down of the room database.
#include <cstdio>

#include "deflist.h"
#include "redit.h"

void re_LoadDefs(RoomDefinitions& defs, std::vector<std::string>& taken_from_install) {
  const DefSource from{re_world.dbpath, taken_from_install};
  for (auto [name, list] : {std::pair{"rdoors.def", &defs.doors},
                            {"rflags.def", &defs.flags},
                            {"rsects.def", &defs.sectors}})
    if (GetADef(name, from, *list)) cant_open_def(name, from);
}

void re_InitREdit(RoomDefinitions& defs, std::vector<std::string>& taken_from_install) {
  re_LoadDefs(defs, taken_from_install);
  OpenRoomFile();
}

void re_CloseREdit() {
  re_world.close();
}
