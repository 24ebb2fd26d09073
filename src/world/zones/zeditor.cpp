// The zone header editor: the numbered field menu and its five fields. Reset
// commands are not edited here; they are made with the simulator.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "activezone.h"
#include "deflist.h"
#include "editor.h"
#include "rescue.h"
#include "zedit.h"

namespace {

void ze_EditNr(RecordEditSession& s, zone_data& wzon) {
  // The copy is written at once; the zone being edited keeps its number.
  if (auto v = s.new_number("Zone", wzon.virt_number)) s.clone_to(*v);
}

void ze_EditResetMode(RecordEditSession& s, zone_data& wzon) {
  const ZoneDefinitions& defs = s.context.defs.zones;
  std::printf("Old Reset-Mode:%s\n", reset_mode_name(defs, wzon.reset_mode, kUnknownResetMode));
  print_two_columns(defs.resets, 0);
  std::printf("Please enter Number of Reset-Mode (%s):",
              reset_mode_name(defs, wzon.reset_mode, "*UNKNOWN*"));
  s.number(wzon.reset_mode, "Reset-Mode unchanged.\n", 0,
           std::min<int64_t>(defs.resets.max, INT16_MAX));
}

// In menu order: selection n runs entry n - 1. Top room and lifespan are
// numbers from 0 up.
void (*const ze_edit[])(RecordEditSession&, zone_data&) = {
    ze_EditNr,
    [](RecordEditSession& s, zone_data& z) {
      s.line_field(z.name, "Name List", "List", "Zone-Name");
    },
    [](RecordEditSession& s, zone_data& z) {
      s.number_field("Top-Room", z.top, "Top-Room unchanged.", 0);
    },
    [](RecordEditSession& s, zone_data& z) {
      s.number_field("Lifespan", z.lifespan, "Lifespan unchanged.", 0);
    },
    ze_EditResetMode,
};

// The active zone when the header is its own, which then takes the header:
// its model (with any unsaved simulation) is what the zone file gets.
zone_data* active_with_header(ActiveZone& active, const zone_data& wzon) {
  if (!active || active->virt_number != wzon.virt_number) return nullptr;
  active->name = wzon.name;
  active->top = wzon.top;
  active->lifespan = wzon.lifespan;
  active->reset_mode = wzon.reset_mode;
  return active.get();
}

void save_header(Console& console, const KindOf<zone_data>& kind, ActiveZone& active, int nr,
                 StoreMode mode, const zone_data& wzon) {
  if (zone_data* zone = active_with_header(active, wzon)) {
    kind.save(console, nr, mode, zone);
    active.changes_taken();
    active.forget_undo();
  } else {
    kind.save(console, nr, mode, &wzon);
  }
}

// An unsaved header of the active zone stays in it, changed, for the end of
// the session to offer or rescue with the simulation: one record, not two.
void keep_header(Console& console, const KindOf<zone_data>& kind, ActiveZone& active,
                 const zone_data& wzon) {
  if (active_with_header(active, wzon))
    active.note_change();
  else
    write_rescue(kind.world, kind.text(wzon), console.rescue_naming());
}

}  // namespace

void ze_EditZone(ActiveZone& active, const KindContext& context, const KindOf<zone_data>& kind,
                 int nr) {
  // The kind reads the header for editing with its model, so that saving
  // writes its reset commands back.
  const RecordEditing<zone_data> editing{
      .kind = kind,
      .tells_read_faults = false,
      .menu = {ze_edit, static_cast<int>(std::size(ze_edit)), print_zon, ask_menu_number16},
      .store = [&kind, &active](
                   Console& console, int at, StoreMode mode,
                   const zone_data& wzon) { save_header(console, kind, active, at, mode, wzon); },
      .keep = [&kind, &active](Console& console,
                               const zone_data& wzon) { keep_header(console, kind, active, wzon); },
      .read =
          [&kind, &active](int at) {
            return ze_read_zone(kind.world, at, RecordNumber::kReal, active.reading);
          },
  };
  edit_record(editing, context, nr);
}
