// The room file: reading and writing room records, and lookup by number.
#include <cstdio>
#include <string>
#include <string_view>

#include "directions.h"
#include "index.h"
#include "kinds.h"
#include "readfaults.h"
#include "record_reader.h"
#include "redit.h"
#include "text.h"

const char* const direction_labels[kDirections] = {"North", "East ", "South",
                                                   "West ", "Up   ", "Down "};

const room_data re_defaultroom = [] {
  room_data r;
  r.name = "A dummy room";
  r.description = "You are standing inside a dummy room, which should get real.";
  return r;
}();

namespace {

room_exit read_exit(RecordReader& in) {
  room_exit d;
  d.isset = 1;
  d.gen_desc = in.text();
  d.doorname = in.text();
  d.doorflag = in.number(room_format::kDoorFlags);
  d.keynumber = in.number(room_format::kKey);
  d.toroomno = in.number(room_format::kExitTarget);
  return d;
}

// The length of the whole exit part at the start of `part` (its D line,
// two texts and three numbers, through the numbers' line end); 0 when it is
// not whole within the record.
size_t whole_exit_part(std::string_view part) {
  std::string_view rest = part.substr(1);  // past the D
  if (!scan_number(rest).parsed) return 0;
  const size_t line_end = rest.find('\n');
  if (line_end == std::string_view::npos) return 0;
  rest.remove_prefix(line_end + 1);
  Text ignored;
  for (int i = 0; i < 2; ++i)
    if (!take_string(rest, ignored)) return 0;
  for (int i = 0; i < 3; ++i)
    if (!scan_number(rest).parsed) return 0;
  const size_t end = rest.find('\n');
  return part.size() - rest.size() + (end == std::string_view::npos ? rest.size() : end + 1);
}

// Keeps the exit part at `at`, whose direction the room cannot hold, as it
// stands and goes on after it; false when it is not whole.
bool keep_part(RecordReader& in, room_data& room, long at) {
  std::string part = in.text_from(at);
  const size_t length = whole_exit_part(part);
  if (length == 0) return false;
  part.resize(length);
  if (part.back() != '\n') part.push_back('\n');
  in.seek(at + static_cast<long>(length));
  if (room.faults.kept_at < 0) room.faults.kept_at = at;
  room.kept_parts.push_back(std::move(part));
  room.part_order.push_back(kKeptPart);
  return true;
}

// Reads the D and E parts, in any order, up to the S. A whole exit part in a
// direction outside 0..5 is kept as it stands, in its place. From a part it
// cannot take (one not whole, another letter) to the next record the text is
// kept as it stands, and so is an S followed by more than white space.
void read_parts(RecordReader& in, room_data& room) {
  for (;;) {
    // What the reader does not take is kept from the end of the part before
    // it, blank lines included.
    const long before = in.at();
    in.skip_space();
    const long at = in.at();
    const char tag = in.next();
    if (tag == 'D') {
      // A direction beyond the six is a part this reader cannot take.
      const FileNumber dir = in.plain_number();
      if (!dir.parsed || dir.value < 0 || dir.value >= kDirections) {
        if (dir.parsed && keep_part(in, room, at)) continue;
        in.keep_unread_from(before);
        return;
      }
      in.skip_space();
      room.exits[dir.value] = read_exit(in);
      room.part_order.push_back(static_cast<int8_t>(dir.value));
    } else if (tag == 'E') {
      in.skip_space();
      extra_desc e;
      e.key = in.text();
      e.desc = in.text();
      room.extra.push_back(std::move(e));
      room.part_order.push_back(kExtraPart);
    } else {
      if (tag == 'S') {
        in.keep_unread_from(in.at());
        if (room.faults.unread.empty()) return;  // a plain end
      }
      in.keep_unread_from(before);
      return;
    }
  }
}

void write_new_file(FILE* fl) {
  write_room(fl, re_defaultroom);
  std::fputs("#9999\n$~\n", fl);
}

}  // namespace

void OpenRoomFile(Console& console, WorldFile& wf) {
  open_world_file(console, wf, write_new_file);
  report_duplicate_numbers(wf.path.c_str(), wf.index, wf.top, wf.f);
}

std::unique_ptr<room_data> read_room(const WorldFile& wf, int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) {
    nr = wf.real_number(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  auto room = std::make_unique<room_data>();
  RecordReader in(wf, nr, room->faults);
  room->virt_number = in.hash_number();
  room->name = in.text();
  room->description = in.text();
  room->zone_nr = in.number(room_format::kZone);
  room->flags = in.number(room_format::kFlags);
  room->sector = in.number(room_format::kSector);
  read_parts(in, *room);
  room->room_number = static_cast<int16_t>(nr);
  return room;
}

void write_room(FILE* fl, const room_data& wroom) {
  std::fprintf(fl, "#%d\n", wroom.virt_number);
  fwrite_string(fl, wroom.name);
  fwrite_string(fl, wroom.description);
  std::fprintf(fl, "%d %lu %d\n", wroom.zone_nr, static_cast<unsigned long>(wroom.flags),
               wroom.sector);
  // The parts in the order the file had them, then the ones the builder added.
  bool exit_written[kDirections] = {};
  size_t extras_written = 0;
  auto write_exit = [&](int dir) {
    const room_exit& d = wroom.exits[dir];
    if (d.isset != 1 || exit_written[dir]) return;
    exit_written[dir] = true;
    std::fprintf(fl, "D%d\n", dir);
    fwrite_string(fl, d.gen_desc);
    fwrite_string(fl, d.doorname);
    std::fprintf(fl, "%lu %d %d\n", static_cast<unsigned long>(d.doorflag), d.keynumber,
                 d.toroomno);
  };
  auto write_extra = [&] {
    if (extras_written == wroom.extra.size()) return;
    const extra_desc& e = wroom.extra[extras_written++];
    std::fputs("E\n", fl);
    fwrite_string(fl, e.key);
    fwrite_string(fl, e.desc);
  };
  size_t kept_written = 0;
  for (int8_t part : wroom.part_order) {
    if (part == kExtraPart)
      write_extra();
    else if (part == kKeptPart && kept_written < wroom.kept_parts.size())
      std::fputs(wroom.kept_parts[kept_written++].c_str(), fl);
    else if (part >= 0)
      write_exit(part);
  }
  for (int i = 0; i < kDirections; ++i) write_exit(i);
  while (extras_written < wroom.extra.size()) write_extra();
  // The text kept unread carries the record's S where there was one.
  std::fputs(wroom.faults.unread.empty() ? "S\n" : wroom.faults.unread.c_str(), fl);
}

int16_t re_RoomZone(const WorldFile& wf, int16_t nr) {
  std::unique_ptr<room_data> room = read_room(wf, nr, RecordNumber::kVirtual);
  if (!room) return -1;
  int16_t zone = room->zone_nr;
  return zone;
}
