// Start-up and shut-down of the item database.
#include "iedit.h"

void ie_InitIEdit(Console& console, WorldFile& wf, ItemDefinitions& defs,
                  std::vector<std::string>& taken_from_install) {
  ie_LoadDefs(wf.dbpath, defs, taken_from_install);
  OpenObjFile(console, wf);
}

void ie_CloseIEdit(WorldFile& wf) {
  wf.close();
}
