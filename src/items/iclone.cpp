// Creating, cloning and deleting items.
#include <cstdio>

#include "iedit.h"

// Creating and cloning both copy a source record, renumber the copy and store it with kStoreCreate
// at the place insertion_position gives. A negative place means the number is taken, and nothing
// is written.
void ie_doclone(const obj_data& wobj, int16_t wint) {
  int at = ie_world.insertion_position(wint);
  if (at < 0) {
    std::printf("Given Item-Number is already used! Clone canceled.\n");
    return;
  }
  if (&wobj == &ie_defaultitem)
    std::printf("Creating Dummy-Item at [%d].\n", wint);
  else
    std::printf("Cloning Item from [%d] to [%d].\n", wobj.virt_number, wint);
  obj_data copy = wobj;
  copy.item_number = static_cast<int16_t>(at);
  copy.virt_number = wint;
  SaveToIETemp(at, kStoreCreate, &copy);
}

// A negative nr1 selects ie_defaultitem as the source.
void ie_CloneItem(int nr1, int16_t nr2) {
  if (nr1 < 0) {
    ie_doclone(ie_defaultitem, nr2);
    return;
  }
  std::unique_ptr<obj_data> source = read_object(nr1, RecordNumber::kReal);
  ie_doclone(*source, nr2);
}

void ie_PurgeItem(int nr) {
  SaveToIETemp(nr, kStoreDelete, nullptr);
}
