// Building a zone's model from its reset command lines.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "directions.h"
#include "index.h"
#include "readfaults.h"
#include "record_reader.h"
#include "resetcommands.h"
#include "zedit.h"
#include "zerotable.h"

namespace {

// Reports what the line at `offset` of the zone file made of it.
void say(const ZoneReading& how, const zone_data& zon, long offset, const std::string& said) {
  if (how.note)
    how.note(zon.virt_number, offset, said);
  else
    std::printf("%s\n", said.c_str());
}

// What the lines read so far name: G and E lines go to the mobile of the last
// M line, a P line looks on the floor of the room of the last M or O line.
// Held as positions, because appending to the model moves its entries.
struct Reading {
  explicit Reading(const ZoneReading& how) : how(how) {}
  const ZoneReading& how;
  int room = -1;      // node of the last M or O line
  int mob_room = -1;  // node of the last M line
  int mob = -1;       // its mobile in that node
  // The node of every room named so far, by room number, plus one (0: none
  // yet). A search of the nodes for every line would make loading a zone of
  // many rooms cost the square of its size.
  ZeroTable<int> nodes;
};

// The node of `roomnr`, created after the others when the room has none yet.
int node_position(zone_data& zon, Reading& at, int16_t roomnr) {
  int& node = at.nodes[roomnr];
  if (node == 0) {
    node = static_cast<int>(zon.rooms.size()) + 1;
    ze_add_room(zon, roomnr);
  }
  return node - 1;
}

// The content of the last item `container` on the node's floor, put there by
// line `line`; none when the floor holds no such item. The last one placed: a
// reset loads items in order, so a P line that follows two O lines of one
// item means the second.
bool put_into_floor_item(ZoneRoom& room, int16_t item, int16_t container, ze_lineid line) {
  auto it = std::find_if(room.objs.rbegin(), room.objs.rend(),
                         [container](const ze_obj& o) { return o.nr == container; });
  if (it == room.objs.rend()) return false;
  it->inv.push_back({item, line});
  return true;
}

// The game puts the item of the P line at `offset` into a container: one it
// carries, wears or loaded nowhere, which the model, holding only what lies
// on a floor, does not see.
bool game_puts(const ZoneReading& how, const zone_data& zon, int offset) {
  return how.puts_into_container && how.puts_into_container(zon.virt_number, offset);
}

// Takes the command line just read, `line`, the `offset`-th of the zone's
// command lines, which stands at `file_offset` in the file, into the model. A
// line the model does not take stays in the command list after its message,
// where it has one.
void apply_line(zone_data& zon, Reading& at, const std::string& text, ze_lineid line, int offset,
                long file_offset) {
  const char letter = text.c_str()[0];
  auto error = [&](const std::string& what) {
    say(at.how, zon, file_offset, "*** Error in Zonefile, " + what + "!! Ignoring.");
  };
  const ResetCommand* cmd = resetting_command(letter);
  if (!cmd) {
    // Comments and anything else go silently.
    if (letter == 'R') say(at.how, zon, file_offset, "*** R-command ignored.");
    return;
  }
  int v[kResetNumbers] = {};  // if-flag, then the command's arguments
  // A value the line does not hold is never used: the line is not taken.
  if (ze_ScanCommand(std::string_view(text).substr(1), v) < cmd->numbers) {
    error(std::string("incomplete ") + letter + "-command");
    return;
  }
  auto arg = [&v, cmd](ResetRole r) { return static_cast<int16_t>(v[cmd->at(r)]); };
  using R = ResetRole;
  switch (letter) {
    case 'M': {
      at.room = at.mob_room = node_position(zon, at, arg(R::kRoom));
      ZoneRoom& room = zon.rooms[at.room];
      room.mobs.push_back(ze_mob{arg(R::kMobile), arg(R::kMaxExist), {}, {}, line});
      at.mob = static_cast<int>(room.mobs.size()) - 1;
      return;
    }
    case 'O':
      at.room = node_position(zon, at, arg(R::kRoom));
      zon.rooms[at.room].objs.push_back(ze_obj{arg(R::kItem), arg(R::kMaxExist), {}, line});
      return;
    case 'G':
      if (at.mob >= 0) {
        zon.rooms[at.mob_room].mobs[at.mob].inv.push_back({arg(R::kItem), line});
        return;
      }
      error("lonely G-command");
      return;
    case 'E':
      if (at.mob >= 0) {
        zon.rooms[at.mob_room].mobs[at.mob].eq.push_back(
            {arg(R::kWearPosition), arg(R::kItem), line});
        return;
      }
      error("lonely E-command");
      return;
    case 'P':
      if (at.room >= 0 &&
          put_into_floor_item(zon.rooms[at.room], arg(R::kItem), arg(R::kContainer), line))
        return;
      if (game_puts(at.how, zon, offset)) return;
      error("Put into nonexisting Object");
      return;
    case 'D': {
      const int16_t dir = arg(R::kDirection), state = arg(R::kDoorState);
      if (dir >= 0 && dir < kDirections) {
        // Every D line for a door is kept; the last one read sets the state,
        // at reset as here.
        ZoneRoom& room = zon.rooms[node_position(zon, at, arg(R::kRoom))];
        room.door[dir] = state;
        room.door_lines[dir].push_back({line, state, text});
        return;
      }
      error("D-command with invalid direction");
      return;
    }
  }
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

std::unique_ptr<zone_data> ze_read_zone(const WorldFile& wf, int nr, RecordNumber by,
                                        const ZoneReading& how) {
  if (by == RecordNumber::kVirtual) nr = wf.real_number(static_cast<int16_t>(nr));
  std::unique_ptr<zone_data> zon = read_zone_header(wf, nr, RecordNumber::kReal);
  if (!zon) return nullptr;
  // A command line takes a dozen characters or more: a large zone's lines
  // get their room at once, not by doubling, which would hold the old and
  // the new list side by side.
  const std::vector<index_data>& index = wf.index;
  zon->lines.reserve(static_cast<size_t>(index[nr + 1].pos - index[nr].pos) / 12 + 1);
  Reading at(how);
  std::string line;
  bool ended = false;
  int offset = 0;
  // Where each line stands, counted only for those who ask where.
  long line_at = how.note ? std::ftell(wf.f) : -1, next_at = line_at;
  // A line is one command however long it is: what follows its numbers is
  // its comment.
  while (read_line(wf.f, line)) {
    line_at = next_at;
    next_at += static_cast<long>(line.size()) + 1;
    // The next record's # line (or the $ line) ends the list too: reading on
    // would take another zone's commands into this one.
    if (next_record(line)) break;
    if (line[0] == 'S') {
      ended = true;
      break;
    }
    apply_line(*zon, at, line, ze_add_read_line(*zon, line), offset++, line_at);
  }
  if (!ended) {
    // Where the S line is missing: before the next record, or at the end.
    say(how, *zon, next_record(line) ? line_at : next_at,
        "*** Error in Zonefile, zone " + std::to_string(zon->virt_number) +
            " has no S-command!! Using what was read.");
    return zon;
  }
  zon->end = line;
  // Blank lines and the like between this record and the next are its own.
  while (read_line(wf.f, line) && !next_record(line)) zon->after_end.push_back(line);
  return zon;
}

// Reads the integers after a line's letter as the format " %d %d %d %d"
// reads them, each cut to an int as that format cuts it. Unlike a field's
// number, a command line is written back as it was read as long as the
// builder leaves it alone.
int ze_ScanCommand(std::string_view p, int v[kResetNumbers]) {
  int got = 0;
  while (got < kResetNumbers) {
    const FileNumber n = scan_number(p);
    if (!n.parsed) break;
    v[got++] = static_cast<int>(n.value);
  }
  return got;
}
