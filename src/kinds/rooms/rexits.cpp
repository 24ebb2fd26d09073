// The exit sub-menu of the room editor: target room, description, door.
#include <cstdio>
#include <iterator>

#include "editor.h"
#include "prompts.h"
#include "redit.h"
#include "text.h"

namespace {

// Edits one exit of the room in the editor. re_EditDoor first opens the exit if it is not set,
// then shows it, asks for a number and runs the matching entry of red_edit, until the builder
// enters 0 or purges the exit. The entries work directly on the room's own exit, and its isset
// field tells the loop whether there is still an exit to edit.
void print_line_or_unset(const Text& t) {
  if (t)
    std::printf("%s\n", t->c_str());
  else
    std::printf("<NOT SET>\n");
}

void red_Purge(RecordEditSession& s, room_data& wroom, int idir) {
  std::printf("Do you really want to purge this exit (YES/no) ? ");
  // True means that the builder answered no, so the exit is kept; otherwise the purge goes ahead.
  if (AskYesNo(s.console, "no")) {
    std::printf("Not purged");
    return;
  }
  // Target, key and flags stay, so that reopening the exit brings them back.
  room_exit& d = wroom.exits[idir];
  // Clearing isset is what removes the exit: write_room skips it, and re_EditDoor leaves its loop
  // on return.
  d.isset = 0;
  d.gen_desc.reset();
  d.doorname.reset();
  // The fields were changed here without the session's input functions, so the session has to be
  // told.
  s.note_change();
}

// In menu order: selection n runs entry n - 1.
void (*const red_edit[])(RecordEditSession&, room_data&, int) = {
    [](RecordEditSession& s, room_data& r, int dir) {
      std::printf("Current Exit is to  Room: [%d]\n", r.exits[dir].toroomno);
      std::printf("New Number : ");
      s.other_number(r.exits[dir].toroomno, "Exit Unchanged");
    },
    [](RecordEditSession& s, room_data& r, int dir) {
      edit_description(s, r.exits[dir].gen_desc, "Exit-Desc");
    },
    [](RecordEditSession& s, room_data& r, int dir) {
      std::printf("Old Door-Name : ");
      print_line_or_unset(r.exits[dir].doorname);
      std::printf("Enter new name :");
      s.line(r.exits[dir].doorname, "Door-Name", "Door-Name unchanged.\n");
    },
    [](RecordEditSession& s, room_data& r, int dir) {
      std::printf("Current Key-No : [%d]\n", r.exits[dir].keynumber);
      std::printf("New Number (-1 for <NO LOCK>) : ");
      s.other_number(r.exits[dir].keynumber, "Key Number Unchanged");
    },
    [](RecordEditSession& s, room_data& r, int dir) {
      s.bits(s.context.defs.rooms.doors, r.exits[dir].doorflag,
             "\nOld Flags:", "**Illegal Input. Try again.\n", ask_menu_number16);
    },
    red_Purge,
};
// Both the prompt and the range check use this count, so they follow the table; print_door's
// numbered lines are written by hand and must be kept in step.
constexpr int kExitFields = static_cast<int>(std::size(red_edit));

}  // namespace

void print_door(const RoomDefinitions& defs, const room_data& wroom, int idir) {
  const room_exit& d = wroom.exits[idir];
  std::printf(" 1.) Exit-%s to  : [%d]\n", direction_labels[idir], d.toroomno);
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
  PrintDFlags(defs, d.doorflag);
  std::printf(" 6.) Purge This Exit\n");
}

void re_EditDoor(RecordEditSession& s, room_data& wroom, int idir) {
  // A reference, not a copy: the loop below must see the isset that red_Purge clears in the room.
  room_exit& d = wroom.exits[idir];
  if (d.isset != 1) {
    std::printf("Do You want to open this exit (YES/no) ?");
    if (AskYesNo(s.console, "no")) return;
    // An exit never set before starts from the defaults of room_exit, so it leads to room 0 with
    // key 0, not -1 for no lock, until those are edited.
    d.isset = 1;
    s.note_change();
  }
  print_door(s.context.defs.rooms, wroom, idir);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", kExitFields);
    int16_t n = ask_menu_number16(s.console);
    if (n == 0) return;
    if (n >= 1 && n <= kExitFields) {
      red_edit[n - 1](s, wroom, idir);
      if (d.isset != 1) return;  // the exit was removed
      print_door(s.context.defs.rooms, wroom, idir);
    } else {
      std::printf("** Illegal input. Try again!\n");
    }
  }
}
