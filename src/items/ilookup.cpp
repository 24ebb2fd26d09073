// Finding items by a name pattern. Every search reads the name lists straight
// from the item file, in index order; nothing is cached.
#include <cstdio>

#include "iedit.h"
#include "strext.h"

Text ie_FindItem(int nr, const char* wstr) {
  Text name = ie_ReadString(nr, 0);
  if (name && name_list_matches(wstr, *name)) return name;
  return std::nullopt;
}

void ie_FindItems(const char* wstr) {
  std::printf("Obj-Nr  Name\n");
  std::printf("-------------------------\n");
  for (int nr = 0; nr <= ie_world.top; ++nr)
    if (Text name = ie_FindItem(nr, wstr))
      std::printf("[%4.4d] %s\n", ie_world.virtual_at(nr), name->c_str());
}

int ie_FindNrItem(int nr, const char* wstr) {
  if (nr < 1) return -1;
  int count = 0;
  for (int i = 0; i <= ie_world.top; ++i)
    if (ie_FindItem(i, wstr) && ++count == nr) return i;
  return -1;
}

int ie_FindNrRealItem(int nr, const char* wstr) {
  int real = ie_FindNrItem(nr, wstr);
  return real < 0 ? -1 : ie_world.virtual_at(real);
}
