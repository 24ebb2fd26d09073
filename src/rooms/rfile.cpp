// The room file: reading and writing room records, lookup by number, and
// the room store.
#include <cstdio>

#include "check/references.h"
#include "redit.h"
#include "rescue.h"

const char* const direction[kDirections] = {"North", "East ", "South", "West ", "Up   ", "Down "};

const room_data re_defaultroom = [] {
  room_data r;
  r.name = "A dummy room";
  r.description = "You are standing inside a dummy room, which should get real.";
  return r;
}();

namespace {

const StoreWords kRoomWords = {
    "Do you really want to CREATE/CLONE the room (YES/no)? ",
    "Do you really want to save the changes (YES/no)? ",
    "Do you really want to delete the room (yes/NO)? ",
    "*** Can't open temporary room file!!!\n",
    "*** ",
};

// Skips blanks and the control characters from tab to carriage return. The first other character
// is pushed back, so the next read still sees it; at end of file there is nothing to push back.
void skip_white(FILE* fl) {
  int c;
  while ((c = getc_unlocked(fl)) != EOF && (c == ' ' || (c >= '\t' && c <= '\r'))) {
  }
  if (c != EOF) ungetc(c, fl);
}

// Expects the D, the direction and the white space after them to be consumed already. The fields
// come in the order write_exit puts them: two strings, then flags, key and target. A change to one
// side needs the same change to the other.
dirs read_exit(FILE* fl, ReadFaults& faults) {
  dirs d;
  d.isset = 1;
  d.gen_desc = fread_string(fl);
  d.doorname = fread_string(fl);
  d.doorflag = faults.fit<uint32_t>(read_file_number(fl), "door flags");
  d.keynumber = faults.fit<int16_t>(read_file_number(fl), "key");
  d.toroomno = faults.fit<int16_t>(read_file_number(fl), "exit target");
  return d;
}

// Reads the D and E parts, in any order, up to the S. From a part it cannot
// take (a direction outside 0..5, another letter) to the next record the
// text is kept as it stands, and so is an S followed by more than white space.
void read_parts(FILE* fl, room_data& room, long end) {
  for (;;) {
    skip_white(fl);
    // Taken before the tag is read, so that text kept from here on includes the tag letter itself.
    const long at = std::ftell(fl);
    const int tag = getc_unlocked(fl);
    if (tag == 'D') {
      const FileNumber dir = read_file_number(fl);
      // The value becomes an array index below, so it is checked first. For D6 the text is kept
      // from its D on, and no exit is stored.
      if (!dir.parsed || dir.value < 0 || dir.value >= kDirections) {
        room.faults.keep_unread(fl, at, end);
        return;
      }
      skip_white(fl);
      // A second D part for the same direction replaces the first exit, while part_order records
      // both.
      room.exits[dir.value] = read_exit(fl, room.faults);
      room.part_order.push_back(static_cast<int8_t>(dir.value));
    } else if (tag == 'E') {
      skip_white(fl);
      extra_desc e;
      e.key = fread_string(fl);
      e.desc = fread_string(fl);
      room.extra.push_back(std::move(e));
      // Only the place of the part is recorded. write_room pairs the markers with the entries of
      // room.extra by counting, so both must be added in the same order.
      room.part_order.push_back(kExtraPart);
    } else {
      if (tag == 'S') {
        // This first call tests what follows the S. If unread stays empty the record is complete;
        // otherwise the call below starts at the S itself, so that the kept text includes it.
        room.faults.keep_unread(fl, std::ftell(fl), end);
        if (room.faults.unread.empty()) return;  // a plain end
      }
      room.faults.keep_unread(fl, at, end);
      return;
    }
  }
}

void write_new_file(FILE* fl) {
  write_room(fl, re_defaultroom);
  std::fputs("#9999\n$~\n", fl);
}

}  // namespace

// The duplicate report uses the index, top and open file of re_world, so it has to come after
// open_world_file.
void OpenRoomFile() {
  open_world_file(re_world, write_new_file);
  report_duplicate_numbers(re_world.path.c_str(), re_world.index, re_world.top, re_world.f);
}

// With RecordNumber::kVirtual an unknown number gives nullptr. Otherwise nr is taken as a position
// in the index without a check, so the caller must pass a valid one.
std::unique_ptr<room_data> read_room(int nr, RecordNumber by) {
  if (by == RecordNumber::kVirtual) {
    nr = real_room(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  FILE* fl = re_world.f;
  re_world.seek(nr);
  auto room = std::make_unique<room_data>();
  getc_unlocked(fl);  // the '#'
  ReadFaults& faults = room->faults;
  room->virt_number = faults.fit<int16_t>(read_file_number(fl), "number");
  skip_white(fl);
  room->name = fread_string(fl);
  room->description = fread_string(fl);
  room->zone_nr = faults.fit<int16_t>(read_file_number(fl), "zone");
  room->flags = faults.fit<uint32_t>(read_file_number(fl), "flags");
  room->sector = faults.fit<int16_t>(read_file_number(fl), "sector");
  // The record ends where the next one begins, so the index needs one more entry behind the last
  // record that is read.
  read_parts(fl, *room, re_world.index[static_cast<size_t>(nr) + 1].pos);
  room->room_number = static_cast<int16_t>(nr);
  return room;
}

// Mirrors read_room field by field. An exit reaches the file only if its isset is 1, whatever else
// it holds.
void write_room(FILE* fl, const room_data& wroom) {
  std::fprintf(fl, "#%d\n", wroom.virt_number);
  fwrite_string(fl, wroom.name);
  fwrite_string(fl, wroom.description);
  std::fprintf(fl, "%d %lu %d\n", wroom.zone_nr, static_cast<unsigned long>(wroom.flags),
               wroom.sector);
  // The parts in the order the file had them, then the ones the builder added.
  bool exit_written[kDirections] = {};
  size_t extras_written = 0;
  // exit_written lets each direction through once. With part_order 2, extra, 2 and exits 0 and 2
  // set, the result is D2, E, then nothing for the second 2, and D0 from the loop at the end.
  auto write_exit = [&](int dir) {
    const dirs& d = wroom.exits[dir];
    if (d.isset != 1 || exit_written[dir]) return;
    exit_written[dir] = true;
    std::fprintf(fl, "D%d\n", dir);
    fwrite_string(fl, d.gen_desc);
    fwrite_string(fl, d.doorname);
    std::fprintf(fl, "%lu %d %d\n", static_cast<unsigned long>(d.doorflag), d.keynumber,
                 d.toroomno);
  };
  // If the list has become shorter than the number of extra markers in part_order, the surplus
  // markers write nothing.
  auto write_extra = [&] {
    if (extras_written == wroom.extra.size()) return;
    const extra_desc& e = wroom.extra[extras_written++];
    std::fputs("E\n", fl);
    fwrite_string(fl, e.key);
    fwrite_string(fl, e.desc);
  };
  for (int8_t part : wroom.part_order) {
    if (part == kExtraPart)
      write_extra();
    else
      write_exit(part);
  }
  // Picks up exits that part_order does not name, in the order of their directions; those already
  // written are passed over.
  for (int i = 0; i < kDirections; ++i) write_exit(i);
  while (extras_written < wroom.extra.size()) write_extra();
  // The text kept unread carries the record's S where there was one.
  std::fputs(wroom.faults.unread.empty() ? "S\n" : wroom.faults.unread.c_str(), fl);
}

int real_room(int16_t virt) {
  return re_world.real_number(virt);
}

int re_GetRealNumber(int16_t wint) {
  return real_room(wint);
}

// Reads the whole record to get one field. The result is -1 when no room has the number.
int16_t re_RoomZone(int16_t nr) {
  std::unique_ptr<room_data> room = read_room(nr, RecordNumber::kVirtual);
  if (!room) return -1;
  int16_t zone = room->zone_nr;
  return zone;
}

// A null wroom is allowed and gives store_change the number 0. The result is 0 when refuse_misfit
// stops the save, else what store_change returns.
int SaveToRETemp(int nr, int mode, const room_data* wroom) {
  // Dereferences wroom, so it must not be called when wroom is null.
  auto write = [wroom](FILE* fl) { write_room(fl, *wroom); };
  if (wroom && refuse_misfit("Room", wroom->virt_number, wroom->faults, re_world, write)) return 0;
  // Declared outside the callback that starts it, so it lives until store_change has returned.
  ReferenceWarning warning;
  return store_change(re_world, kRoomWords, nr, mode, wroom ? wroom->virt_number : 0, write,
                      [nr, &warning] {
                        // nr is a position in the index; virtual_at turns it into the room's own
                        // number, which both calls here need.
                        warning.start(kRooms, re_world.virtual_at(nr));
                        re_RoomDeleted(re_world.virtual_at(nr));
                      });
}
