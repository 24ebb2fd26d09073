// The item commands: the shared record commands over the item database.
#include "iedit.h"
#include "orvocli.h"

namespace {

// Ties the item functions and their syntax lines to the shared record commands; each wrapper only
// adds this table to its arguments. The entries are matched by position, so their order must
// follow the declaration of KindCommands.
const KindCommands kItems = {
    ie_GetRealNumber,
    ie_FindNrItem,
    ie_FindItems,
    ie_CloneItem,
    ie_PurgeItem,
    ie_ShowItem,
    ie_EditItem,
    "*** Syntax: ICLONE <ItemNr> <ItemNr> or ICLONE <[Nr.]Pattern> <ItemNr>\n",
    "*** Syntax: ICREATE <ItemNumber>\n",
    "*** Syntax: IEDIT <ItemNumber>  or  IEDIT <[Nr.]Pattern>\n",
    "*** Syntax: IFIND <SearchPattern>\n",
    "*** Syntax: IPURGE <ItemNumber>\n",
    "*** Syntax: ISHOW <ItemNr|[Nr.]Pattern>\n",
};

}  // namespace

void dc_iclone(std::string_view args) {
  kind_clone(kItems, args);
}
void dc_icreate(std::string_view args) {
  kind_create(kItems, args);
}
void dc_iedit(std::string_view args) {
  kind_edit(kItems, args);
}
void dc_ifind(std::string_view args) {
  kind_find(kItems, args);
}
// Arguments are passed on but have no effect, as kind_list ignores them and lists everything.
void dc_ilist(std::string_view args) {
  kind_list(kItems, args);
}
void dc_ipurge(std::string_view args) {
  kind_purge(kItems, args);
}
void dc_ishow(std::string_view args) {
  kind_show(kItems, args);
}
