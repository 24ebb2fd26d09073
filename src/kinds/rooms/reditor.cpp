// The room editor: the numbered field menu and the room's own fields.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "deflist.h"
#include "editor.h"
#include "extradesc.h"
#include "redit.h"
#include "text.h"

namespace {

// Drives the room editor: re_EditRoom hands edit_record a table of field functions together with
// the list printer and the menu reader. The functions change the room held in the editor, mostly
// by showing the old value and letting the session ask for the new one. The table's order has to
// match the numbers print_room puts before the fields.
void re_EditNr(RecordEditSession& s, room_data& wroom) {
  // A new number clones the room as it stands in the editor; the edited room
  // keeps its number.
  if (std::optional<int16_t> v = s.new_number("Room", wroom.virt_number)) s.clone_to(*v);
}

void re_EditName(RecordEditSession& s, room_data& wroom) {
  std::printf("Old Name : %s\n", txt(wroom.name));
  std::printf("Enter New Name:");
  s.line(wroom.name, "Room-Name", "Description unchanged.\n");
}

void re_EditSec(RecordEditSession& s, room_data& wroom) {
  const RoomDefinitions& defs = s.context.defs.rooms;
  print_two_columns(defs.sectors, 1, -1);  // sector v is named by entry v + 1
  std::printf("New number of sector type (%s): ", sector_name(defs, wroom.sector));
  // Sector v takes its name from entry v + 1, so the highest choice is one below the list's max:
  // with a max of 10, sector 9 uses entry 10. The INT16_MAX cap keeps the limit within what the
  // field can hold.
  s.number(wroom.sector, "Sector type not changed!\n", 0,
           std::min<int64_t>(defs.sectors.max - 1, INT16_MAX));
}

// Fits the extra-description editor to rooms: it gets the two members to work on, and the texts go
// through the same show and edit functions as the room's other descriptions.
const ExtraDescEditing<extra_desc> room_extras{
    .keywords = &extra_desc::key,
    .description = &extra_desc::desc,
    .show_description = [](const Text& t) { print_text_or_unset(t, 18); },
    .edit_description = [](EditSession& s, Text& t) { edit_description(s, t, "Extra-Desc"); },
    .next_unset = ":<NOT SET>\n",
    .delete_choice = 4,
    .illegal_choice = "Illegal input, try again.",
    .read_choice = ask_menu_number16,
};

// In menu order: selection n runs entry n - 1; fields 7 to 12 are the exits
// in the order of the directions.
void (*const re_edit[])(RecordEditSession&, room_data&) = {
    re_EditNr,
    re_EditName,
    [](RecordEditSession& s, room_data& r) { edit_description(s, r.description, "Room-Desc"); },
    [](RecordEditSession& s, room_data& r) {
      s.number_field("zone number", r.zone_nr, "Zone number unchanged.\n", 0);
    },
    [](RecordEditSession& s, room_data& r) {
      s.bits(s.context.defs.rooms.flags, r.flags, "\nOld Flags:", "Ilegal Input. Try again.\n",
             ask_menu_number16);
    },
    re_EditSec,
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 0); },
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 1); },
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 2); },
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 3); },
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 4); },
    [](RecordEditSession& s, room_data& r) { re_EditDoor(s, r, 5); },
    [](RecordEditSession& s, room_data& r) { edit_extra_descriptions(s, r.extra, room_extras); },
};

}  // namespace

void edit_description(EditSession& s, Text& field, const char* field_name) {
  std::printf("Old Description: ");
  // The indent of 17 is the width of the label just printed, so the two change together.
  print_text_or_unset(field, 17);
  std::printf("Enter New Description (End with ~):\n");
  s.text(field, field_name, "");
}

void re_EditRoom(const KindContext& context, const KindOf<room_data>& kind, int nr) {
  // The menu's size is taken from the table, so a new entry can be selected at once; print_room
  // must then list it under the same number.
  const RecordEditing<room_data> editing{
      .kind = kind,
      .tells_read_faults = true,
      .menu = {re_edit, static_cast<int>(std::size(re_edit)), print_room, ask_menu_number16},
      .saved = re_OfferWaysBack,
  };
  edit_record(editing, context, nr);
}
