// The rescue of the active zone when the session ends with nobody to answer
// whether to save it: its record goes to a file of its own, so that the
// simulation is not lost and the zone file is not written unasked.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "zedit.h"

void ze_RescueActiveZone() {
  if (!ze_activezone || !ze_activechanged) return;
  const std::string path = ze_world.path + ".rescue." + std::to_string(getpid());
  FILE* f = std::fopen(path.c_str(), "w");
  bool ok = f != nullptr;
  if (ok) {
    ze_WriteZoneRecord(f, *ze_activezone);
    ok = std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok) {
    std::fprintf(stderr, "orvocli: cannot write the rescue file %s for zone #%d: %s\n",
                 path.c_str(), ze_activezone->virt_number, std::strerror(errno));
    return;
  }
  ze_activechanged = 0;
  std::fprintf(stderr, "orvocli: the changes of zone #%d were not saved; they are in %s\n",
               ze_activezone->virt_number, path.c_str());
}
