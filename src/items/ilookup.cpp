// Finding items by the words of their name lists.
#include "iedit.h"

Text ie_FindItem(int nr, const char* wstr) { return ie_world.matching_name(nr, wstr); }

void ie_FindItems(const char* wstr) { ie_world.list_matches("Obj-Nr  Name", wstr); }

int ie_FindNrItem(int nr, const char* wstr) { return ie_world.find_nth(nr, wstr); }

int ie_FindNrRealItem(int nr, const char* wstr) {
  int real = ie_FindNrItem(nr, wstr);
  return real < 0 ? -1 : ie_world.virtual_at(real);
}
