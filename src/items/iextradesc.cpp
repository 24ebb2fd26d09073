// Field 16 of the item editor: the sub-menu over the extra descriptions.
#include <cstdio>

#include "editor.h"
#include "iedit.h"

// Walks forward through an item's extra descriptions, changing them in place. ie_EditExtraDesc
// holds the position and hands the entry there to the two edit helpers, while CreateExtraDesc puts
// a placeholder behind a given entry, or at the front when none is given. Whatever alters the list
// also sets the shared flag ie_changed, so merely opening the menu on an item without entries
// counts as a change.
size_t CreateExtraDesc(obj_data& wobj, std::optional<size_t> wext) {
  ie_changed = 1;
  const size_t at = wext ? *wext + 1 : 0;
  wobj.ex_description.insert(wobj.ex_description.begin() + static_cast<long>(at),
                             {Text("dummy"), Text("This is a Dummy, please make me valid!!")});
  return at;
}

namespace {

void edit_keywords(extra_descr_data& e) {
  std::printf("Old keywords: %s\n", txt(e.keyword));
  std::printf("Enter new keywords :");
  if (edit_text_line(e.keyword, "Keywords", "Keywords unchanged.\n")) ie_changed = 1;
}

void edit_description(extra_descr_data& e) {
  std::printf("Old Description:\n%s\n", txt(e.description));
  std::printf("Enter New Description (End with ~):\n");
  std::optional<Text> t = ask_multi_text("Description");
  // Neither a missing answer nor an empty Text replaces the old description.
  if (t && *t) {
    e.description = *t;
    ie_changed = 1;
  } else {
    std::printf("Description unchanged.\n");
  }
}

}  // namespace

void ie_EditExtraDesc(obj_data& wobj) {
  std::vector<extra_descr_data>& list = wobj.ex_description;
  if (list.empty()) CreateExtraDesc(wobj, std::nullopt);
  size_t cur = 0;
  for (;;) {
    const bool last = cur + 1 == list.size();
    std::printf("1.) Keywords    : %s\n", txt(list[cur].keyword));
    std::printf("2.) Description : %s\n", txt(list[cur].description));
    std::printf("3.) Next        ");
    std::printf(last ? ": <NOT SET>\n" : "-> Set   (Not viewed)\n");
    std::printf("5.) Delete this entry.\n");
    std::printf("Enter: 1-2 to edit, 3 to goto/create next, 0 to quit and 5 to delete.\n");
    switch (ask_menu_number()) {
      case 0:
        return;
      case 1:
        edit_keywords(list[cur]);
        break;
      case 2:
        edit_description(list[cur]);
        break;
      case 3:
        // Behind the last entry a new one is made first, so the step forward lands on an existing
        // entry: from 0 of 1 to 1 of 2. The insertion can move the vector's storage, so hold no
        // reference to an entry across it.
        if (last) CreateExtraDesc(wobj, cur);
        ++cur;
        break;
      case 5:
        std::printf("Are you sure (yes/NO)? ");
        if (AskYesNo("yes")) {
          ie_changed = 1;
          // The later entries move down, so cur already stands on the next one: deleting index 1
          // of 3 shows the former index 2.
          list.erase(list.begin() + static_cast<long>(cur));
          if (cur == list.size()) return;  // no next one to go on with
        }
        break;
      default:
        break;
    }
  }
}
