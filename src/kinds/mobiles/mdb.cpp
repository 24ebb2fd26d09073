// Start-up and shut-down of the mobile database.
#include <cstdio>

#include "deflist.h"
#include "medit.h"

// Loads the mobile definition lists and opens the mobile file at start-up, and closes that file at
// the end.
void me_LoadDefs(const std::string& dbpath, MobileDefinitions& defs,
                 std::vector<std::string>& taken_from_install) {
  const DefSource from{dbpath, taken_from_install};
  for (auto [name, list] : {std::pair{"msex.def", &defs.sexes},
                            {"mpos.def", &defs.positions},
                            {"mclass.def", &defs.classes},
                            {"mactions.def", &defs.actions}})
    GetADef(name, from, *list);
}

void me_InitMEdit(Console& console, WorldFile& wf, MobileDefinitions& defs,
                  std::vector<std::string>& taken_from_install) {
  me_LoadDefs(wf.dbpath, defs, taken_from_install);
  // Comes after the definitions are loaded, and may not return: opening throws SessionEnds when
  // the file cannot be had.
  OpenMobFile(console, wf);
}

void me_CloseMEdit(WorldFile& wf) {
  wf.close();
}
