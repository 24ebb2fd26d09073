// The room editor: the numbered field menu and the room's own fields.
#include "redit.h"

#include <cstdio>
#include <iterator>

#include "editor.h"

namespace {

void re_EditNr(room_data& wroom) {
  // A new number clones the room as it stands in the editor; the edited room
  // keeps its number.
  if (std::optional<int16_t> v = ask_new_number("Room", wroom.virt_number)) re_doclone(wroom, *v);
}

void re_EditName(room_data& wroom) {
  std::printf("Old Name : %s\n", txt(wroom.name));
  std::printf("Enter New Name:");
  if (edit_text_line(wroom.name, "Room-Name", "Description unchanged.\n")) re_changed = 1;
}

void re_EditDesc(room_data& wroom) {
  edit_description(wroom.description, "Room-Desc");
}

void re_EditZone(room_data& wroom) {
  std::printf("Old zone number: %d\n", wroom.zone_nr);
  std::printf("Enter new zone number: ");
  int16_t zone = ask_number16().value_or(-1);
  if (zone >= 0) {
    wroom.zone_nr = zone;
    re_changed = 1;
  } else {
    std::printf("Zone number unchanged.\n");
  }
}

void re_EditFlags(room_data& wroom) {
  if (toggle_bits(rf_list, wroom.flags, "\nOld Flags:", "Ilegal Input. Try again.\n",
                  ask_menu_number16))
    re_changed = 1;
}

void re_EditSec(room_data& wroom) {
  print_two_columns(rs_list, 1, -1);  // sector v is named by entry v + 1
  std::printf("New number of sector type (%s): ", sector_name(wroom.sector));
  int16_t sector = ask_number16().value_or(-1);
  if (sector >= 0 && sector < rs_list.max) {
    wroom.sector = sector;
    re_changed = 1;
  } else {
    std::printf("Sector type not changed!\n");
  }
}

void re_EditNorth(room_data& wroom) {
  re_EditDoor(wroom, 0);
}
void re_EditEast(room_data& wroom) {
  re_EditDoor(wroom, 1);
}
void re_EditSouth(room_data& wroom) {
  re_EditDoor(wroom, 2);
}
void re_EditWest(room_data& wroom) {
  re_EditDoor(wroom, 3);
}
void re_EditUp(room_data& wroom) {
  re_EditDoor(wroom, 4);
}
void re_EditDown(room_data& wroom) {
  re_EditDoor(wroom, 5);
}

void (*const re_edit[])(room_data&) = {
    re_EditNr,  re_EditName,  re_EditDesc,      re_EditZone,  re_EditFlags,
    re_EditSec, re_EditNorth, re_EditEast,      re_EditSouth, re_EditWest,
    re_EditUp,  re_EditDown,  re_EditExtraDesc,
};

}  // namespace

void edit_description(Text& field, const char* field_name) {
  std::printf("Old Description: ");
  print_text_or_unset(field, 17);
  re_changed = 1;
  std::printf("Enter New Description (End with ~):\n");
  std::optional<Text> typed = ask_multi_text(field_name);
  if (!typed) return;  // refused: the old text stays
  field = std::move(*typed);
  if (!field) std::printf("Description cleared.\n");
}

int16_t EditAllRoom(room_data& wroom) {
  return run_field_menu(wroom, re_edit, static_cast<int>(std::size(re_edit)), print_room,
                        ask_menu_number16);
}

void re_EditRoom(int nr) {
  re_changed = 0;
  std::unique_ptr<room_data> room = read_room(nr, RecordNumber::kReal);
  tell_read_faults("Room", room->virt_number, room->faults, re_world.f);
  int16_t mode = EditAllRoom(*room);
  // A number change may have inserted a clone before the room, so its real
  // number is looked up again.
  if (re_changed) SaveToRETemp(re_GetRealNumber(room->virt_number), mode, room.get());
}
