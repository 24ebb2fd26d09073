// Rooms: their shape, their values, and what their exits and keys name.
#include <algorithm>

#include "checks.h"
#include "directions.h"
#include "iedit.h"
#include "pieces.h"
#include "records.h"
#include "redit.h"
#include "shape.h"

namespace {

std::string room_name(int16_t v) {
  return "room " + std::to_string(v);
}
std::string exit_name(const RoomFacts& r, int d) {
  return room_name(r.virt) + ": its " + kDirectionWords[d] + " exit";
}

// The key as the game takes it: -1 for none.
int16_t key_of(const ExitFacts& e) {
  // game_key decides from the flags and the number together, so a number the game ignores compares
  // equal to no key at all in check_door_pair.
  return game_key(e.flags, e.key) ? e.key : -1;
}

// Condenses a parsed room into what the later checks need once all rooms are known. r.begin and
// s.number_at[0] are places in the text, kept so that a finding can still be put on the right line
// after the shape is gone.
RoomFacts facts_of(const room_data& room, const RecordSpan& r, const RecordShape& s) {
  RoomFacts f{room.virt_number, room.zone_nr, r.begin, s.number_at[0], {}};
  for (int d = 0; d < kDirections; ++d) {
    const room_exit& e = room.exits[d];
    // An exit that is not set keeps its empty facts; check_room_exits passes over it by its set
    // field, and an exit leading to it counts as one-way.
    if (e.isset != 1) continue;
    f.exits[d] = {true, e.toroomno, e.doorflag, e.keynumber, s.exit_at[static_cast<size_t>(d)]};
  }
  return f;
}

// Checks the values that need only the room itself. The places in s.number_at follow the record: 0
// is the zone number, 1 the room flags, 2 the sector.
void check_values(Findings& out, const CheckContext& c, const room_data& room,
                  const RecordShape& s) {
  const std::string& path = c.path(kRooms);
  auto name = [&room] { return room_name(room.virt_number) + ": "; };
  const RoomDefinitions& defs = c.world.defs.rooms;
  // The sector is looked up one higher than the record holds it, so sector 0 is tested as 1;
  // outside_list is given the same shift of 1, and the two must change together.
  if (outside(defs.sectors, static_cast<long long>(room.sector) + 1))
    out.error(path, c.line(kRooms, s.number_at[2]), "value-range",
              name() + outside_list("sector", room.sector, defs.sectors, "rsects.def", 1));
  // The result is a mask of the bits that no entry names, and zero means there is nothing to
  // report.
  if (uint32_t u = unnamed_bits(defs.flags, room.flags))
    out.warning(path, c.line(kRooms, s.number_at[1]), "unnamed-bit",
                name() + bit_numbers(u) + " of its room flags named by no entry of rflags.def");
  for (int d = 0; d < kDirections; ++d)
    if (room.exits[d].isset == 1)
      if (uint32_t u = unnamed_bits(defs.doors, room.exits[d].doorflag))
        out.warning(path, c.line(kRooms, s.exit_at[static_cast<size_t>(d)]), "unnamed-bit",
                    name() + bit_numbers(u) + " of its " + kDirectionWords[d] +
                        " exit's door flags named by no entry of rdoors.def");
}

// A missing item is an error and ends the matter; the type is compared only for an item that
// exists. A negative key_type turns that comparison off, and an item of type kNoType is passed
// over, so neither leads to a false warning.
void check_key(Findings& out, const CheckContext& c, const RoomFacts& r, int d, int key_type) {
  const ExitFacts& e = r.exits[d];
  if (!game_key(e.flags, e.key)) return;
  const std::string key = "key " + std::to_string(e.key);
  if (!c.has(kItems, e.key))
    out.error(c.path(kRooms), c.line(kRooms, e.at), "key-missing",
              exit_name(r, d) + " names " + key + ", but no item has that number");
  else if (key_type >= 0 && c.item_type[static_cast<uint16_t>(e.key)] != kNoType &&
           c.item_type[static_cast<uint16_t>(e.key)] != key_type)
    out.warning(c.path(kRooms), c.line(kRooms, e.at), "key-not-key",
                exit_name(r, d) + " names " + key + ", an item that is not of type KEY");
}

// One finding for a door pair whose sides disagree: on the side that is a
// door, and when both are, on the first of the two in the file.
void check_door_pair(Findings& out, const CheckContext& c, const RoomFacts& r, int d,
                     const RoomFacts& t) {
  // The caller has made sure that these two exits lead to each other, so this runs once from each
  // side. When only one side is a door, the visit from the other side ends at the game_door test
  // below, which leaves one finding.
  const ExitFacts& e = r.exits[d];
  const ExitFacts& back = t.exits[kReverseDirection[d]];
  if (!game_door(e.flags)) return;
  // With two doors both visits get this far, and the places in the file decide which one speaks. A
  // room whose exits lead back to itself has r.at equal to t.at, so there the lower direction
  // number reports and the higher one stays silent.
  if (!game_door(back.flags)) {
    out.warning(c.path(kRooms), c.line(kRooms, e.at), "door-pair",
                exit_name(r, d) + " is a door, but its other side, the " +
                    kDirectionWords[kReverseDirection[d]] + " exit of " + room_name(t.virt) +
                    ", is no door; make both sides alike");
  } else if (key_of(back) != key_of(e) &&
             (r.at < t.at || (r.at == t.at && d < kReverseDirection[d]))) {
    out.warning(c.path(kRooms), c.line(kRooms, e.at), "door-pair",
                exit_name(r, d) + " is a door with key " + std::to_string(key_of(e)) +
                    ", but its other side in " + room_name(t.virt) + " has key " +
                    std::to_string(key_of(back)) + "; give both sides the same key");
  }
}

void check_room_exits(Findings& out, const CheckContext& c, const RoomFacts& r, int key_type) {
  for (int d = 0; d < kDirections; ++d) {
    const ExitFacts& e = r.exits[d];
    if (!e.set) continue;
    // The key is checked before the target, so a wrong key is found even on an exit that leads
    // nowhere or to a missing room.
    check_key(out, c, r, d, key_type);
    if (e.to == kNowhere) continue;
    // The cast turns a negative number into an index in the upper half of the table: -2 becomes
    // 65534. The entry may therefore be read before it is known whether the room exists.
    const int ti = c.room_at[static_cast<uint16_t>(e.to)];
    if (!c.has(kRooms, e.to)) {
      out.error(c.path(kRooms), c.line(kRooms, e.at), "exit-target",
                exit_name(r, d) + " leads to " + room_name(e.to) +
                    ", which does not exist; remove the exit or create the room");
      continue;
    }
    if (ti < 0) continue;  // the target cannot be read: it has findings of its own
    const RoomFacts& t = c.rooms[static_cast<size_t>(ti)];
    const ExitFacts& back = t.exits[kReverseDirection[d]];
    // The way back is compared by room number. Only when it holds are the two exits treated as
    // sides of one door; otherwise check_door_pair would compare unrelated exits.
    if (!back.set || back.to != r.virt) {
      out.warning(c.path(kRooms), c.line(kRooms, e.at), "one-way-exit",
                  exit_name(r, d) + " leads to " + room_name(t.virt) + ", whose " +
                      kDirectionWords[kReverseDirection[d]] + " exit does not lead back");
      continue;
    }
    check_door_pair(out, c, r, d, t);
  }
}

}  // namespace

// Fills c.rooms and c.room_at, which check_exits, check_room_zones and the door lines in
// check_zones read, so it has to run before them. A record that is not whole gets no facts and no
// entry in room_at.
void check_rooms(CheckContext& c, Findings& out) {
  const WorldText& t = c.world.files[kRooms];
  const std::vector<RecordSpan>& records = c.layout[kRooms].records;
  // Each piece writes its rooms' facts where their records stand, and says
  // how many it wrote; the facts are then closed up in file order.
  std::vector<RoomFacts>& rooms = c.rooms;
  // Sized for every record beforehand, so that no piece makes the vector grow while another writes
  // to it.
  rooms.resize(records.size());
  const auto pieces =
      in_pieces<size_t>(records.size(), pieces_for(t.text.size()), out, [&](Piece<size_t>& p) {
        RecordShape s;
        for (size_t i = p.begin; i < p.end; ++i) {
          room_shape(t, records[i], p.found, s);
          if (!s.whole) continue;
          const room_data room = room_from(records[i], s);
          check_values(p.found, c, room, s);
          // p.result counts the rooms written so far and never runs ahead of i - p.begin, so a
          // piece stays within its own slots. Skipped records leave the gap at its end.
          rooms[p.begin + p.result++] = facts_of(room, records[i], s);
        }
      });
  size_t kept = 0;
  for (const Piece<size_t>& p : pieces) {
    // Say pieces begin at 0 and 4 and the first wrote 3 rooms, the second 4: slots 4 to 7 move
    // down to 3 to 6 and kept ends at 7. The target always lies before the source, which a forward
    // std::copy needs when the two overlap.
    if (kept != p.begin)
      std::copy(rooms.begin() + static_cast<ptrdiff_t>(p.begin),
                rooms.begin() + static_cast<ptrdiff_t>(p.begin + p.result),
                rooms.begin() + static_cast<ptrdiff_t>(kept));
    kept += p.result;
  }
  rooms.resize(kept);
  for (size_t i = 0; i < rooms.size(); ++i) {
    // Of two rooms of one number, exits lead to the first.
    int& at = c.room_at[static_cast<uint16_t>(rooms[i].virt)];
    if (at < 0) at = static_cast<int>(i);
  }
}

// Runs after check_rooms, since an exit may lead to a room from any piece. The facts are only read
// here, and each piece writes to its own findings.
void check_exits(const CheckContext& c, Findings& out) {
  in_pieces<NoResult>(c.rooms.size(), pieces_for(c.world.files[kRooms].text.size()), out,
                      [&](Piece<NoResult>& p) {
                        for (size_t i = p.begin; i < p.end; ++i)
                          check_room_exits(p.found, c, c.rooms[i], c.key_type);
                      });
}
