// The zone kind: what the record commands and the store know of zones.
#include "kinds.h"
#include "zedit.h"

namespace {

// A clone copies the header only: reset commands are made with the simulator.
zone_data header_of(const zone_data& source) {
  zone_data copy;
  copy.name = source.name;
  copy.top = source.top;
  copy.lifespan = source.lifespan;
  copy.reset_mode = source.reset_mode;
  return copy;
}

// The active zone goes with its record, and its unsaved changes with it.
void drop_if_active(int nr) {
  if (ze_activezone && ze_world.real_number(ze_activezone->virt_number) == nr) {
    ze_activezone.reset();
    ze_active_changes_taken();
    ze_forget_undo();
  }
}

}  // namespace

// The file and scratch file until the configuration names others.
WorldFile ze_world{"tzon.zon", "zetemp.zon"};

const KindOf<zone_data> ze_kind{
    {
        ze_world,
        "Zone",
        "Zone-Nr  Name",
        {
            "Do you really want to CREATE/CLONE the zone (YES/no)? ",
            "Do you really want to SAVE the changes (YES/no)? ",
            "Do you really want to DELETE the zone (yes/NO)? ",
            "Can't open temporary file!!!\n",
            "",
        },
        ze_EditZone,
        std::nullopt,  // nothing else refers to a zone
        drop_if_active,
        nullptr,
        true,
    },
    // Shown and cloned from its header; saved with its model.
    {ze_defaultzone, read_zone_header, ze_WriteZoneRecord, print_zon, header_of, ze_read_zone},
};

void ze_doclone(const zone_data& wzon, int16_t wint) {
  ze_kind.clone_from(wzon, wint);
}

bool change_zone_record(int nr, StoreMode mode, const zone_data* wzon) {
  return ze_kind.save(nr, mode, wzon);
}
