// orvocli: the world builder's console. Without arguments it runs a session
// on the world in the current directory; see cmdline.cpp for the rest.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cmdline.h"

int main(int argc, char** argv) {
  try {
    return run_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    // Past everything that ran, with no memory left to go on with: the abnormal end.
    std::fflush(stdout);
    std::fprintf(stderr, "malloc failure: %s\n", std::strerror(ENOMEM));
    std::abort();
  }
}
