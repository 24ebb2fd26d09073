// The item kind: what the record commands and the store know of items.
#include "iedit.h"
#include "kinds.h"

// The file and scratch file until the configuration names others.
WorldFile ie_world{"tobj.obj", "ietemp.obj"};

const KindOf<obj_data> ie_kind{
    {
        ie_world,
        "Item",
        "Obj-Nr  Name",
        {
            "Do you really want to CREATE/CLONE the item (YES/no)? ",
            "Do you really want to SAVE the changes (YES/no)? ",
            "Do you really want to DELETE the item (yes/NO)? ",
            "Can't open temporary file!!!\n",
            "",
        },
        ie_EditItem,
        kItems,
        nullptr,
        nullptr,
    },
    {ie_defaultitem, read_object, write_object, print_obj},
};

void ie_doclone(const obj_data& wobj, int16_t wint) {
  ie_kind.clone_from(wobj, wint);
}

bool change_item_record(int nr, StoreMode mode, const obj_data* wobj) {
  return ie_kind.save(nr, mode, wobj);
}
