// A zone's record: its header, then its command lines in their order.
#include <cstdio>
#include <string>

#include "activezone.h"
#include "kinds.h"
#include "rescue.h"
#include "text.h"
#include "zedit.h"

namespace {

// A line as it stands, whatever bytes it holds.
void write_zone_line(FILE* f, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
}

}  // namespace

void ze_WriteZoneRecord(FILE* f, const zone_data& zon) {
  std::fprintf(f, "#%d\n", zon.virt_number);
  fwrite_string(f, zon.name);
  std::fprintf(f, "%d %d %d\n", zon.top, zon.lifespan, zon.reset_mode);
  for (const ze_line& l : zon.lines)
    if (l.written) write_zone_line(f, l.text);
  write_zone_line(f, zon.end.empty() ? "S" : zon.end);
  for (const std::string& l : zon.after_end) write_zone_line(f, l);
}

void ze_RescueActiveZone(ActiveZone& active, RescueNaming naming) {
  // A rescue that fails says so; the zone file stays unasked.
  if (active && active.changes_pending())
    write_rescue(active.kind.world, active.kind.text(*active), naming);
  active.changes_taken();
}
