// orvocli: the world builder's console. Without arguments it runs a session
// on the world in the current directory; see cmdline.cpp for the rest.
#include <malloc.h>

#include <new>
#include <string>
#include <vector>

#include "cmdline.h"
#include "dutil.h"

int main(int argc, char** argv) {
  // The threads that read files alongside the session are brief: one heap
  // for all of them keeps the session's memory to what it holds, where a
  // heap of its own for each would keep what each once took.
  mallopt(M_ARENA_MAX, 1);
  try {
    return run_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
}
