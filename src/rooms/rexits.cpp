// The exit sub-menu of the room editor: target room, description, door.
#include <cstdio>
#include <iterator>

#include "editor.h"
#include "redit.h"

namespace {

void print_line_or_unset(const Text& t) {
  if (t)
    std::printf("%s\n", t->c_str());
  else
    std::printf("<NOT SET>\n");
}

// The target room and the key: -1 to 32767, not checked against any file.
void edit_exit_number(int16_t& field, const char* unchanged) {
  std::string a = read_answer();
  if (a.empty()) {
    std::printf("%s", unchanged);
    return;
  }
  int64_t v = leading_value(a);
  if ((v == 0 && !zero_typed(a)) || v < -1 || v > INT16_MAX) {
    std::printf("** Illegal input\n");
    return;
  }
  if (v == field) {
    std::printf("%s\n", unchanged);
    return;
  }
  field = static_cast<int16_t>(v);
  re_changed = 1;
}

void red_EditToRoom(room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Current Exit is to  Room: [%d]\n", d.toroomno);
  std::printf("New Number : ");
  edit_exit_number(d.toroomno, "Exit Unchanged");
}

void red_EditDesc(room_data& wroom, int idir) {
  edit_description(wroom.exits[idir].gen_desc, "Exit-Desc");
}

void red_EditName(room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Old Door-Name : ");
  print_line_or_unset(d.doorname);
  std::printf("Enter new name :");
  if (edit_text_line(d.doorname, "Door-Name", "Door-Name unchanged.\n")) re_changed = 1;
}

void red_Key(room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  std::printf("Current Key-No : [%d]\n", d.keynumber);
  std::printf("New Number (-1 for <NO LOCK>) : ");
  edit_exit_number(d.keynumber, "Key Number Unchanged");
}

void red_Flags(room_data& wroom, int idir) {
  if (toggle_bits(rd_list, wroom.exits[idir].doorflag,
                  "\nOld Flags:", "**Illegal Input. Try again.\n", ask_menu_number16))
    re_changed = 1;
}

void red_Purge(room_data& wroom, int idir) {
  std::printf("Do you really want to purge this exit (YES/no) ? ");
  if (AskYesNo("no")) {
    std::printf("Not purged");
    return;
  }
  // Target, key and flags stay, so that reopening the exit brings them back.
  dirs& d = wroom.exits[idir];
  d.isset = 0;
  d.gen_desc.reset();
  d.doorname.reset();
  re_changed = 1;
}

void (*const red_edit[])(room_data&, int) = {red_EditToRoom, red_EditDesc, red_EditName,
                                             red_Key,        red_Flags,    red_Purge};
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

void re_EditDoor(room_data& wroom, int idir) {
  dirs& d = wroom.exits[idir];
  if (d.isset != 1) {
    std::printf("Do You want to open this exit (YES/no) ?");
    if (AskYesNo("no")) return;
    d.isset = 1;
    re_changed = 1;
  }
  print_door(wroom, idir);
  for (;;) {
    std::printf("Enter: 0 to quit, 1-%d to edit.\n", kExitFields);
    int16_t n = ask_menu_number16();
    if (n == 0) return;
    if (n >= 1 && n <= kExitFields) {
      red_edit[n - 1](wroom, idir);
      if (d.isset != 1) return;  // the exit was removed
      print_door(wroom, idir);
    } else {
      std::printf("** Illegal input. Try again!\n");
    }
  }
}
