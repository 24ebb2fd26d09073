// The way back: a new exit offers the room it leads to the opposite exit,
// so that a builder need not edit both rooms for one passage.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "console.h"
#include "directions.h"
#include "index.h"
#include "kinds.h"
#include "prompts.h"
#include "redit.h"

namespace {

// The question is the tool's own, beside the file's dialogue on standard
// output: standard error, as the tool's other words at a terminal.
bool way_back_wanted(Console& console, int16_t from_room, int back) {
  std::fprintf(stderr, "Make the way back from room %d (%s)? (y/N) ", from_room,
               kDirectionWords[back]);
  std::fflush(stderr);
  std::string answer;
  console.read_unedited_line(answer, 127);
  return is_answer_for(answer, "yes");
}

void offer_way_back(Console& console, const KindOf<room_data>& rooms, const room_data& room,
                    int dir) {
  const room_exit& out = room.exits[dir];
  if (out.toroomno < 0) return;
  const int at = rooms.world.real_number(out.toroomno);
  if (at < 0) return;
  // Read now, not with the room: an earlier way back may have gone into it.
  std::unique_ptr<room_data> there = read_room(rooms.world, at, RecordNumber::kReal);
  const int back = kReverseDirection[dir];
  room_exit& in = there->exits[back];
  if (in.isset == 1 || !way_back_wanted(console, out.toroomno, back)) return;
  // A door is the same door from either side; what is seen through it is not.
  in = room_exit{.isset = 1,
                 .gen_desc = std::nullopt,
                 .doorname = out.doorname,
                 .doorflag = out.doorflag,
                 .keynumber = out.keynumber,
                 .toroomno = room.virt_number};
  rooms.save(console, at, kStoreSave, there.get());
}

}  // namespace

void re_OfferWaysBack(Console& console, const KindOf<room_data>& rooms, const room_data& as_read,
                      const room_data& written) {
  // Piped input is a script written for the file's dialogue alone.
  if (!console.on_terminal()) return;
  for (int dir = 0; dir < kDirections; ++dir)
    if (as_read.exits[dir].isset != 1 && written.exits[dir].isset == 1)
      offer_way_back(console, rooms, written, dir);
}
