// The exit sub-menu of the room editor: target room, description, door.
#include <cstdio>
#include <iterator>

#include "editor.h"
#include "redit.h"

namespace {

// Shared by the door-name prompt and the exit listing, so a text that is not set reads the same in
// both.
void print_line_or_unset(const Text& t) {
  if (t)
    std::printf("%s\n", t->c_str());
  else
    std::printf("<NOT SET>\n");
}

// The editor works on the exit in place through a reference into wroom.exits, as red_EditName and
// red_Key do.
void red_EditToRoom(EditSession& s, room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Current Exit is to  Room: [%d]\n", d.toroomno);
  std::printf("New Number : ");
  s.other_number(d.toroomno, "Exit Unchanged");
}

void red_EditDesc(EditSession& s, room_data& wroom, int idir) {
  edit_description(s, wroom.exits[idir].gen_desc, "Exit-Desc");
}

void red_EditName(EditSession& s, room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Old Door-Name : ");
  print_line_or_unset(d.doorname);
  std::printf("Enter new name :");
  s.line(d.doorname, "Door-Name", "Door-Name unchanged.\n");
}

// A key number of -1 stands for no lock; print_door shows that value as <NO LOCK>.
void red_Key(EditSession& s, room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Current Key-No : [%d]\n", d.keynumber);
  std::printf("New Number (-1 for <NO LOCK>) : ");
  s.other_number(d.keynumber, "Key Number Unchanged");
}

void red_Flags(EditSession& s, room_data& wroom, int idir) {
  s.bits(rd_list, wroom.exits[idir].doorflag, "\nOld Flags:", "**Illegal Input. Try again.\n",
         ask_menu_number16);
}

void red_Purge(EditSession& s, room_data& wroom, int idir) {
  std::printf("Do you really want to purge this exit (YES/no) ? ");
  // A true result from AskYesNo("no") is the refusal, here as in re_EditDoor.
  if (AskYesNo("no")) {
    std::printf("Not purged");
    return;
  }
  // Target, key and flags stay, so that reopening the exit brings them back.
  dirs& d = wroom.exits[idir];
  // Clearing isset is what removes the exit: re_EditDoor sees it and leaves the menu, and
  // write_room skips an exit whose isset is not 1.
  d.isset = 0;
  d.gen_desc.reset();
  d.doorname.reset();
  s.note_change();
}

void (*const red_edit[])(EditSession&, room_data&, int) = {
    red_EditToRoom, red_EditDesc, red_EditName, red_Key, red_Flags, red_Purge};
// Both the prompt and the range check in re_EditDoor use this count, so they follow the table.
constexpr int kExitFields = static_cast<int>(std::size(red_edit));

}  // namespace

void print_door(const room_data& wroom, int idir) {
  const dirs& d = wroom.exits[idir];
  std::printf(" 1.) Exit-%s to  : [%d]\n", direction[idir], d.toroomno);
  std::printf(" 2.) Description    : ");
  print_text_or_unset(d.gen_desc, 22);
  std::printf(" 3.) Door-Name      : ");
  print_line_or_unset(d.doorname);
  std::printf(" 4.) Key-No         : ");
  if (d.keynumber == -1)
    std::printf("<NO LOCK>\n");
  else
    std::printf("%d\n", d.keynumber);
  std::printf(" 5.) Door-Flags     : ");
  PrintDFlags(d.doorflag);
  std::printf(" 6.) Purge This Exit\n");
}

void re_EditDoor(EditSession& s, room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  // An exit that is not set must be opened before its fields can be edited. Refusing returns with
  // the exit as it was.
  if (d.isset != 1) {
    std::printf("Do You want to open this exit (YES/no) ?");
    if (AskYesNo("no")) return;
    // Nothing else is reset, so the target, key and flags left by an earlier purge show up again
    // in the listing.
    d.isset = 1;
    s.note_change();
  }
  print_door(wroom, idir);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", kExitFields);
    int16_t n = ask_menu_number16();
    if (n == 0) return;
    if (n >= 1 && n <= kExitFields) {
      // The range test above keeps the index inside the table: 1 calls red_edit[0], and 6 calls
      // red_edit[5], the purge.
      red_edit[n - 1](s, wroom, idir);
      if (d.isset != 1) return;  // the exit was removed
      print_door(wroom, idir);
    } else {
      std::printf("** Illegal input. Try again!\n");
    }
  }
}
