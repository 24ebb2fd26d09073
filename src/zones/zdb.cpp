// Start-up and shut-down of the zone database, and reading zone headers.
#include <cstdio>
#include <string>

#include "zedit.h"

int16_t ze_changed = 0;
int16_t ze_activechanged = 0;
DefList zw_list, zr_list, zd_list;

const zone_data ze_defaultzone = [] {
  zone_data z;
  z.name = "Dummy-Zone";
  z.virt_number = 30;
  z.age = 999;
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

// The number of a record's # line; the file is left at the next line.
int16_t read_number_line(FILE* f, ReadFaults& faults) {
  std::string line;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  return faults.fit<int16_t>(parse_number(std::string_view(line).substr(line.empty() ? 0 : 1)),
                             "number");
}

}  // namespace

void ze_LoadDefs() {
  for (auto [name, list] :
       {std::pair{"zwears.def", &zw_list}, {"zresets.def", &zr_list}, {"zdoors.def", &zd_list}})
    if (GetADef(name, ze_world.dbpath, *list)) cant_open_def(name, ze_world.dbpath);
}

void ze_InitZEdit() {
  ze_changed = 0;
  ze_activechanged = 0;
  ze_LoadDefs();
  OpenZoneFile();
}

void ze_CloseZEdit() {
  ze_saveactive();
  ze_world.close();
  for (DefList* l : {&zw_list, &zr_list, &zd_list}) FreeADef(*l);
  ze_activezone.reset();
}

int16_t OpenZoneFile() {
  open_world_file(ze_world, write_new_zone_file);
  report_duplicate_numbers(ze_world.path.c_str(), ze_world.index, ze_world.top, ze_world.f);
  return 0;
}

std::unique_ptr<zone_data> read_zone(int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) nr = real_zone(static_cast<int16_t>(nr));
  if (nr < 0 || nr > ze_world.top) return nullptr;
  ze_world.seek(nr);
  auto zon = std::make_unique<zone_data>();
  FILE* f = ze_world.f;
  ReadFaults& faults = zon->faults;
  zon->virt_number = read_number_line(f, faults);
  zon->name = fread_string(f);
  // The three numbers may stand on lines of their own; the white space after
  // the last one goes too, so the next line read is the first command line.
  // A number missing or beyond its field's range is noted, and the zone is
  // then never saved with a number the file does not hold.
  zon->top = faults.fit<int16_t>(read_file_number(f), "top room");
  zon->lifespan = faults.fit<int16_t>(read_file_number(f), "lifespan");
  zon->reset_mode = faults.fit<int16_t>(read_file_number(f), "reset mode");
  [[maybe_unused]] int got = std::fscanf(f, " ");
  return zon;
}

int16_t real_zone(int16_t virt) {
  return static_cast<int16_t>(ze_world.real_number(virt));
}

int ze_GetRealNumber(int16_t wint) {
  return real_zone(wint);
}
