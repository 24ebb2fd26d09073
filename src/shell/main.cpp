// orvocli: the world builder's console. Without arguments it runs the
// interactive session in the current directory; `check` and `map` are
// command-line modes over the same world.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dutil.h"
#include "modes.h"
#include "program.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "-C") {
      if (chdir(args[1].c_str()) != 0) {
        std::fprintf(stderr, "orvocli: %s: %s\n", args[1].c_str(), std::strerror(errno));
        return 2;
      }
      args.erase(args.begin(), args.begin() + 2);
    }
    if (!args.empty() && args[0] == "check")
      return check_command(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "map")
      return map_command(std::vector<std::string>(args.begin() + 1, args.end()));
    run_orvocli();
  } catch (const std::bad_alloc&) {
    malloc_failure();
  }
  return 0;
}
