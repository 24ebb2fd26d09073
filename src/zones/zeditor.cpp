// The zone header editor: the numbered field menu and its five fields. Reset
// commands are not edited here; they are made with the simulator.
#include "zedit.h"

#include <cstdio>
#include <iterator>

#include "editor.h"

namespace {

void ze_EditNr(zone_data& wzon) {
  // The copy is written at once; the zone being edited keeps its number.
  if (auto v = ask_new_number("Zone", wzon.virt_number)) ze_doclone(wzon, *v);
}

void ze_EditNameList(zone_data& wzon) {
  std::printf("Old Name List: %s\n", txt(wzon.name));
  std::printf("Enter New List :");
  if (edit_text_line(wzon.name, "Zone-Name", "Description unchanged.\n")) ze_changed = 1;
}

// Top room and lifespan: a number from 0 up.
void edit_count(int16_t& field, const char* unchanged) {
  auto v = ask_number16();
  if (v && *v >= 0) {
    field = *v;
    ze_changed = 1;
  } else {
    std::printf("%s", unchanged);
  }
}

void ze_EditTop(zone_data& wzon) {
  std::printf("Old Top-Room: %d\n", wzon.top);
  std::printf("Enter new Top-Room: ");
  edit_count(wzon.top, "Top-Room unchanged.");
}

void ze_EditLifespan(zone_data& wzon) {
  std::printf("Old Lifespan: %d\n", wzon.lifespan);
  std::printf("Enter new Lifespan: ");
  edit_count(wzon.lifespan, "Lifespan unchanged.");
}

void ze_EditResetMode(zone_data& wzon) {
  std::printf("Old Reset-Mode:%s\n", reset_mode_name(wzon.reset_mode, kUnknownResetMode));
  print_two_columns(zr_list, 0);
  std::printf("Please enter Number of Reset-Mode (%s):",
              reset_mode_name(wzon.reset_mode, "*UNKNOWN*"));
  auto v = ask_number16();
  if (v && *v >= 0 && *v <= zr_list.max) {
    wzon.reset_mode = *v;
    ze_changed = 1;
  } else {
    std::printf("Reset-Mode unchanged.\n");
  }
}

void (*const ze_edit[])(zone_data&) = {
    ze_EditNr, ze_EditNameList, ze_EditTop, ze_EditLifespan, ze_EditResetMode,
};

// Saves the edited header. The active zone's own header goes into the active
// zone, whose model (with any unsaved simulation) is then what is written.
void save_header(const zone_data& wzon, int16_t mode) {
  // A renumbering may have inserted a zone before this one.
  int nr = ze_GetRealNumber(wzon.virt_number);
  zone_data* active = ze_activezone.get();
  if (active && active->virt_number == wzon.virt_number) {
    active->name = wzon.name;
    active->top = wzon.top;
    active->lifespan = wzon.lifespan;
    active->reset_mode = wzon.reset_mode;
    SaveToZETemp(nr, mode, active);
    ze_activechanged = 0;
  } else {
    SaveToZETemp(nr, mode, &wzon);
  }
}

}  // namespace

int16_t EditAllZone(zone_data& wzon) {
  return run_field_menu(wzon, ze_edit, static_cast<int>(std::size(ze_edit)), print_zon,
                        ask_menu_number16);
}

void ze_EditZone(int nr) {
  ze_changed = 0;
  // With its model, so that saving writes its reset commands back.
  std::unique_ptr<zone_data> zon = ze_load_zone(nr, RecordNumber::kReal);
  int16_t mode = EditAllZone(*zon);
  if (ze_changed) save_header(*zon, mode);
}
