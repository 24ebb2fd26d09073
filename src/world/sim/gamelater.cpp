// Later resets in words.
#include "gamelater.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "directions.h"
#include "resetcommands.h"

namespace {

// The number of role `role` of the command, or 0 when it has none.
int role_number(const GameCommand& c, ResetRole role) {
  const ResetCommand* command = reset_command(c.letter);
  const int at = command ? command->at(role) : 0;
  return at > 0 && at < c.numbers ? c.arg[at - 1] : 0;
}

// The letter and the number it names first: "M 3001".
std::string letter_and_number(const GameCommand& c) {
  std::string out(1, c.letter);
  if (resetting_command(c.letter) && c.numbers > 1) out += " " + std::to_string(c.arg[0]);
  return out;
}

// Why a line would crash or stop the game on a later reset.
std::string crash_words(const GameCommand& c, const GameResult& r) {
  const std::string cause = r.why == GameWhy::kNoMobile
                                ? "no M line of this reset has loaded a mobile"
                                : game_crash_words(c, r);
  return std::string(game_stops(r) ? "would stop the game (" : "would crash the game (") + cause +
         ")";
}

// What the line did, after its letter and number; `mobile` and `room` are
// those of the mobile its G or E goes to.
std::string outcome_words(const GameCommand& c, const GameResult& r, int mobile, int room) {
  using R = ResetRole;
  switch (r.outcome) {
    case GameOutcome::kCrash:
      return crash_words(c, r);
    case GameOutcome::kSkipped:
      return "skipped (if-flag; line " + std::to_string(r.v[0]) + " loaded nothing)";
    case GameOutcome::kMaxReached:
      return "not loaded (" + std::to_string(r.v[2]) + " exist, its max-exist is " +
             std::to_string(r.v[3]) + ")";
    case GameOutcome::kAlreadyThere:
      return "not loaded (one lies in room " + std::to_string(role_number(c, R::kRoom)) +
             " already)";
    case GameOutcome::kNowhere:
      return "loaded nowhere";
    case GameOutcome::kDropped:
      return "dropped in room " + std::to_string(room) + " (mobile " + std::to_string(mobile) +
             " may not wear it)";
    case GameOutcome::kUnread:
    case GameOutcome::kRan:
      break;
  }
  switch (c.letter) {
    case 'M':
    case 'O':
      return "loaded into room " + std::to_string(role_number(c, R::kRoom));
    case 'G':
      return "given to mobile " + std::to_string(mobile);
    case 'E':
      return "worn by mobile " + std::to_string(mobile) + " at position " +
             std::to_string(role_number(c, R::kWearPosition));
    case 'P':
      return "put into item " + std::to_string(role_number(c, R::kContainer));
    default:
      return "set door " + std::to_string(role_number(c, R::kDirection)) + " to state " +
             std::to_string(role_number(c, R::kDoorState));
  }
}

}  // namespace

std::vector<std::string> game_later_lines(const GameZone& zone,
                                          const std::vector<GameResult>& results) {
  std::vector<std::string> out;
  // The mobile an M line of this reset loaded last, as G and E lines go to it.
  int mobile = 0, room = 0;
  for (size_t i = 0; i < zone.commands.size() && i < results.size(); ++i) {
    const GameCommand& c = zone.commands[i];
    const GameResult& r = results[i];
    if (r.outcome == GameOutcome::kUnread) continue;
    out.push_back("line " + std::to_string(c.line) + ": " + letter_and_number(c) + " " +
                  outcome_words(c, r, mobile, room));
    if (c.letter == 'M' && r.acted) {
      mobile = c.arg[0];
      room = role_number(c, ResetRole::kRoom);
    }
  }
  return out;
}

namespace {

// What a room holds, each thing by where it lies ("item 3021 in item 3020"),
// with how many lie so; and its doors' states. A reset only adds, so a
// difference is something more or a door set otherwise.
struct RoomTally {
  std::map<std::string, int> things;
  int doors[kDirections] = {};
};

void tally_item(const GameState& s, int id, const std::string& where, RoomTally& t) {
  const GameItem& item = s.items[static_cast<size_t>(id)];
  const std::string self = "item " + std::to_string(item.nr);
  ++t.things[self + where];
  for (int inner : item.contents) tally_item(s, inner, " in " + self + where, t);
}

RoomTally tally(const GameState& s, const GameRoom& room) {
  RoomTally t;
  for (int m : room.mobiles) {
    const GameMobile& mob = s.mobiles[static_cast<size_t>(m)];
    const std::string self = "mobile " + std::to_string(mob.nr);
    ++t.things[self];
    for (const GameWorn& w : mob.eq)
      tally_item(s, w.item, " worn by " + self + " at position " + std::to_string(w.pos), t);
    for (int id : mob.inv) tally_item(s, id, " carried by " + self, t);
  }
  for (int id : room.items) tally_item(s, id, "", t);
  for (int d = 0; d < kDirections; ++d) t.doors[d] = room.doors[d].state;
  return t;
}

}  // namespace

std::vector<std::string> game_room_changes(const GameState& boot, const GameState& after) {
  std::vector<std::string> out;
  for (int v = INT16_MIN; v <= INT16_MAX; ++v) {
    const auto vnum = static_cast<int16_t>(v);
    const GameRoom& was_room = boot.room(vnum);
    const GameRoom& now_room = after.room(vnum);
    // Both are the empty room of one nothing touched.
    if (&was_room == &now_room) continue;
    const RoomTally was = tally(boot, was_room), now = tally(after, now_room);
    const std::string head = "room " + std::to_string(v) + ": ";
    for (int d = 0; d < kDirections; ++d)
      if (was.doors[d] != now.doors[d])
        out.push_back(head + "door " + std::to_string(d) + " set to state " +
                      std::to_string(now.doors[d]) + " (" + std::to_string(was.doors[d]) +
                      " at boot)");
    for (const auto& [thing, count] : now.things) {
      const auto before = was.things.find(thing);
      const int had = before == was.things.end() ? 0 : before->second;
      if (count > had) out.push_back(head + "+ " + thing + " (now " + std::to_string(count) + ")");
    }
  }
  return out;
}
