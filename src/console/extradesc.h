// The browser over a record's extra descriptions, for items and rooms alike:
// each entry's keywords and description, going on to (or making) the next
// entry, and deleting one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "editsession.h"
#include "prompts.h"
#include "text.h"

// What tells the two kinds' browsers apart.
template <class Entry>
struct ExtraDescEditing {
  Text Entry::*keywords;
  Text Entry::*description;
  void (*show_description)(const Text& t);  // after "2.) Description : "
  void (*edit_description)(EditSession& s, Text& t);
  const char* next_unset;  // after "3.) Next        " on the last entry
  int32_t delete_choice;
  const char* illegal_choice;  // for a choice the menu does not offer
  int32_t (*read_choice)(Console&);
};

template <class Entry>
void edit_extra_descriptions(EditSession& s, std::vector<Entry>& list,
                             const ExtraDescEditing<Entry>& kind) {
  // A new entry stands out until the builder makes it valid.
  auto insert_dummy = [&](size_t at) {
    Entry e{};
    e.*kind.keywords = Text("dummy");
    e.*kind.description = Text("This is a Dummy, please make me valid!!");
    list.insert(list.begin() + static_cast<long>(at), std::move(e));
    s.note_change();
  };
  if (list.empty()) insert_dummy(0);
  size_t cur = 0;
  for (;;) {
    Entry& e = list[cur];
    const bool last = cur + 1 == list.size();
    std::printf("1.) Keywords    : %s\n", txt(e.*kind.keywords));
    std::printf("2.) Description : ");
    kind.show_description(e.*kind.description);
    std::printf("3.) Next        ");
    std::printf("%s", last ? kind.next_unset : "-> Set   (Not viewed)\n");
    std::printf("%d.) Delete this entry.\n", kind.delete_choice);
    std::printf("Enter: 1-2 to edit, 3 to goto/create next, 0 to quit and %d to delete.\n",
                kind.delete_choice);
    const int32_t n = kind.read_choice(s.console);
    if (n == 0) return;
    if (n == 1) {
      std::printf("Old keywords: %s\n", txt(e.*kind.keywords));
      std::printf("Enter new keywords :");
      s.line(e.*kind.keywords, "Keywords", "Keywords unchanged.\n");
    } else if (n == 2) {
      kind.edit_description(s, e.*kind.description);
    } else if (n == 3) {
      if (last) insert_dummy(cur + 1);
      ++cur;
    } else if (n == kind.delete_choice) {
      std::printf("Are you sure (yes/NO)? ");
      if (AskYesNo(s.console, "yes")) {
        s.note_change();
        list.erase(list.begin() + static_cast<long>(cur));
        if (cur == list.size()) return;  // no next one to go on with
      }
    } else {
      std::printf("%s", kind.illegal_choice);
    }
  }
}
