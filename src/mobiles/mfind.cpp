// Finding mobiles by the words of their keyword lists.
#include <cstdio>

#include "medit.h"
#include "strext.h"

Text me_FindMobile(int nr, const char* wstr) {
  MobPtr m = read_mobile(nr, 0);
  if (m->name && name_list_matches(wstr, *m->name)) return m->name;
  return std::nullopt;
}

void me_FindMobiles(const char* wstr) {
  std::printf("Mob-Nr  Name\n");
  std::printf("-------------------------\n");
  for (int nr = 0; nr <= me_world.top; ++nr)
    if (Text name = me_FindMobile(nr, wstr))
      std::printf("[%4.4d] %s\n", me_world.virtual_at(nr), name->c_str());
}

int me_FindNrMobile(int nr, const char* wstr) {
  if (nr < 1) return -1;
  for (int real = 0; real <= me_world.top; ++real)
    if (me_FindMobile(real, wstr) && --nr == 0) return real;
  return -1;
}

int me_FindNrRealMobile(int nr, const char* wstr) {
  int real = me_FindNrMobile(nr, wstr);
  return real < 0 ? -1 : me_world.virtual_at(real);
}
