// The boot-time reset of every zone, as the game runs it.
#include "gamereset.h"

#include "directions.h"
#include "resetcommands.h"
#include "zerotable.h"

GameState::GameState(int16_t from, int16_t to)
    : from_(from), to_(to), room_at_(static_cast<size_t>(to - from + 1), -1) {}

const GameRoom& GameState::room(int16_t vnum) const {
  static const GameRoom kEmpty;
  const int at = keeps(vnum) ? room_at_[static_cast<size_t>(vnum - from_)] : -1;
  return at < 0 ? kEmpty : rooms_[static_cast<size_t>(at)];
}

GameRoom& GameState::room_for_change(int16_t vnum) {
  int& at = room_at_[static_cast<size_t>(vnum - from_)];
  if (at < 0) {
    at = static_cast<int>(rooms_.size());
    rooms_.emplace_back();
  }
  return rooms_[static_cast<size_t>(at)];
}

namespace {

using R = ResetRole;

// The number of role `role` of `c`, a line of command `letter`.
template <char letter, ResetRole role>
int16_t number(const GameCommand& c) {
  return c.arg[kResetAt<letter, role> - 1];
}

std::string num(long n) {
  return std::to_string(n);
}

// A line that did nothing, and why; the words are made only when asked for,
// as a large world has many such lines.
GameResult failed(GameOutcome o, GameWhy why, int a = 0, int b = 0, int c = 0, int d = 0) {
  return {o, why, false, {a, b, c, d}};
}
GameResult crash(GameWhy why, int a = 0, int b = 0, int c = 0) {
  return failed(GameOutcome::kCrash, why, a, b, c);
}

// Ids of mobiles and items beside their places in the state: none yet, and
// one that exists in the game but in a room the state does not keep.
constexpr int kNone = -1, kElsewhere = -2;

}  // namespace

// What the reset counts over the whole world, whether it keeps the rooms
// or not. Counts never pass a max-exist, which is 16 bits wide.
struct BootReset::Counts {
  // The rooms whose floor holds an item of a number, for every room: an O
  // line loads nothing onto a floor where one lies. Open addressing over
  // room and number, as a large world has tens of thousands of them.
  class FloorItems {
   public:
    bool has(int16_t room, int16_t nr) const {
      const uint32_t key = key_of(room, nr);
      for (size_t i = slot(key);; i = (i + 1) & mask()) {
        if (keys_[i] == key) return true;
        if (keys_[i] == kFree) return false;
      }
    }
    void add(int16_t room, int16_t nr) {
      // Filled to three quarters: probes stay short, and a large world's
      // floors take half the memory they would at half.
      if (4 * (used_ + 1) > 3 * keys_.size()) grow();
      insert(key_of(room, nr));
    }

   private:
    static constexpr uint32_t kFree = 0;
    // Never kFree: room -1 holds no floor.
    static uint32_t key_of(int16_t room, int16_t nr) {
      return (static_cast<uint32_t>(static_cast<uint16_t>(room)) << 16 |
              static_cast<uint16_t>(nr)) +
             1;
    }
    size_t mask() const { return keys_.size() - 1; }
    size_t slot(uint32_t key) const { return (key * 2654435761u) & mask(); }
    void insert(uint32_t key) {
      for (size_t i = slot(key);; i = (i + 1) & mask()) {
        if (keys_[i] == key) return;
        if (keys_[i] == kFree) {
          keys_[i] = key;
          ++used_;
          return;
        }
      }
    }
    void grow() {
      std::vector<uint32_t> old(keys_.size() * 2, kFree);
      old.swap(keys_);
      used_ = 0;
      for (uint32_t key : old)
        if (key != kFree) insert(key);
    }

    std::vector<uint32_t> keys_ = std::vector<uint32_t>(1024, kFree);
    size_t used_ = 0;
  };

  ZeroTable<int16_t> mobiles, items;
  // The newest item of each number, its id + 1 (0: none yet, kElsewhere + 1).
  ZeroTable<int> latest;
  FloorItems floors;
};

namespace {

// One zone's reset: `last` and the mobile its G and E lines go to.
class ZoneReset {
 public:
  ZoneReset(GameState& s, const GameFacts& f, BootReset::Counts& counts, int16_t zone,
            bool stand_ins)
      : s_(s), f_(f), n_(counts), zone_(zone), stand_ins_(stand_ins) {}

  GameResult run(const GameCommand& c) {
    if (c.letter == '*') return {GameOutcome::kUnread};
    line_ = c.line;
    GameResult r = outcome(c);
    // The classic game stops on an R line and on letters it does not know;
    // past them, the view goes on as if the line were not there.
    if (r.why != GameWhy::kRLine && r.why != GameWhy::kUnknownLetter) {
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
  // Where no stand-in is wanted, a line about to load a record the files
  // lack loads nothing: fills `r` then.
  bool unrun(char kind, int16_t nr, bool exists, GameResult& r) const {
    if (exists || stand_ins_) return false;
    r = crash(GameWhy::kMissing, kind, nr);
    return true;
  }

  GameResult outcome(const GameCommand& c) {
    if (c.letter == 'R') return crash(GameWhy::kRLine);
    const ResetCommand* command = resetting_command(c.letter);
    if (!command) return crash(GameWhy::kUnknownLetter);
    if (c.numbers < command->numbers) return crash(GameWhy::kIncomplete);
    if (c.if_flag != 0 && !last_)
      return failed(GameOutcome::kSkipped, GameWhy::kSkipped, last_line_);
    switch (c.letter) {
      case 'M':
        return mobile(number<'M', R::kMobile>(c), number<'M', R::kMaxExist>(c),
                      number<'M', R::kRoom>(c));
      case 'O':
        return item(number<'O', R::kItem>(c), number<'O', R::kMaxExist>(c),
                    number<'O', R::kRoom>(c));
      case 'P':
        return put(number<'P', R::kItem>(c), number<'P', R::kMaxExist>(c),
                   number<'P', R::kContainer>(c));
      case 'D':
        return door(c);
      default:
        return give(c);
    }
  }

  // A new item of `nr`, kept when `kept`: its id, or kElsewhere.
  int new_item(int16_t nr, bool kept) {
    ++n_.items[nr];
    int id = kElsewhere;
    if (kept) {
      id = static_cast<int>(s_.items.size());
      s_.items.push_back({nr, {}, {zone_, line_}});
    }
    n_.latest[nr] = id + 1;
    return id;
  }

  // Whether another item of `nr` may be loaded; fills `r` when not.
  bool below_max(int16_t nr, int16_t max, GameResult& r) const {
    const int count = n_.items[nr];
    if (count < max) return true;
    r = failed(GameOutcome::kMaxReached, GameWhy::kMaxReached, 'O', nr, count, max);
    return false;
  }

  GameResult mobile(int16_t nr, int16_t max, int16_t room) {
    if (!f_.room_exists(room)) return crash(GameWhy::kNoRoom, room);
    int16_t& count = n_.mobiles[nr];
    if (count >= max)
      return failed(GameOutcome::kMaxReached, GameWhy::kMaxReached, 'M', nr, count, max);
    if (GameResult r; unrun('M', nr, f_.mobile_exists(nr), r)) return r;
    ++count;
    mob_nr_ = nr;
    mob_room_ = room;
    worn_.clear();
    mob_ = kElsewhere;
    if (s_.keeps(room)) {
      mob_ = static_cast<int>(s_.mobiles.size());
      s_.mobiles.push_back({nr, room, {}, {}, {zone_, line_}});
      s_.room_for_change(room).mobiles.push_back(mob_);
    }
    return loaded('M', nr, f_.mobile_exists(nr));
  }

  // Puts item `id` onto the floor of `room`.
  void onto_floor(int16_t room, int16_t nr, int id) {
    n_.floors.add(room, nr);
    if (id != kElsewhere) s_.room_for_change(room).items.push_back(id);
  }

  GameResult item(int16_t nr, int16_t max, int16_t room) {
    GameResult r;
    if (!below_max(nr, max, r)) return r;
    const bool exists = f_.item_exists(nr);
    if (unrun('O', nr, exists, r)) return r;
    if (room == -1 || !f_.room_exists(room)) {
      new_item(nr, false);
      return loaded('O', nr, exists, {GameOutcome::kNowhere});
    }
    if (n_.floors.has(room, nr))
      return failed(GameOutcome::kAlreadyThere, GameWhy::kAlreadyThere, nr);
    onto_floor(room, nr, new_item(nr, s_.keeps(room)));
    return loaded('O', nr, exists);
  }

  // G and E lines: their item and max-exist stand alike.
  static_assert(kResetAt<'G', R::kItem> == kResetAt<'E', R::kItem> &&
                kResetAt<'G', R::kMaxExist> == kResetAt<'E', R::kMaxExist>);
  GameResult give(const GameCommand& c) {
    const int16_t nr = number<'G', R::kItem>(c);
    if (mob_ == kNone) return crash(GameWhy::kNoMobile);
    GameResult r;
    if (!below_max(nr, number<'G', R::kMaxExist>(c), r)) return r;
    const bool exists = f_.item_exists(nr);
    if (unrun('O', nr, exists, r)) return r;
    GameMobile* m = mob_ == kElsewhere ? nullptr : &s_.mobiles[static_cast<size_t>(mob_)];
    if (c.letter == 'G') {
      const int id = new_item(nr, m != nullptr);
      if (m) m->inv.push_back(id);
      return loaded('O', nr, exists);
    }
    const int16_t pos = number<'E', R::kWearPosition>(c);
    for (const Worn& w : worn_)
      if (w.pos == pos) return crash(GameWhy::kWorn, mob_nr_, w.nr, pos);
    const int id = new_item(nr, m != nullptr);
    if (exists && forbidden(mob_nr_, nr)) {
      onto_floor(mob_room_, nr, id);
      r = {GameOutcome::kDropped,
           GameWhy::kDropped,
           true,
           {nr, mob_nr_, f_.mobile_alignment(mob_nr_)}};
      return r;
    }
    worn_.push_back({pos, nr});
    if (m) m->eq.push_back({pos, id});
    return loaded('O', nr, exists);
  }

  // The item's flags forbid it to the mobile's alignment.
  bool forbidden(int16_t mob, int16_t item) const {
    const uint32_t flags = f_.item_extra_flags(item);
    if (!(flags & (kAntiGood | kAntiEvil | kAntiNeutral))) return false;
    const int16_t a = f_.mobile_alignment(mob);
    if (a <= -350) return flags & kAntiEvil;
    if (a >= 350) return flags & kAntiGood;
    return flags & kAntiNeutral;
  }

  GameResult put(int16_t nr, int16_t max, int16_t container) {
    GameResult r;
    if (!below_max(nr, max, r)) return r;
    if (nr == container) return crash(GameWhy::kIntoItself, nr);
    const int into = n_.latest[container] - 1;
    if (into == kNone) return crash(GameWhy::kNoContainer, container, nr);
    if (unrun('O', nr, f_.item_exists(nr), r)) return r;
    const int id = new_item(nr, into != kElsewhere);
    if (into != kElsewhere) s_.items[static_cast<size_t>(into)].contents.push_back(id);
    return loaded('O', nr, f_.item_exists(nr));
  }

  GameResult door(const GameCommand& c) {
    const int16_t room = number<'D', R::kRoom>(c), dir = number<'D', R::kDirection>(c);
    if (!f_.room_exists(room)) return crash(GameWhy::kNoRoom, room);
    if (dir < 0 || dir >= kDirections) return crash(GameWhy::kBadDirection, dir);
    if (!f_.room_has_exit(room, dir)) return crash(GameWhy::kNoExit, room, dir);
    if (s_.keeps(room))
      s_.room_for_change(room).doors[dir] = {number<'D', R::kDoorState>(c), zone_, c.line};
    return {};
  }

  // What the zone's last mobile wears, kept or not: a second item at one
  // position stops the game.
  struct Worn {
    int16_t pos, nr;
  };

  GameState& s_;
  const GameFacts& f_;
  BootReset::Counts& n_;
  int16_t zone_;
  bool stand_ins_;
  bool last_ = true;
  int line_ = 0;       // of the command being run
  int last_line_ = 0;  // of the one before it
  int mob_ = kNone;    // the zone's last mobile: its id, or kElsewhere
  int16_t mob_nr_ = 0, mob_room_ = 0;
  std::vector<Worn> worn_;
};

const char* kind_word(int kind) {
  return kind == 'M' ? "mobile" : "item";
}

}  // namespace

BootReset::BootReset(const GameFacts& facts, GameState& state)
    : facts_(facts), state_(state), counts_(std::make_unique<Counts>()) {}

BootReset::~BootReset() = default;

void BootReset::run(const GameZone& zone, std::vector<GameResult>& results) {
  run(zone, true, results);
}

void BootReset::run_later(const GameZone& zone, std::vector<GameResult>& results) {
  run(zone, false, results);
}

void BootReset::run(const GameZone& zone, bool stand_ins, std::vector<GameResult>& results) {
  ZoneReset reset(state_, facts_, *counts_, zone.vnum, stand_ins);
  results.clear();
  results.reserve(zone.commands.size());
  for (const GameCommand& c : zone.commands) results.push_back(reset.run(c));
}

int BootReset::items_of(int16_t nr) const {
  return counts_->items[nr];
}

GameState run_boot_reset(const std::vector<GameZone>& zones, const GameFacts& facts) {
  return run_later_resets(zones, facts, 0);
}

GameState run_later_resets(const std::vector<GameZone>& zones, const GameFacts& facts, int rounds) {
  GameState s(INT16_MIN, INT16_MAX);
  BootReset reset(facts, s);
  s.results.reserve(zones.size());
  for (const GameZone& z : zones) reset.run(z, s.results.emplace_back());
  for (int round = 0; round < rounds; ++round)
    for (size_t z = 0; z < zones.size(); ++z)
      if (zones[z].mode != 0) reset.run_later(zones[z], s.results[z]);
  return s;
}

bool game_stops(const GameResult& r) {
  return r.why == GameWhy::kWorn || r.why == GameWhy::kRLine || r.why == GameWhy::kUnknownLetter;
}

std::string game_crash_words(const GameCommand& c, const GameResult& r) {
  const int* v = r.v;
  switch (r.why) {
    case GameWhy::kNoRoom:
      return "room " + num(v[0]) + " does not exist";
    case GameWhy::kMissing:
      return std::string(kind_word(v[0])) + " " + num(v[1]) + " does not exist";
    case GameWhy::kNoMobile:
      return std::string("no M line of the zone has loaded a mobile for this ") + c.letter +
             " line";
    case GameWhy::kWorn:
      return "mobile " + num(v[0]) + " already wears item " + num(v[1]) + " at position " +
             num(v[2]);
    case GameWhy::kNoContainer:
      return "no item " + num(v[0]) + " has been loaded to put item " + num(v[1]) + " into";
    case GameWhy::kIntoItself:
      return "it puts item " + num(v[0]) + " into itself";
    case GameWhy::kBadDirection:
      return "its direction " + num(v[0]) + " is not 0 to 5";
    case GameWhy::kNoExit:
      return "room " + num(v[0]) + " has no " + kDirectionWords[v[1]] + " exit";
    case GameWhy::kRLine:
      return "the classic game knows no R lines";
    case GameWhy::kUnknownLetter:
      return std::string("it knows no '") + c.letter + "' command";
    case GameWhy::kIncomplete:
      return std::string("the ") + c.letter +
             " line lacks numbers, so the game reads what follows as them";
    default:
      return "";
  }
}

std::string game_cause(const GameCommand& c, const GameResult& r) {
  const int* v = r.v;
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
    default:
      return (game_stops(r) ? "the game stops at boot: " : "the game crashes at boot: ") +
             game_crash_words(c, r);
  }
}

std::string game_finding(const GameZone& zone, const GameCommand& c, const GameResult& r) {
  return "zone " + num(zone.vnum) + ", line " + num(c.line) + ": " + game_cause(c, r);
}
