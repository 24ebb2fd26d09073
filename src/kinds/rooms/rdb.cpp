// Start-up and shut-down of the room database.
#include <cstdio>

#include "deflist.h"
#include "redit.h"

// Start-up fills the three definition lists through one loop over name and list pairs, then opens
// the room file, which also reports duplicate numbers. Shut-down closes that file and leaves the
// lists as they are.
void re_LoadDefs(const std::string& dbpath, RoomDefinitions& defs,
                 std::vector<std::string>& taken_from_install) {
  const DefSource from{dbpath, taken_from_install};
  for (auto [name, list] : {std::pair{"rdoors.def", &defs.doors},
                            {"rflags.def", &defs.flags},
                            {"rsects.def", &defs.sectors}})
    GetADef(name, from, *list);
}

void re_InitREdit(Console& console, WorldFile& wf, RoomDefinitions& defs,
                  std::vector<std::string>& taken_from_install) {
  re_LoadDefs(wf.dbpath, defs, taken_from_install);
  OpenRoomFile(console, wf);
}

void re_CloseREdit(WorldFile& wf) {
  wf.close();
}
