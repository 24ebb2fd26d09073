// The zone kind: what the record commands and the store know of zones.
#include <utility>

#include "activezone.h"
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

ZoneKindHooks active_zone_hooks;

void edit_zone(const KindContext& context, int nr) {
  if (active_zone_hooks.edit) {
    active_zone_hooks.edit(context, nr);
    return;
  }
  ActiveZone none;
  ze_EditZone(none, context, nr);
}

void record_deleted(int nr) {
  if (active_zone_hooks.deleted) active_zone_hooks.deleted(nr);
}

// The zone kind's readers, which read no setting: the header, and the whole
// zone read alone, without the game's view: a P line into a container the
// model does not see is reported.
std::unique_ptr<zone_data> read_header(const WorldFile& wf, const Settings&, int nr,
                                       RecordNumber by) {
  return read_zone_header(wf, nr, by);
}

std::unique_ptr<zone_data> read_alone(const WorldFile& wf, const Settings&, int nr,
                                      RecordNumber by) {
  return ze_read_zone(wf, nr, by, {});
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
        edit_zone,
        std::nullopt,  // nothing else refers to a zone
        record_deleted,
        nullptr,
        true,
    },
    // Shown and cloned from its header; saved with its model.
    {ze_defaultzone, read_header, ze_WriteZoneRecord, print_zon, header_of, read_alone},
};

void ze_set_kind_hooks(ZoneKindHooks hooks) {
  active_zone_hooks = std::move(hooks);
}

void ze_drop_if_record(ActiveZone& active, int nr) {
  if (active && ze_world.real_number(active->virt_number) == nr) active.take(nullptr);
}

void ze_doclone(const zone_data& wzon, int16_t wint) {
  ze_kind.clone_from(wzon, wint);
}

bool change_zone_record(int nr, StoreMode mode, const zone_data* wzon) {
  return ze_kind.save(nr, mode, wzon);
}
