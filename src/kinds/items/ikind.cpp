// The item kind: what the record commands and the store know of items.
#include "iedit.h"
#include "kinds.h"

KindOf<obj_data> make_item_kind(WorldFile& wf) {
  return {
      {
          wf,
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
}
