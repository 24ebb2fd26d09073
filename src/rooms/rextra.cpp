// The room editor's browser over the extra descriptions.
#include <cstdio>

#include "editor.h"
#include "redit.h"

namespace {

// Steps through a room's extra descriptions one entry at a time, with cur as the index of the
// entry shown. An empty list first gets a dummy entry, so there is one to show, and going on from
// the last entry adds another dummy. Adding and deleting set re_changed.
void show_extra(const room_data& wroom, size_t cur) {
  const extra_desc& e = wroom.extra[cur];
  std::printf("1.) Keywords    : %s\n", txt(e.key));
  std::printf("2.) Description : ");
  print_text_or_unset(e.desc, 18);
  std::printf("3.) Next        ");
  std::printf(cur + 1 < wroom.extra.size() ? "-> Set   (Not viewed)\n" : ":<NOT SET>\n");
  std::printf("4.) Delete this entry.\n");
  std::printf("Enter: 1-2 to edit, 3 to goto/create next, 0 to quit and 4 to delete.\n");
}

void edit_keywords(extra_desc& e) {
  std::printf("Old keywords: %s\n", txt(e.key));
  std::printf("Enter new keywords :");
  if (edit_text_line(e.key, "Keywords", "Keywords unchanged.\n")) re_changed = 1;
}

}  // namespace

// The new entry goes in after index wext, which must lie between -1 and the last index: -1 puts it
// first, and 2 in a list of three appends it at index 3.
int CreateExtra(room_data& wroom, int wext) {
  re_changed = 1;
  wroom.extra.insert(wroom.extra.begin() + (wext + 1),
                     extra_desc{"dummy", "This is a Dummy, please make me valid!!"});
  return wext + 1;
}

void re_EditExtraDesc(room_data& wroom) {
  // An index is kept, not a reference, since inserting or erasing can move the entries.
  int cur = wroom.extra.empty() ? CreateExtra(wroom, -1) : 0;
  for (;;) {
    show_extra(wroom, static_cast<size_t>(cur));
    switch (ask_menu_number16()) {
      case 0:
        return;
      case 1:
        edit_keywords(wroom.extra[cur]);
        break;
      case 2:
        edit_description(wroom.extra[cur].desc, "Extra-Desc");
        break;
      case 3:
        cur = cur + 1 < static_cast<int>(wroom.extra.size()) ? cur + 1 : CreateExtra(wroom, cur);
        break;
      case 4:
        std::printf("Are you sure (yes/NO)? ");
        if (AskYesNo("yes")) {
          re_changed = 1;
          // Later entries move down, so cur then names the next one: deleting index 1 of three
          // shows the former third entry, while deleting index 2 leaves cur equal to the size and
          // ends the browsing.
          wroom.extra.erase(wroom.extra.begin() + cur);
          if (cur >= static_cast<int>(wroom.extra.size())) return;  // nothing followed it
        }
        break;
      default:
        std::printf("Illegal input, try again.");
    }
  }
}
