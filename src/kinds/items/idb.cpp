// Start-up and shut-down of the item database.
#include "iedit.h"

void ie_InitIEdit(Console& console, ItemDefinitions& defs,
                  std::vector<std::string>& taken_from_install) {
  ie_LoadDefs(defs, taken_from_install);
  OpenObjFile(console);
}

void ie_CloseIEdit() {
  ie_world.close();
}
