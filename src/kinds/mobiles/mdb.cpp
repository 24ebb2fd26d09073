// Start-up and shut-down of the mobile database.
#include <cstdio>

#include "deflist.h"
#include "medit.h"

DefList ms_list, mp_list, mc_list, ma_list;

void me_LoadDefs() {
  for (auto [name, list] : {std::pair{"msex.def", &ms_list},
                            {"mpos.def", &mp_list},
                            {"mclass.def", &mc_list},
                            {"mactions.def", &ma_list}})
    if (GetADef(name, me_world.dbpath, *list)) cant_open_def(name, me_world.dbpath);
}

void me_InitMEdit() {
  me_LoadDefs();
  OpenMobFile();
}

void me_CloseMEdit() {
  me_world.close();
  for (DefList* l : {&ms_list, &mp_list, &mc_list, &ma_list}) FreeADef(*l);
}
