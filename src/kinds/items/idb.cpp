// Start-up and shut-down of the item database.
#include "iedit.h"

void ie_InitIEdit() {
  ie_LoadDefs();
  OpenObjFile();
}

void ie_CloseIEdit() {
  ie_world.close();
  ie_FreeDefs();
}
