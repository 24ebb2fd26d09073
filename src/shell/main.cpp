// orvocli: the world builder's console. Takes no arguments; works in the
// current directory.
#include <new>

#include "dutil.h"
#include "program.h"

int main() {
  try {
    start_console();
    run_orvocli();
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
  return 0;
}
