// Building a zone's model from its reset command lines.
#include <cstdio>
#include <cstring>

#include "zedit.h"

namespace {

// What the lines read so far name: G and E lines go to the mobile of the last
// M line, a P line looks on the floor of the room of the last M or O line.
// Held as positions, because appending to the model moves its entries.
struct Reading {
  int room = -1;      // node of the last M or O line
  int mob_room = -1;  // node of the last M line
  int mob = -1;       // its mobile in that node
};

int node_position(zone_data& zon, int16_t roomnr) {
  return static_cast<int>(&ze_existroom(zon, roomnr) - zon.zone.data());
}

// The integers a command's read pattern holds, if-flag included.
int numbers_needed(char letter) {
  switch (letter) {
    case 'M':
    case 'E':
    case 'O':
    case 'P':
    case 'D':
      return 4;
    case 'G':
      return 3;
    default:
      return 0;
  }
}

void apply_line(zone_data& zon, Reading& at, const char* line) {
  char letter = line[0];
  int v[4] = {};  // if-flag, then the command's arguments
  int got = std::sscanf(line, "%c %d %d %d %d", &letter, &v[0], &v[1], &v[2], &v[3]) - 1;
  // A value the line does not hold is never used: the line is dropped instead.
  if (numbers_needed(letter) > 0 && got < numbers_needed(letter)) {
    std::printf("*** Error in Zonefile, incomplete %c-command!! Ignoring.\n", letter);
    return;
  }
  auto arg = [&v](int i) { return static_cast<int16_t>(v[i]); };
  switch (letter) {
    case 'M':
      at.room = at.mob_room = node_position(zon, arg(3));
      ze_loadmob(zon.zone[at.room], arg(2), arg(1));
      at.mob = static_cast<int>(zon.zone[at.room].mobs.size()) - 1;
      break;
    case 'O':
      at.room = node_position(zon, arg(3));
      ze_loadobj(zon.zone[at.room], arg(2), arg(1));
      break;
    case 'G':
      if (at.mob < 0)
        std::printf("*** Error in Zonefile, lonely G-command!! Ignoring.\n");
      else
        ze_giveobj(zon.zone[at.mob_room].mobs[at.mob], arg(1));
      break;
    case 'E':
      if (at.mob < 0)
        std::printf("*** Error in Zonefile, lonely E-command!! Ignoring.\n");
      else
        ze_eqobj(zon.zone[at.mob_room].mobs[at.mob], arg(1), arg(3));
      break;
    case 'P':
      if (at.room < 0 || !ze_putroomobj(zon.zone[at.room], arg(1), arg(3)))
        std::printf("*** Error in Zonefile, Put into nonexisting Object!! Ignoring.\n");
      break;
    case 'D':
      if (arg(2) < 0 || arg(2) >= kDirections)
        std::printf("*** Error in Zonefile, D-command with invalid direction!! Ignoring.\n");
      else
        ze_setdoorstate(ze_existroom(zon, arg(1)), arg(2), arg(3));
      break;
    case 'R':
      std::printf("*** R-command ignored.\n");
      break;
    default:
      break;  // comments and anything else are skipped silently
  }
}

}  // namespace

std::unique_ptr<zone_data> ze_load_zone(int nr, int type) {
  std::unique_ptr<zone_data> zon = read_zone(nr, type);
  if (!zon) return nullptr;
  Reading at;
  char line[50];  // 49 characters at a time: the rest of a longer line comes as a line of its own
  bool line_start = true;
  for (;;) {
    bool got = std::fgets(line, sizeof line, ze_world.f) != nullptr;
    // The next record's # line (or the $ line) ends the list too: reading on
    // would take another zone's commands into this one.
    if (!got || (line_start && (line[0] == '#' || line[0] == '$'))) {
      std::printf("*** Error in Zonefile, zone %d has no S-command!! Using what was read.\n",
                  zon->virt_number);
      break;
    }
    line_start = std::strchr(line, '\n') != nullptr;
    if (line[0] == 'S') break;
    apply_line(*zon, at, line);
  }
  return zon;
}
