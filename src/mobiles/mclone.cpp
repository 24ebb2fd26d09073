// Creating, cloning and deleting mobiles.
#include <cstdio>

#include "medit.h"

void me_doclone(const mob_data& wmob, int16_t wint) {
  int at = me_world.insertion_position(wint);
  if (at < 0) {
    std::printf("Given Mobile-Number is already used! Clone canceled.\n");
    return;
  }
  if (&wmob == &me_defaultmob)
    std::printf("Creating Dummy-Mobile at [%d].\n", wint);
  else
    std::printf("Cloning Mobile from [%d] to [%d].\n", wmob.virt_number, wint);
  // The whole record is copied, so that a detailed mobile keeps its detailed
  // values (abilities, class, weight, saving throws, ...) in the clone.
  mob_data clone = wmob;
  clone.mob_number = static_cast<int16_t>(at);
  clone.virt_number = wint;
  SaveToMETemp(at, kStoreCreate, &clone);
}

void me_CloneMobile(int nr1, int16_t nr2) {
  if (nr1 < 0) {
    me_doclone(me_defaultmob, nr2);
    return;
  }
  MobPtr source = read_mobile(nr1, RecordNumber::kReal);
  me_doclone(*source, nr2);
}

void me_PurgeMobile(int nr) {
  SaveToMETemp(nr, kStoreDelete, nullptr);
}
