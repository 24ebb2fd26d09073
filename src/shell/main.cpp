// orvocli: the world builder's console. Takes no arguments; works in the
// current directory.
#include <new>

#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "orvosim.h"
#include "redit.h"
#include "zedit.h"

int main() {
  try {
    DoConfigFile();
    ie_InitIEdit();
    me_InitMEdit();
    re_InitREdit();
    ze_InitZEdit();
    sim_InitOrvoSim();
    ReadHelpFile();
    SimulateOrvoCli();
    ie_CloseIEdit();
    me_CloseMEdit();
    re_CloseREdit();
    ze_CloseZEdit();
    FreeHelp();
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
  return 0;
}
