// The zone kind: what the record commands and the store know of zones.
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

KindOf<zone_data> make_zone_kind(WorldFile& wf, ActiveZone* active) {
  auto edit = [active](const KindContext& context, const KindOf<zone_data>& kind, int nr) {
    if (active) {
      ze_EditZone(*active, context, kind, nr);
      return;
    }
    ActiveZone none(kind);
    ze_EditZone(none, context, kind, nr);
  };
  auto deleted = [active](const WorldFile& zones, int nr) {
    if (active) ze_drop_if_record(*active, zones, nr);
  };
  return {
      {
          wf,
          "Zone",
          "Zone-Nr  Name",
          {
              "Do you really want to CREATE/CLONE the zone (YES/no)? ",
              "Do you really want to SAVE the changes (YES/no)? ",
              "Do you really want to DELETE the zone (yes/NO)? ",
              "Can't open temporary file!!!\n",
              "",
          },
          std::nullopt,  // nothing else refers to a zone
          deleted,
          nullptr,
          true,
      },
      // Shown and cloned from its header; saved with its model.
      {ze_defaultzone, read_header, ze_WriteZoneRecord, print_zon, edit, header_of, read_alone},
  };
}

void ze_drop_if_record(ActiveZone& active, const WorldFile& wf, int nr) {
  if (active && wf.real_number(active->virt_number) == nr) active.take(nullptr);
}
