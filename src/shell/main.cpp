// orvocli: the world builder's console. Without arguments it runs a session
// on the world in the current directory; see cmdline.cpp for the rest.
#include <new>
#include <string>
#include <vector>

#include "cmdline.h"
#include "fatal.h"

int main(int argc, char** argv) {
  try {
    return run_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
}
