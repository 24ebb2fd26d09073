// orvocli: the world builder's console. Takes no arguments; works in the
// current directory.
#include <new>

#include "iedit.h"
#include "orvocli.h"

int main() {
  try {
    DoConfigFile();
    ie_InitIEdit();
    ReadHelpFile();
    SimulateOrvoCli();
    ie_CloseIEdit();
    FreeHelp();
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
  return 0;
}
