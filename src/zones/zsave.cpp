// A zone's record with its model written as reset commands.
#include <cstdio>
#include <string>
#include <vector>

#include "kinds.h"
#include "rescue.h"
#include "zedit.h"

namespace {

// A line as it was read, whatever bytes it holds.
void write_read_line(FILE* f, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
}

void write_lines(FILE* f, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) write_read_line(f, l);
}

// An entry's kept lines, then the line it was read from, or the line that
// `make` writes for what the simulation made.
template <class Make>
void write_entry(FILE* f, const ze_source& src, Make make) {
  write_lines(f, src.kept);
  if (src.line.empty())
    make();
  else
    write_read_line(f, src.line);
}

// A door writes the D line it was read from while it keeps that line's
// state; a changed door is written anew, and state 0 writes nothing.
void write_door(FILE* f, const ze_zone& room, int dir) {
  const ze_source& src = room.door_src[dir];
  write_lines(f, src.kept);
  if (!src.line.empty() && room.door[dir] == room.door_read[dir])
    write_read_line(f, src.line);
  else if (room.door[dir] != 0)
    std::fprintf(f, "D 0 %d %d %d\n", room.room_nr, dir, room.door[dir]);
}

// A room's lines: its mobiles with what they wear and carry, its floor items
// with their contents, then its doors.
void write_room(FILE* f, const ze_zone& room) {
  for (const ze_mob& m : room.mobs) {
    write_entry(f, m.src,
                [&] { std::fprintf(f, "M 0 %d %d %d\n", m.nr, m.maxexist, room.room_nr); });
    for (const ze_mob_eq& e : m.eq)
      write_entry(f, e.src, [&] { std::fprintf(f, "E 1 %d 99 %d\n", e.obj, e.pos); });
    for (const ze_held& item : m.inv)
      write_entry(f, item.src, [&] { std::fprintf(f, "G 1 %d 99\n", item.nr); });
  }
  for (const ze_obj& o : room.objs) {
    write_entry(f, o.src,
                [&] { std::fprintf(f, "O 0 %d %d %d\n", o.nr, o.maxexist, room.room_nr); });
    for (const ze_held& item : o.inv)
      write_entry(f, item.src, [&] { std::fprintf(f, "P 1 %d 99 %d\n", item.nr, o.nr); });
  }
  for (int dir = 0; dir < kDirections; ++dir) write_door(f, room, dir);
}

}  // namespace

void ze_WriteZoneRecord(FILE* f, const zone_data& zon) {
  std::fprintf(f, "#%d\n", zon.virt_number);
  fwrite_string(f, zon.name);
  std::fprintf(f, "%d %d %d\n", zon.top, zon.lifespan, zon.reset_mode);
  for (const ze_zone& room : zon.zone) write_room(f, room);
  write_entry(f, zon.end, [f] { std::fprintf(f, "S\n"); });
  write_lines(f, zon.after_end);
}

void ze_RescueActiveZone() {
  if (!ze_activezone || !ze_activechanged) return;
  write_rescue(ze_world, ze_kind.text(*ze_activezone));
}
