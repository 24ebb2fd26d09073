// The boot-time reset of every zone, as the game runs it.
#include "gamereset.h"

#include "dutil.h"

// Replays the zones' commands against an empty world and keeps a result for each line, which
// game_cause and game_finding later put into words. run_boot_reset sizes the state, then gives
// each zone its own ZoneReset and feeds it the commands in file order. Order matters, as if-flags,
// the mobile that G and E lines go to, and the max-exist tests all depend on earlier lines. The
// counts and the latest item of each number are shared by all zones, while the last result and the
// current mobile start afresh with each zone. Mobiles and items are referred to by position, so
// they are only ever appended.
const GameRoom& GameState::room(int16_t vnum) const {
  static const GameRoom kEmpty;
  // The cast turns a negative number into a valid index: -1 becomes 65535.
  const int at = room_at_[static_cast<uint16_t>(vnum)];
  return at < 0 ? kEmpty : rooms_[static_cast<size_t>(at)];
}

GameRoom& GameState::room_for_change(int16_t vnum) {
  // Held by reference, so that setting `at` below also records the new room's position for later
  // calls.
  int& at = room_at_[static_cast<uint16_t>(vnum)];
  if (at < 0) {
    at = static_cast<int>(rooms_.size());
    rooms_.emplace_back();
  }
  return rooms_[static_cast<size_t>(at)];
}

namespace {

std::string num(long n) {
  return std::to_string(n);
}

// A line that did nothing, and why; the words are made only when asked for,
// as a large world has many such lines.
GameResult failed(GameOutcome o, GameWhy why, int a = 0, int b = 0, int c = 0, int d = 0) {
  // The false is `acted`: an if-flagged line that follows this one is skipped.
  return {o, why, false, {a, b, c, d}};
}
// A crash is only a recorded result: the reset goes on with the next command, so later lines get
// their results too.
GameResult crash(GameWhy why, int a = 0, int b = 0, int c = 0) {
  return failed(GameOutcome::kCrash, why, a, b, c);
}

// One zone's reset: `last` and the mobile its G and E lines go to.
class ZoneReset {
 public:
  ZoneReset(GameState& s, const GameFacts& f, std::vector<int>& mobs, std::vector<int>& items,
            std::vector<int>& latest, int16_t zone)
      : s_(s), f_(f), mob_count_(mobs), item_count_(items), latest_(latest), zone_(zone) {}

  GameResult run(const GameCommand& c) {
    // Returning here leaves last_ as it was, so an if-flag looks past a '*' line to the command
    // before it.
    if (c.letter == '*') return {GameOutcome::kUnread};
    line_ = c.line;
    GameResult r = outcome(c);
    // The classic game stops on an R line and on letters it does not know;
    // past them, the view goes on as if the line were not there.
    if (r.why != GameWhy::kRLine && r.why != GameWhy::kUnknownLetter) {
      // A skipped line counts as one that did nothing, so a run of if-flagged lines after one
      // failure is skipped as a whole, each naming the line just before it.
      last_ = r.acted;
      last_line_ = c.line;
    }
    return r;
  }

 private:
  // A line that names a record the files lack crashes the game, once its
  // stand-in is loaded.
  static GameResult loaded(char kind, int16_t nr, bool exists, GameResult done = {}) {
    if (exists) return done;
    GameResult r = crash(GameWhy::kMissing, kind, nr);
    r.acted = true;
    return r;
  }

  GameResult outcome(const GameCommand& c) {
    if (c.letter == 'R') return crash(GameWhy::kRLine);
    const bool known = c.letter == 'M' || c.letter == 'O' || c.letter == 'G' || c.letter == 'E' ||
                       c.letter == 'P' || c.letter == 'D';
    if (!known) return crash(GameWhy::kUnknownLetter);
    // The if-flag counts as one of the numbers: G needs it and two arguments, the other letters it
    // and three. This comes before the if-flag test, so an incomplete line is a crash even where
    // it would have been skipped.
    if (c.numbers < (c.letter == 'G' ? 3 : 4)) return crash(GameWhy::kIncomplete);
    if (c.if_flag != 0 && !last_)
      return failed(GameOutcome::kSkipped, GameWhy::kSkipped, last_line_);
    switch (c.letter) {
      case 'M':
        return mobile(c.arg[0], c.arg[1], c.arg[2]);
      case 'O':
        return item(c.arg[0], c.arg[1], c.arg[2]);
      case 'P':
        return put(c.arg[0], c.arg[1], c.arg[2]);
      case 'D':
        return door(c);
      // Only G and E get this far, as other letters were turned away above.
      default:
        return give(c);
    }
  }

  // Appends an item and returns its position, which serves as its id. It also raises the count
  // that below_max tests and makes this the item of its number that P lines fill. The caller must
  // still put the id in a room, on a mobile or in a container.
  int new_item(int16_t nr) {
    const int id = static_cast<int>(s_.items.size());
    s_.items.push_back({nr, {}, {zone_, line_}});
    ++item_count_[static_cast<uint16_t>(nr)];
    latest_[static_cast<uint16_t>(nr)] = id;
    return id;
  }

  // Whether another item of `nr` may be loaded; fills `r` when not.
  bool below_max(int16_t nr, int16_t max, GameResult& r) const {
    const int count = item_count_[static_cast<uint16_t>(nr)];
    if (count < max) return true;
    // With a count of 2 and a max of 2 the load is refused. 'O' is passed for G, E and P lines
    // too, since kind_word only tells 'M' from the rest.
    r = failed(GameOutcome::kMaxReached, GameWhy::kMaxReached, 'O', nr, count, max);
    return false;
  }

  GameResult mobile(int16_t nr, int16_t max, int16_t room) {
    // Tested before the maximum, so a line naming an absent room crashes even when no further
    // mobile could be loaded.
    if (!f_.room_exists(room)) return crash(GameWhy::kNoRoom, room);
    int& count = mob_count_[static_cast<uint16_t>(nr)];
    if (count >= max)
      return failed(GameOutcome::kMaxReached, GameWhy::kMaxReached, 'M', nr, count, max);
    ++count;
    // Set only when a mobile is loaded: after an M line stopped by its maximum, G and E lines
    // still go to the zone's previous mobile. The size before the push is the new mobile's
    // position.
    mob_ = static_cast<int>(s_.mobiles.size());
    s_.mobiles.push_back({nr, room, {}, {}, {zone_, line_}});
    s_.room_for_change(room).mobiles.push_back(mob_);
    return loaded('M', nr, f_.mobile_exists(nr));
  }

  GameResult item(int16_t nr, int16_t max, int16_t room) {
    GameResult r;
    if (!below_max(nr, max, r)) return r;
    const bool exists = f_.item_exists(nr);
    if (room == -1 || !f_.room_exists(room)) {
      // The item lies in no room, yet it counts towards the maximum and can be filled by a later P
      // line.
      new_item(nr);
      return loaded('O', nr, exists, {GameOutcome::kNowhere});
    }
    GameRoom& here = s_.room_for_change(room);
    // Only the floor is searched, not containers or mobiles, but items dropped there by E lines
    // count as well.
    for (int id : here.items)
      if (s_.items[static_cast<size_t>(id)].nr == nr)
        return failed(GameOutcome::kAlreadyThere, GameWhy::kAlreadyThere, nr);
    here.items.push_back(new_item(nr));
    return loaded('O', nr, exists);
  }

  GameResult give(const GameCommand& c) {
    const int16_t nr = c.arg[0];
    // Mobiles loaded by earlier zones do not serve, as each zone starts without one.
    if (mob_ < 0) return crash(GameWhy::kNoMobile);
    GameResult r;
    if (!below_max(nr, c.arg[1], r)) return r;
    const bool exists = f_.item_exists(nr);
    GameMobile& m = s_.mobiles[static_cast<size_t>(mob_)];
    if (c.letter == 'G') {
      m.inv.push_back(new_item(nr));
      return loaded('O', nr, exists);
    }
    const int16_t pos = c.arg[2];
    // Tested before the item is made, so a position already taken leaves the counts unchanged.
    for (const GameWorn& w : m.eq)
      if (w.pos == pos)
        return crash(GameWhy::kWorn, m.nr, s_.items[static_cast<size_t>(w.item)].nr, pos);
    const int id = new_item(nr);
    if (exists && forbidden(m.nr, nr)) {
      // The item falls in the room where the mobile was loaded, and there it can keep a later O
      // line from loading another of its number.
      s_.room_for_change(m.room).items.push_back(id);
      r = {GameOutcome::kDropped, GameWhy::kDropped, true, {nr, m.nr, f_.mobile_alignment(m.nr)}};
      return r;
    }
    m.eq.push_back({pos, id});
    return loaded('O', nr, exists);
  }

  // The item's flags forbid it to the mobile's alignment.
  bool forbidden(int16_t mob, int16_t item) const {
    const uint32_t flags = f_.item_extra_flags(item);
    // Items without these flags return here, so the mobile's alignment is looked up only when it
    // matters.
    if (!(flags & (kAntiGood | kAntiEvil | kAntiNeutral))) return false;
    const int16_t a = f_.mobile_alignment(mob);
    // Both bounds are inclusive: -350 is evil, 350 is good, and -349 to 349 is neutral. game_cause
    // repeats them for its wording, so the two must change together.
    if (a <= -350) return flags & kAntiEvil;
    if (a >= 350) return flags & kAntiGood;
    return flags & kAntiNeutral;
  }

  GameResult put(int16_t nr, int16_t max, int16_t container) {
    GameResult r;
    if (!below_max(nr, max, r)) return r;
    if (nr == container) return crash(GameWhy::kIntoItself, nr);
    // This may be a container that an earlier zone loaded, since latest_ is shared between zones.
    const int into = latest_[static_cast<uint16_t>(container)];
    if (into < 0) return crash(GameWhy::kNoContainer, container, nr);
    // Made before the container is looked up, because new_item appends to s_.items and could move
    // its entries.
    const int id = new_item(nr);
    s_.items[static_cast<size_t>(into)].contents.push_back(id);
    return loaded('O', nr, f_.item_exists(nr));
  }

  GameResult door(const GameCommand& c) {
    const int16_t room = c.arg[0], dir = c.arg[1];
    if (!f_.room_exists(room)) return crash(GameWhy::kNoRoom, room);
    // Must precede the exit test and the store below, which use `dir` as an exit number and an
    // index.
    if (dir < 0 || dir >= kDirections) return crash(GameWhy::kBadDirection, dir);
    if (!f_.room_has_exit(room, dir)) return crash(GameWhy::kNoExit, room, dir);
    // A later D line for the same exit replaces this entry, so the last one decides the door's
    // state and the line it is traced to.
    s_.room_for_change(room).doors[dir] = {c.arg[2], zone_, c.line};
    return {};
  }

  GameState& s_;
  const GameFacts& f_;
  // Indexed by number cast to unsigned, with -1 in latest_ where no item of that number is loaded.
  std::vector<int>&mob_count_, &item_count_, &latest_;
  int16_t zone_;
  // Starts true, so an if-flag on a zone's first command does not skip it.
  bool last_ = true;
  int line_ = 0;       // of the command being run
  int last_line_ = 0;  // of the one before it
  // Position in s_.mobiles, or -1 until an M line of this zone loads one.
  int mob_ = -1;
};

const char* kind_word(int kind) {
  return kind == 'M' ? "mobile" : "item";
}

}  // namespace

GameState run_boot_reset(const std::vector<GameZone>& zones, const GameFacts& facts) {
  GameState s;
  // Each command loads at most one mobile or item: room for all at once, as
  // lists grown by doubling held up to twice what a large world needs.
  // Rooms are touched only by the rooms M, O and D lines name.
  size_t mobiles_loaded = 0, items_loaded = 0, rooms = 0;
  std::vector<bool> named(1 << 16);
  auto name_room = [&](int16_t room) {
    const uint16_t at = static_cast<uint16_t>(room);
    // Adds one only the first time a number is seen: three lines naming room 100 count as one
    // room.
    rooms += !named[at];
    named[at] = true;
  };
  for (const GameZone& z : zones)
    for (const GameCommand& c : z.commands) {
      mobiles_loaded += c.letter == 'M';
      items_loaded += c.letter == 'O' || c.letter == 'G' || c.letter == 'E' || c.letter == 'P';
      // E lines need no count of their own, since a dropped item goes to a room that an M line has
      // named.
      if (c.letter == 'M' || c.letter == 'O') name_room(c.arg[2]);
      if (c.letter == 'D') name_room(c.arg[0]);
    }
  s.mobiles.reserve(mobiles_loaded);
  s.items.reserve(items_loaded);
  s.reserve_rooms(rooms);
  s.results.reserve(zones.size());
  // Made once outside the loop, so that max-exist limits hold over the whole world and not per
  // zone.
  std::vector<int> mobs(1 << 16, 0), items(1 << 16, 0), latest(1 << 16, -1);
  for (const GameZone& z : zones) {
    ZoneReset reset(s, facts, mobs, items, latest, z.vnum);
    std::vector<GameResult>& results = s.results.emplace_back();
    results.reserve(z.commands.size());
    // Every command gets a result, '*' lines included, so results[z][i] belongs to command i of
    // zone z.
    for (const GameCommand& c : z.commands) results.push_back(reset.run(c));
  }
  return s;
}

// What v holds depends on `why`, in the order in which ZoneReset passed the numbers; a change
// there needs the same change here.
std::string game_cause(const GameCommand& c, const GameResult& r) {
  const int* v = r.v;
  const std::string crashes = "the game crashes at boot: ", stops = "the game stops at boot: ";
  switch (r.why) {
    case GameWhy::kNone:
      return "";
    case GameWhy::kSkipped:
      return "the game skips it: its if-flag follows line " + num(v[0]) + ", which did nothing";
    case GameWhy::kMaxReached:
      return std::string("the game loads no further ") + kind_word(v[0]) + " " + num(v[1]) + " (" +
             num(v[2]) + " exist, its max-exist is " + num(v[3]) + ")";
    case GameWhy::kAlreadyThere:
      return "the game loads no second " + num(v[0]) + " here (one lies here already)";
    case GameWhy::kDropped:
      return "the game drops item " + num(v[0]) + " to the floor: mobile " + num(v[1]) + " is " +
             (v[2] <= -350  ? "evil"
              : v[2] >= 350 ? "good"
                            : "neutral") +
             " and may not wear it";
    case GameWhy::kNoRoom:
      return crashes + "room " + num(v[0]) + " does not exist";
    case GameWhy::kMissing:
      return crashes + kind_word(v[0]) + " " + num(v[1]) + " does not exist";
    case GameWhy::kNoMobile:
      return crashes + "no M line of the zone has loaded a mobile for this " + c.letter + " line";
    case GameWhy::kWorn:
      return stops + "mobile " + num(v[0]) + " already wears item " + num(v[1]) + " at position " +
             num(v[2]);
    case GameWhy::kNoContainer:
      return crashes + "no item " + num(v[0]) + " has been loaded to put item " + num(v[1]) +
             " into";
    case GameWhy::kIntoItself:
      return crashes + "it puts item " + num(v[0]) + " into itself";
    case GameWhy::kBadDirection:
      return crashes + "its direction " + num(v[0]) + " is not 0 to 5";
    case GameWhy::kNoExit:
      return crashes + "room " + num(v[0]) + " has no " + kDirectionWords[v[1]] + " exit";
    case GameWhy::kRLine:
      return stops + "the classic game knows no R lines";
    case GameWhy::kUnknownLetter:
      return stops + "it knows no '" + c.letter + "' command";
    case GameWhy::kIncomplete:
      return crashes + "the " + c.letter +
             " line lacks numbers, so the game reads what follows as them";
  }
  return "";
}

std::string game_finding(const GameZone& zone, const GameCommand& c, const GameResult& r) {
  return "zone " + num(zone.vnum) + ", line " + num(c.line) + ": " + game_cause(c, r);
}
