// Zones: their ranges, their reset commands, and the rooms that belong to them.
#include <algorithm>

#include "checks.h"
#include "directions.h"
#include "iedit.h"
#include "pieces.h"
#include "records.h"
#include "redit.h"
#include "resetcommands.h"
#include "shape.h"
#include "zedit.h"

namespace {

// Reads a zone's commands in order, as the model is built from them.
class ResetWalk {
 public:
  // Keeps references to c and out, so both must outlive the walk. One walk serves one zone, whose
  // number opens each of its messages.
  ResetWalk(const CheckContext& c, Findings& out, int16_t zone)
      : c_(c), out_(out), name_("zone " + std::to_string(zone) + ": ") {}

  // Checks one command. The place and the letter are stored first because error and warning take
  // them from the members: for an M command letter_ turns from "? line" into "M line".
  void line(const ResetLine& l) {
    at_ = l.at;
    letter_[0] = l.letter;
    // A letter that is no resetting command is passed over here without a finding.
    const ResetCommand* command = resetting_command(l.letter);
    if (!command) return;
    // Both counts include one entry that the message leaves out: with need 4 and count 3 it says
    // "holds 2 of its 3 numbers". Returning then keeps arg from asking for a value the line does
    // not hold.
    const int need = command->numbers;
    if (l.count < need) {
      error("incomplete-command", letter_ + " holds " + std::to_string(l.count - 1) + " of its " +
                                      std::to_string(need - 1) +
                                      " numbers, so the session skips it");
      return;
    }
    // Finds a number by its role, since the same role can stand at a different place in each
    // command, and narrows it to the 16 bits of a record number.
    auto arg = [&l, command](ResetRole r) { return static_cast<int16_t>(l.value[command->at(r)]); };
    using R = ResetRole;
    switch (l.letter) {
      case 'M':
        // The results are ignored on purpose: a line naming both a missing mobile and a missing
        // room gets two findings.
        exists(kMobiles, arg(R::kMobile));
        exists(kRooms, arg(R::kRoom));
        break;
      case 'O':
        exists(kItems, arg(R::kItem));
        // Loaded nowhere, for the lines after it.
        if (arg(R::kRoom) != kNowhere) exists(kRooms, arg(R::kRoom));
        break;
      case 'G':
        exists(kItems, arg(R::kItem));
        break;
      case 'E':
        exists(kItems, arg(R::kItem));
        if (const DefList& wears = c_.world.defs.zones.wears; outside(wears, arg(R::kWearPosition)))
          error("value-range",
                letter_ + ": " +
                    outside_list("wear position", arg(R::kWearPosition), wears, "zwears.def"));
        break;
      case 'P':
        put(arg(R::kItem), arg(R::kContainer));
        break;
      case 'D':
        door(arg(R::kRoom), arg(R::kDirection), arg(R::kDoorState));
        break;
    }
  }

 private:
  void error(const char* code, const std::string& what) {
    out_.error(c_.path(kZones), c_.line(kZones, at_), code, name_ + what);
  }
  void warning(const char* code, const std::string& what) {
    out_.warning(c_.path(kZones), c_.line(kZones, at_), code, name_ + what);
  }
  // Reports a missing record and also returns false, so that put and door can stop before they
  // look up facts about it.
  bool exists(Kind k, int16_t v) {
    if (c_.has(k, v)) return true;
    error("reset-target",
          letter_ + " names " + kind_name(k) + " " + std::to_string(v) + ", which does not exist");
    return false;
  }

  // The item's result is not needed further, so a missing item does not hide what is wrong with
  // the container.
  void put(int16_t item, int16_t container) {
    exists(kItems, item);
    if (!exists(kItems, container)) return;
    const int type = c_.item_type[static_cast<uint16_t>(container)];
    const int want = c_.container_type;
    // The types are compared only when both are known: a negative want means there is no container
    // type to compare with, and kNoType that the item's own type is not known.
    if (want >= 0 && type != kNoType && type != want)
      out_.warning(c_.path(kZones), c_.line(kZones, at_), "put-container",
                   words({name_, letter_, " puts item ", item, " into item ", container,
                          ", which is no container"}));
  }

  // The order of the tests matters: the room must exist, then the direction must be in range, and
  // only then are the room's exits looked at.
  void door(int16_t room, int16_t dir, int16_t state) {
    if (!exists(kRooms, room)) return;
    // Returning here keeps dir within exits and kDirectionWords below. A bad door state indexes
    // nothing, so it is reported and the checks go on.
    if (dir < 0 || dir >= kDirections) {
      error("value-range", letter_ + ": its direction " + std::to_string(dir) + " is not 0 to 5");
      return;
    }
    if (const DefList& doors = c_.world.defs.zones.doors; outside(doors, state))
      error("value-range", letter_ + ": " + outside_list("door state", state, doors, "zdoors.def"));
    // Negative for a room that exists but whose record gave no facts, and also for every room if
    // check_rooms has not run yet; the exit test is then left out without a word.
    const int at = c_.room_at[static_cast<uint16_t>(room)];
    if (at < 0) return;
    // The game knows door types 1 and 2 only; a missing exit is the reset's finding.
    const ExitFacts& e = c_.rooms[static_cast<size_t>(at)].exits[dir];
    if (e.set && e.flags != 1 && e.flags != 2)
      warning("door-not-door", letter_ + " sets the state of room " + std::to_string(room) + "'s " +
                                   kDirectionWords[dir] + " exit, which is no door");
  }

  const CheckContext& c_;
  Findings& out_;
  // The first character of letter_ is replaced for each command.
  std::string name_, letter_ = "? line";
  size_t at_ = 0;  // the line being read
};

}  // namespace

// Works in two steps: the pieces read the zones and check their commands, then a single loop in
// file order joins the facts into c.zones and compares neighbouring ranges. check_rooms must have
// run, because door lines look at the rooms' exits.
void check_zones(CheckContext& c, Findings& out) {
  const WorldText& t = c.world.files[kZones];
  const DefList& resets = c.world.defs.zones.resets;
  const std::vector<RecordSpan>& records = c.layout[kZones].records;
  using Facts = std::vector<ZoneFacts>;
  // Far more work to a zone's text than to other kinds': as many pieces as cores.
  const auto pieces = in_pieces<Facts>(records.size(), cores(), out, [&](Piece<Facts>& p) {
    ZoneShape s;
    for (size_t i = p.begin; i < p.end; ++i) {
      const RecordSpan& r = records[i];
      zone_shape(t, r, p.found, s);
      // A zone that is not whole gives no facts and none of its commands are checked; the next
      // zone's range is then measured from the last whole one.
      if (!s.record.whole) continue;
      const zone_data z = zone_from(r, s.record);
      if (outside(resets, z.reset_mode))
        p.found.error(t.path, t.line_of(s.record.number_at[2]), "value-range",
                      "zone " + std::to_string(z.virt_number) + ": " +
                          outside_list("reset mode", z.reset_mode, resets, "zresets.def"));
      // The bottom is left at 0 because it depends on the zone before, which may belong to another
      // piece. The loop after the pieces fills it in, and the first zone keeps the 0.
      p.result.push_back({z.virt_number, z.top, t.line_of(s.record.number_at[0]), 0});
      ResetWalk walk(c, p.found, z.virt_number);
      for (const ResetLine& l : s.commands) {
        walk.line(l);
        check_zone_line(c, z.virt_number, l, p.found);
      }
    }
  });
  // The ranges, in file order. Each finding stands on its zone's header line,
  // after all the others of that line.
  for (const Piece<Facts>& p : pieces)
    for (ZoneFacts f : p.result) {
      // With tops 99 and 199 the second zone's bottom becomes 100. A top equal to the one before
      // is reported too, since 100 to 99 would hold no room.
      if (!c.zones.empty()) {
        const ZoneFacts& before = c.zones.back();
        f.bottom = static_cast<int16_t>(before.top + 1);
        if (f.top <= before.top)
          out.error(t.path, f.line, "zone-range",
                    "zone " + std::to_string(f.virt) + ": its top room " + std::to_string(f.top) +
                        " is not above zone " + std::to_string(before.virt) + "'s top room " +
                        std::to_string(before.top) +
                        ", so their ranges overlap or stand out of order; raise it");
      }
      // Added even when its range is wrong, so that c.zones keeps the whole file order, which
      // check_room_zones relies on.
      c.zones.push_back(f);
    }
}

// Compares the zone each room names with the zone its number falls in. Needs c.rooms from
// check_rooms and the finished c.zones from check_zones.
void check_room_zones(const CheckContext& c, Findings& out) {
  // Has a slot for each 16-bit number, with negative ones in the upper half; -1 marks a number
  // that no zone has. Of two zones with one number the first is kept.
  std::vector<int> by_virt(1 << 16, -1);
  for (size_t i = 0; i < c.zones.size(); ++i) {
    int& at = by_virt[static_cast<uint16_t>(c.zones[i].virt)];
    if (at < 0) at = static_cast<int>(i);
  }
  // The game walks the zones in file order and gives a room the first whose
  // top is at or above its number: the first whose running highest top is.
  std::vector<int16_t> highest;
  // The running highest top never falls, which lower_bound needs. Tops 99, 50 and 199 become 99,
  // 99 and 199: room 60 goes to the first zone, room 150 to the third, and the second gets none.
  for (const ZoneFacts& z : c.zones)
    highest.push_back(highest.empty() ? z.top : std::max(highest.back(), z.top));
  for (const RoomFacts& r : c.rooms) {
    auto name = [&r] { return "room " + std::to_string(r.virt) + ": "; };
    const auto holding = std::lower_bound(highest.begin(), highest.end(), r.virt);
    // Also true for every room when there are no zones at all. Moving on is needed because holding
    // then points to no zone.
    if (holding == highest.end()) {
      out.error(c.path(kRooms), c.line(kRooms, r.at), "room-no-zone",
                words({name(), "the game stops at boot with \"Room ", r.virt,
                       " is outside of any zone.\": its number lies above every zone's range;",
                       " raise the top room of the last zone, add a zone for it, or renumber",
                       " the room"}));
      continue;
    }
    // highest has one entry for each zone in the same order, so a position in it is also the
    // position in c.zones.
    const ZoneFacts& z = c.zones[static_cast<size_t>(holding - highest.begin())];
    // Either no zone has the number the room names, or one has it but another holds the room; only
    // the second case can quote the named zone's range.
    const int named = by_virt[static_cast<uint16_t>(r.zone)];
    if (named < 0)
      out.warning(
          c.path(kRooms), c.line(kRooms, r.zone_at), "room-zone",
          words({name(), "its zone number ", r.zone, " names no zone, but its number",
                 " lies in zone ", z.virt, "'s range, which the game goes by; make it ", z.virt}));
    else if (z.virt != r.zone)
      out.warning(c.path(kRooms), c.line(kRooms, r.zone_at), "room-range",
                  words({name(), "it names zone ", r.zone, ", whose rooms are ",
                         c.zones[static_cast<size_t>(named)].bottom, " to ",
                         c.zones[static_cast<size_t>(named)].top, ", but its number lies in zone ",
                         z.virt, "'s range, which the game goes by; make it ", z.virt}));
  }
}
