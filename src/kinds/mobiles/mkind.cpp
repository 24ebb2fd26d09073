// The mobile kind: what the record commands and the store know of mobiles.
#include "kinds.h"
#include "medit.h"

// The file and scratch file until the configuration names others.
WorldFile me_world{"tmob.mob", "metemp.mob"};

const KindOf<mob_data> me_kind{
    {
        me_world,
        "Mobile",
        "Mob-Nr  Name",
        {
            "Do you really want to CREATE/CLONE the mobile (YES/no)? ",
            "Do you really want to SAVE the changes (YES/no)? ",
            "Do you really want to DELETE the mobile (yes/NO)? ",
            "Can't open temporary file!!!\n",
            "",
        },
        me_EditMobile,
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
     write_mobile, print_mob},
};

void me_doclone(const mob_data& wmob, int16_t wint) {
  me_kind.clone_from(wmob, wint);
}
