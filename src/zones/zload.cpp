// Building a zone's model from its reset command lines.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "record_reader.h"
#include "zedit.h"

namespace {

// What the lines read so far name: G and E lines go to the mobile of the last
// M line, a P line looks on the floor of the room of the last M or O line.
// Held as positions, because appending to the model moves its entries.
struct Reading {
  int room = -1;                  // node of the last M or O line
  int mob_room = -1;              // node of the last M line
  int mob = -1;                   // its mobile in that node
  std::vector<std::string> kept;  // lines not taken since the last one taken
  // The node of every room named so far, by room number (-1: none yet). A
  // search of the nodes for every line would make loading a zone of many
  // rooms cost the square of its size.
  std::vector<int> nodes = std::vector<int>(1 << 16, -1);
};

// The node of `roomnr`, created after the others when the room has none yet.
int node_position(zone_data& zon, Reading& at, int16_t roomnr) {
  int& node = at.nodes[static_cast<uint16_t>(roomnr)];
  if (node < 0) {
    node = static_cast<int>(zon.zone.size());
    ze_newroom(zon, roomnr);
  }
  return node;
}

// Reads the integers after a line's letter as the format " %d %d %d %d"
// reads them, each cut to an int as that format cuts it, and gives how many
// it read. Unlike a field's number, a command line is written back as it was
// read as long as the builder leaves it alone.
int scan_numbers(std::string_view p, int v[4]) {
  int got = 0;
  while (got < 4) {
    const FileNumber n = scan_number(p);
    if (!n.parsed) break;
    v[got++] = static_cast<int>(n.value);
  }
  return got;
}

// The source of the line the model has just taken: it takes the lines kept
// since the last one.
ze_source taken(Reading& at, const std::string& line) {
  return {std::exchange(at.kept, {}), line};
}

// A second D line for one door overrides the first, at reset as here; the
// first is dropped, the lines kept before it go on before the second.
void read_door(zone_data& zon, ze_zone& room, int16_t dir, int16_t state, Reading& at,
               const std::string& line) {
  ze_source& door = room.door_src[dir];
  if (!door.line.empty()) {
    std::fprintf(stderr,
                 "orvocli: zone %d: \"%s\" is overridden by a later D line for the same door; "
                 "saving the zone drops it.\n",
                 zon.virt_number, door.line.c_str());
    at.kept.insert(at.kept.begin(), std::make_move_iterator(door.kept.begin()),
                   std::make_move_iterator(door.kept.end()));
  }
  door = taken(at, line);
  room.door_read[dir] = state;
  ze_setdoorstate(room, dir, state);
}

// Takes one command line into the model. A line the model does not take is
// kept, after its message where it has one, and goes back before the next.
void apply_line(zone_data& zon, Reading& at, const std::string& line) {
  const char letter = line.c_str()[0];
  int v[4] = {};  // if-flag, then the command's arguments
  const int got = letter ? scan_numbers(std::string_view(line).substr(1), v) : 0;
  // A value the line does not hold is never used: the line is not taken.
  if (got < ze_CommandNumbers(letter)) {
    std::printf("*** Error in Zonefile, incomplete %c-command!! Ignoring.\n", letter);
    at.kept.push_back(line);
    return;
  }
  auto arg = [&v](int i) { return static_cast<int16_t>(v[i]); };
  switch (letter) {
    case 'M': {
      at.room = at.mob_room = node_position(zon, at, arg(3));
      ze_zone& room = zon.zone[at.room];
      ze_loadmob(room, arg(2), arg(1)).src = taken(at, line);
      at.mob = static_cast<int>(room.mobs.size()) - 1;
      return;
    }
    case 'O':
      at.room = node_position(zon, at, arg(3));
      ze_loadobj(zon.zone[at.room], arg(2), arg(1)).src = taken(at, line);
      return;
    case 'G':
      if (at.mob >= 0) {
        ze_mob& mob = zon.zone[at.mob_room].mobs[at.mob];
        ze_giveobj(mob, arg(1));
        mob.inv.back().src = taken(at, line);
        return;
      }
      std::printf("*** Error in Zonefile, lonely G-command!! Ignoring.\n");
      break;
    case 'E':
      if (at.mob >= 0) {
        ze_mob& mob = zon.zone[at.mob_room].mobs[at.mob];
        ze_eqobj(mob, arg(1), arg(3));
        mob.eq.back().src = taken(at, line);
        return;
      }
      std::printf("*** Error in Zonefile, lonely E-command!! Ignoring.\n");
      break;
    case 'P':
      if (ze_held* content =
              at.room >= 0 ? ze_putroomobj(zon.zone[at.room], arg(1), arg(3)) : nullptr) {
        content->src = taken(at, line);
        return;
      }
      std::printf("*** Error in Zonefile, Put into nonexisting Object!! Ignoring.\n");
      break;
    case 'D':
      if (arg(2) >= 0 && arg(2) < kDirections) {
        read_door(zon, zon.zone[node_position(zon, at, arg(1))], arg(2), arg(3), at, line);
        return;
      }
      std::printf("*** Error in Zonefile, D-command with invalid direction!! Ignoring.\n");
      break;
    case 'R':
      std::printf("*** R-command ignored.\n");
      break;
    default:
      break;  // comments and anything else, silently
  }
  at.kept.push_back(line);
}

// Reads one whole line, without its line end; false at the end of the file.
bool read_line(FILE* f, std::string& line) {
  line.clear();
  int c;
  while ((c = getc_unlocked(f)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  return c != EOF || !line.empty();
}

// A line that begins the next record, or the end of the file's records.
bool next_record(const std::string& line) {
  return !line.empty() && (line[0] == '#' || line[0] == '$');
}

}  // namespace

std::unique_ptr<zone_data> ze_load_zone(int nr, RecordNumber by) {
  std::unique_ptr<zone_data> zon = read_zone(nr, by);
  if (!zon) return nullptr;
  Reading at;
  std::string line;
  bool ended = false;
  // A line is one command however long it is: what follows its numbers is
  // its comment.
  while (read_line(ze_world.f, line)) {
    // The next record's # line (or the $ line) ends the list too: reading on
    // would take another zone's commands into this one.
    if (next_record(line)) break;
    if (line[0] == 'S') {
      ended = true;
      break;
    }
    apply_line(*zon, at, line);
  }
  zon->end = taken(at, ended ? line : std::string());
  if (!ended) {
    std::printf("*** Error in Zonefile, zone %d has no S-command!! Using what was read.\n",
                zon->virt_number);
    return zon;
  }
  // Blank lines and the like between this record and the next are its own.
  while (read_line(ze_world.f, line) && !next_record(line)) zon->after_end.push_back(line);
  return zon;
}

// The integers a command's read pattern holds, if-flag included.
int ze_CommandNumbers(char letter) {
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
