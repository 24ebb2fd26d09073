// The mobile kind: what the record commands and the store know of mobiles.
#include "kinds.h"
#include "medit.h"

KindOf<mob_data> make_mobile_kind(WorldFile& wf) {
  return {
      {
          wf,
          "Mobile",
          "Mob-Nr  Name",
          {
              "Do you really want to CREATE/CLONE the mobile (YES/no)? ",
              "Do you really want to SAVE the changes (YES/no)? ",
              "Do you really want to DELETE the mobile (yes/NO)? ",
              "Can't open temporary file!!!\n",
              "",
          },
          kMobiles,
          nullptr,
          nullptr,
      },
      // The whole record is cloned, so that a detailed mobile keeps its
      // detailed values (abilities, class, weight, saving throws, ...).
      {me_defaultmob,
       [](const WorldFile& wf, const Settings&, int nr, RecordNumber by) {
         return read_mobile(wf, nr, by);
       },
       write_mobile, print_mob, me_EditMobile},
  };
}
