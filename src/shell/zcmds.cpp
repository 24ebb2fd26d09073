// The zone commands: the shared record commands over the zone database.
#include "orvocli.h"
#include "zedit.h"

namespace {

// The functions take records by position in the file, while a number for a new zone is a virtual
// one. ZCLONE thus mixes both: ze_CloneZone gets the source's position and the copy's virtual
// number, and a negative position makes it copy the template zone.
const KindCommands kZones = {
    ze_GetRealNumber,
    ze_FindNrZone,
    ze_FindZones,
    ze_CloneZone,
    ze_PurgeZone,
    ze_ShowZone,
    ze_EditZone,
    "*** Syntax: ZCLONE <ZoneNr> <ZoneNr> or ZCLONE <[Nr.]Pattern> <ZoneNr>\n",
    "*** Syntax: ZCREATE <ZoneNumber>\n",
    "*** Syntax: ZEDIT <ZoneNr|[Nr.]Pattern>\n",
    "*** Syntax: ZFIND <SearchPattern>\n",
    "*** Syntax: ZPURGE <ZoneNumber>\n",
    "*** Syntax: ZSHOW <ZoneNr|[Nr.]Pattern>\n",
};

}  // namespace

void dc_zclone(std::string_view args) {
  kind_clone(kZones, args);
}
void dc_zcreate(std::string_view args) {
  kind_create(kZones, args);
}
void dc_zedit(std::string_view args) {
  kind_edit(kZones, args);
}
void dc_zfind(std::string_view args) {
  kind_find(kZones, args);
}
void dc_zlist(std::string_view args) {
  kind_list(kZones, args);
}
// Deleting the active zone also discards its unsaved simulator changes.
void dc_zpurge(std::string_view args) {
  kind_purge(kZones, args);
}
void dc_zshow(std::string_view args) {
  kind_show(kZones, args);
}
