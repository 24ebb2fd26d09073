// The room file: reading and writing room records, lookup by number, and
// the room store.
#include <cstdio>

#include "check/references.h"
#include "redit.h"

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

void skip_white(FILE* fl) {
  int c;
  while ((c = getc_unlocked(fl)) != EOF && (c == ' ' || (c >= '\t' && c <= '\r'))) {
  }
  if (c != EOF) ungetc(c, fl);
}

// A decimal number after optional white space and sign, taken modulo 2^32.
// Where no digits stand the value is 0 and nothing but the white space is
// used up, so a damaged record cannot make the reader loop.
uint32_t read_number(FILE* fl) {
  skip_white(fl);
  int c = getc_unlocked(fl);
  bool negative = c == '-';
  if (c == '-' || c == '+') c = getc_unlocked(fl);
  uint32_t v = 0;
  for (; c >= '0' && c <= '9'; c = getc_unlocked(fl)) v = v * 10u + static_cast<uint32_t>(c - '0');
  if (c != EOF) ungetc(c, fl);
  return negative ? 0u - v : v;
}

int16_t read_number16(FILE* fl) {
  return static_cast<int16_t>(read_number(fl));
}

// The first non-blank character of the next tagged part; EOF ends the record too.
int read_tag(FILE* fl) {
  skip_white(fl);
  return getc_unlocked(fl);
}

dirs read_exit(FILE* fl) {
  dirs d;
  d.isset = 1;
  d.gen_desc = fread_string(fl);
  d.doorname = fread_string(fl);
  d.doorflag = read_number(fl);
  d.keynumber = read_number16(fl);
  d.toroomno = read_number16(fl);
  return d;
}

void write_new_file(FILE* fl) {
  write_room(fl, re_defaultroom);
  std::fputs("#9999\n$~", fl);
}

}  // namespace

void OpenRoomFile() {
  open_world_file(re_world, write_new_file);
}

std::unique_ptr<room_data> read_room(int nr, int type) {
  if (type == 1) {
    nr = real_room(static_cast<int16_t>(nr));
    if (nr < 0) return nullptr;
  }
  FILE* fl = re_world.f;
  re_world.seek(nr);
  auto room = std::make_unique<room_data>();
  getc_unlocked(fl);  // the '#'
  room->virt_number = read_number16(fl);
  skip_white(fl);
  room->name = fread_string(fl);
  room->description = fread_string(fl);
  room->zone_nr = read_number16(fl);
  room->flags = read_number(fl);
  room->sector = read_number16(fl);
  bool after_extra = false;  // only E parts may follow an E part
  for (;;) {
    int tag = read_tag(fl);
    if (tag == 'D' && !after_extra) {
      int dir = static_cast<int32_t>(read_number(fl));
      skip_white(fl);
      dirs d = read_exit(fl);
      if (dir >= 0 && dir < kDirections) room->exits[dir] = std::move(d);
    } else if (tag == 'E') {
      skip_white(fl);
      extra_desc e;
      e.key = fread_string(fl);
      e.desc = fread_string(fl);
      room->extra.insert(room->extra.begin(), std::move(e));  // each one goes to the head
      after_extra = true;
    } else {
      break;
    }
  }
  room->room_number = static_cast<int16_t>(nr);
  return room;
}

void free_room(std::unique_ptr<room_data>) {}

void write_room(FILE* fl, const room_data& wroom) {
  std::fprintf(fl, "#%d\n", wroom.virt_number);
  fwrite_string(fl, wroom.name);
  fwrite_string(fl, wroom.description);
  std::fprintf(fl, "%d %lu %d\n", wroom.zone_nr, static_cast<unsigned long>(wroom.flags),
               wroom.sector);
  for (int i = 0; i < kDirections; ++i) {
    const dirs& d = wroom.exits[i];
    if (d.isset != 1) continue;
    std::fprintf(fl, "D%d\n", i);
    fwrite_string(fl, d.gen_desc);
    fwrite_string(fl, d.doorname);
    std::fprintf(fl, "%lu %d %d\n", static_cast<unsigned long>(d.doorflag), d.keynumber,
                 d.toroomno);
  }
  for (const extra_desc& e : wroom.extra) {
    std::fputs("E\n", fl);
    fwrite_string(fl, e.key);
    fwrite_string(fl, e.desc);
  }
  std::fputs("S\n", fl);
}

int real_room(int16_t virt) {
  return re_world.real_number(virt);
}

int re_GetRealNumber(int16_t wint) {
  return real_room(wint);
}

int16_t re_RoomZone(int16_t nr) {
  std::unique_ptr<room_data> room = read_room(nr, 1);
  if (!room) return -1;
  int16_t zone = room->zone_nr;
  free_room(std::move(room));
  return zone;
}

int SaveToRETemp(int nr, int mode, const room_data* wroom) {
  ReferenceWarning warning;
  return store_change(
      re_world, kRoomWords, nr, mode, wroom ? wroom->virt_number : 0,
      [wroom](FILE* fl) { write_room(fl, *wroom); },
      [nr, &warning] {
        warning.start(kRooms, re_world.virtual_at(nr));
        re_RoomDeleted(re_world.virtual_at(nr));
      });
}
