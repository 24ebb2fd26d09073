// The room's field list.
#include <cstdio>

#include "deflist.h"
#include "directions.h"
#include "redit.h"
#include "text.h"

namespace {

// Prints a room as the numbered list that the editor's menu goes by. print_room prints the plain
// fields and then, for exits and extra descriptions, picks the compact or the full form by the
// compact_rooms setting. The helpers for texts, flags and sector names are shared with the editor,
// so both show a value the same way.
void print_exit_compact(const RoomDefinitions& defs, const room_exit& d) {
  std::printf("[%d] ", d.toroomno);
  if (d.doorname) std::printf("%s ", d.doorname->c_str());
  // The compact form leaves out an absent door name or lock, and never shows the exit's
  // description; the full form has a line for each.
  if (d.keynumber != -1) std::printf("Key(%d) ", d.keynumber);
  std::printf("DoorFlags: ");
  PrintDFlags(defs, d.doorflag);
}

void print_exit_full(const RoomDefinitions& defs, const room_exit& d) {
  std::printf("[%d]\n ", d.toroomno);
  if (d.gen_desc)
    std::printf("     Desc          : %s\n", d.gen_desc->c_str());
  else
    std::printf("     Desc          :<NOT SET>\n");
  if (d.doorname)
    std::printf("      Door-Name     : %s\n", d.doorname->c_str());
  else
    std::printf("      Door-Name     :<NOT SET>\n");
  if (d.keynumber == -1)
    std::printf("      Key-No        :<NO LOCK>\n");
  else
    std::printf("      Key-No        : %d\n", d.keynumber);
  std::printf("      Door-Flags    : ");
  PrintDFlags(defs, d.doorflag);
}

// Compact mode tells only that there are some; the full form lists them in the order of the
// vector, which is also the order they are saved in.
void print_extras(const std::vector<extra_desc>& extra, bool compact) {
  if (extra.empty()) {
    std::printf("<NOT SET>\n");
  } else if (compact) {
    std::printf("Set (Not viewed)\n");
  } else {
    std::printf("\n");
    for (const extra_desc& e : extra) {
      std::printf("            Keyword : %s\n", txt(e.key));
      std::printf("            Desc    : ");
      print_text_or_unset(e.desc, 22);
    }
  }
}

}  // namespace

void print_text_or_unset(const Text& t, int16_t indent) {
  if (t)
    write_string(t, indent);
  else
    std::printf("<NOT SET>\n");
}

void PrintRFlags(const RoomDefinitions& defs, uint32_t wact) {
  print_flag_names(defs.flags, wact);
}

void PrintDFlags(const RoomDefinitions& defs, uint32_t wact) {
  print_flag_names(defs.doors, wact);
}

// Sector 4 is named by entry 5. The sign is tested first because sector -1 would otherwise ask for
// entry 0. The notice has no line end, as the callers print it within a line of their own.
const char* sector_name(const RoomDefinitions& defs, int16_t sector) {
  // Entry 0 of the list names no sector.
  if (sector >= 0 && defs.sectors.has(sector + 1)) return defs.sectors.name(sector + 1);
  return "*UNKNOWN* - PLEASE REPORT OR UPDATE -RSECTS.DEF-!!!";
}

void print_room(const KindContext& context, const room_data& wroom) {
  const RoomDefinitions& defs = context.defs.rooms;
  const bool compact = context.settings.compact_rooms;
  std::printf("\n");
  std::printf("Room-Values:\n");
  std::printf("--------------\n");
  std::printf(" 1.)  Room-Nr       : %d\n", wroom.virt_number);
  std::printf(" 2.)  Room-Name     : %s\n", txt(wroom.name));
  std::printf(" 3.)  Room-Desc     : ");
  print_text_or_unset(wroom.description, 22);
  std::printf(" 4.)  Room-Zone     : %d\n", wroom.zone_nr);
  std::printf(" 5.)  Room-Flags    : ");
  PrintRFlags(defs, wroom.flags);
  std::printf(" 6.)  Room-Sector   : %s\n", sector_name(defs, wroom.sector));
  for (int i = 0; i < kDirections; ++i) {
    // Directions 0 to 5 become fields 7 to 12, the same places they have in the editor's table,
    // which leaves 13 for the extra descriptions.
    std::printf("%2d.)  Exit-%s to : ", i + 7, direction_labels[i]);
    const room_exit& d = wroom.exits[i];
    // A purged exit still holds its old target and key, so isset has to be tested before anything
    // of it is shown.
    if (d.isset != 1)
      std::printf("<NOT SET>\n");
    else if (compact)
      print_exit_compact(defs, d);
    else
      print_exit_full(defs, d);
  }
  std::printf("13.)  Extra-Desc    : ");
  print_extras(wroom.extra, compact);
}
