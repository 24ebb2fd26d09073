// Finding mobiles by the words of their keyword lists.
#include "medit.h"

Text me_FindMobile(int nr, const char* wstr) { return me_world.matching_name(nr, wstr); }

void me_FindMobiles(const char* wstr) { me_world.list_matches("Mob-Nr  Name", wstr); }

int me_FindNrMobile(int nr, const char* wstr) { return me_world.find_nth(nr, wstr); }

int me_FindNrRealMobile(int nr, const char* wstr) {
  int real = me_FindNrMobile(nr, wstr);
  return real < 0 ? -1 : me_world.virtual_at(real);
}
