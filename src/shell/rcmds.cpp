// The room commands: the shared record commands over the room database.
#include "orvocli.h"
#include "redit.h"

namespace {

// The entries are matched by position, so their order is part of the table's meaning. The six
// syntax texts share one type: swapping two of them still compiles and makes a command print
// another command's usage.
const KindCommands kRooms = {
    re_GetRealNumber,
    re_FindNrRoom,
    re_FindRooms,
    re_CloneRoom,
    re_PurgeRoom,
    re_ShowRoom,
    re_EditRoom,
    "*** Syntax: RCLONE <RoomNr> <RoomNr> or RCLONE <[Nr.]Pattern> <RoomNr>\n",
    "*** Syntax: RCREATE <RoomNumber>\n",
    "*** Syntax: REDIT <RoomNr|[Nr.]Pattern>\n",
    "*** Syntax: RFIND <SearchPattern>\n",
    "*** Syntax: RPURGE <RoomNumber>\n",
    "*** Syntax: RSHOW <RoomNr|[Nr.]Pattern>\n",
};

}  // namespace

void dc_rclone(std::string_view args) {
  kind_clone(kRooms, args);
}
void dc_rcreate(std::string_view args) {
  kind_create(kRooms, args);
}
void dc_redit(std::string_view args) {
  kind_edit(kRooms, args);
}
void dc_rfind(std::string_view args) {
  kind_find(kRooms, args);
}
// RLIST is the one command here without a syntax text of its own in the table.
void dc_rlist(std::string_view args) {
  kind_list(kRooms, args);
}
void dc_rpurge(std::string_view args) {
  kind_purge(kRooms, args);
}
void dc_rshow(std::string_view args) {
  kind_show(kRooms, args);
}
