// Start-up and shut-down of the zone database, and reading zone headers.
#include <cstdio>
#include <string>

#include "activezone.h"
#include "deflist.h"
#include "index.h"
#include "kinds.h"
#include "record_reader.h"
#include "text.h"
#include "zedit.h"

const zone_data ze_defaultzone = [] {
  zone_data z;
  z.name = "Dummy-Zone";
  z.virt_number = 30;
  z.top = 1;
  return z;
}();

namespace {

// Writes a new zone file: the template's header as zone 0, then the end marker.
void write_new_zone_file(FILE* out) {
  std::fprintf(out, "#0\n");
  fwrite_string(out, ze_defaultzone.name);
  std::fprintf(out, "%d %d %d\n", ze_defaultzone.top, ze_defaultzone.lifespan,
               ze_defaultzone.reset_mode);
  std::fprintf(out, "S\n#99\n$~\n");
}

// Opens the zone file, creating it after a question when it is missing, and
// builds its index.
void open_zone_file(Console& console, WorldFile& wf) {
  open_world_file(console, wf, write_new_zone_file);
  report_duplicate_numbers(wf.path.c_str(), wf.index, wf.top, wf.f);
}

}  // namespace

void ze_LoadDefs(const std::string& dbpath, ZoneDefinitions& defs,
                 std::vector<std::string>& taken_from_install) {
  const DefSource from{dbpath, taken_from_install};
  for (auto [name, list] : {std::pair{"zwears.def", &defs.wears},
                            {"zresets.def", &defs.resets},
                            {"zdoors.def", &defs.doors}})
    GetADef(name, from, *list);
}

void ze_InitZEdit(Console& console, ActiveZone& active, ZoneDefinitions& defs,
                  std::vector<std::string>& taken_from_install) {
  ze_LoadDefs(active.kind.world.dbpath, defs, taken_from_install);
  open_zone_file(console, active.kind.world);
}

void ze_CloseZEdit(Console& console, ActiveZone& active) {
  ze_saveactive(console, active);
  active.kind.world.close();
  active.take(nullptr);
}

std::unique_ptr<zone_data> read_zone_header(const WorldFile& wf, int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) nr = wf.real_number(static_cast<int16_t>(nr));
  if (nr < 0 || nr > wf.top) return nullptr;
  auto zon = std::make_unique<zone_data>();
  RecordReader in(wf, nr, zon->faults);
  zon->virt_number = in.hash_line_number();
  zon->name = in.text();
  // The three numbers may stand on lines of their own; the white space after
  // the last one goes too, so the next line read is the first command line.
  // A number missing or beyond its field's range is noted, and the zone is
  // then never saved with a number the file does not hold.
  zon->top = in.number(zone_format::kTop);
  zon->lifespan = in.number(zone_format::kLifespan);
  zon->reset_mode = in.number(zone_format::kResetMode);
  in.skip_space();
  return zon;
}
