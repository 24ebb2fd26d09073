// The mobile commands: the shared record commands over the mobile database.
#include "medit.h"
#include "orvocli.h"

namespace {

// Binds the mobile functions and syntax lines to the shared record commands, with one thin wrapper
// per command. Several neighbouring entries may have the same type, so a swapped pair could
// compile and run the wrong operation; keep the order of KindCommands.
const KindCommands kMobiles = {
    me_GetRealNumber,
    me_FindNrMobile,
    me_FindMobiles,
    me_CloneMobile,
    me_PurgeMobile,
    me_ShowMobile,
    me_EditMobile,
    "*** Syntax: MCLONE <MobNr> <MobNr> or MCLONE <[Nr.]Pattern> <MobNr>\n",
    "*** Syntax: MCREATE <MobNumber>\n",
    "*** Syntax: MEDIT <MobNr|[Nr.]Pattern>\n",
    "*** Syntax: MFIND <SearchPattern>\n",
    "*** Syntax: MPURGE <MobileNumber>\n",
    "*** Syntax: MSHOW <MobNr|[Nr.]Pattern>\n",
};

}  // namespace

void dc_mclone(std::string_view args) {
  kind_clone(kMobiles, args);
}
void dc_mcreate(std::string_view args) {
  kind_create(kMobiles, args);
}
void dc_medit(std::string_view args) {
  kind_edit(kMobiles, args);
}
void dc_mfind(std::string_view args) {
  kind_find(kMobiles, args);
}
void dc_mlist(std::string_view args) {
  kind_list(kMobiles, args);
}
// Needs a plain number; kind_purge answers a pattern with the syntax line from the table.
void dc_mpurge(std::string_view args) {
  kind_purge(kMobiles, args);
}
void dc_mshow(std::string_view args) {
  kind_show(kMobiles, args);
}
