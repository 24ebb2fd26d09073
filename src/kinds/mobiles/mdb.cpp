// Start-up and shut-down of the mobile database.
#include <cstdio>

#include "deflist.h"
#include "medit.h"

DefList ms_list, mp_list, mc_list, ma_list;

void me_LoadDefs(std::vector<std::string>& taken_from_install) {
  const DefSource from{me_world.dbpath, taken_from_install};
  for (auto [name, list] : {std::pair{"msex.def", &ms_list},
                            {"mpos.def", &mp_list},
                            {"mclass.def", &mc_list},
                            {"mactions.def", &ma_list}})
    if (GetADef(name, from, *list)) cant_open_def(name, from);
}

void me_InitMEdit(std::vector<std::string>& taken_from_install) {
  me_LoadDefs(taken_from_install);
  OpenMobFile();
}

void me_CloseMEdit() {
  me_world.close();
}
