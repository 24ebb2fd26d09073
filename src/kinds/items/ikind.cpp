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
        kItems,
        nullptr,
        nullptr,
    },
    {ie_defaultitem, read_object, write_object, print_obj, ie_EditItem},
};

bool change_item_record(Console& console, int nr, StoreMode mode, const obj_data* wobj) {
  return ie_kind.save(console, nr, mode, wobj);
}
