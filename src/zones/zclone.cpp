// Creating a zone from the template, cloning a zone's header, deleting a zone.
#include <cstdio>

#include "zedit.h"

void ze_doclone(const zone_data& wzon, int16_t wint) {
  int pos = ze_world.insertion_position(wint);
  if (pos < 0) {
    std::printf("Given Zone-Number is already used! Clone canceled.\n");
    return;
  }
  if (&wzon == &ze_defaultzone)
    std::printf("Creating Dummy-Zone at [%d].\n", wint);
  else
    std::printf("Cloning Zone from [%d] to [%d].\n", wzon.virt_number, wint);
  // A header copy only: reset commands are made with the simulator.
  zone_data copy;
  copy.virt_number = wint;
  copy.name = wzon.name;
  copy.top = wzon.top;
  copy.lifespan = wzon.lifespan;
  copy.reset_mode = wzon.reset_mode;
  SaveToZETemp(pos, kStoreCreate, &copy);
}

void ze_CloneZone(int nr1, int16_t nr2) {
  if (nr1 < 0) {
    ze_doclone(ze_defaultzone, nr2);
    return;
  }
  std::unique_ptr<zone_data> source = read_zone(nr1, RecordNumber::kReal);
  ze_doclone(*source, nr2);
}

void ze_PurgeZone(int nr) {
  // The store drops the active zone itself when it is this one.
  SaveToZETemp(nr, kStoreDelete, nullptr);
}
