// The boot-time reset of every zone, as the game runs it.
#include "gamereset.h"

#include "dutil.h"

const GameRoom& GameState::room(int16_t vnum) const {
  static const GameRoom kEmpty;
  const int at = room_at_[static_cast<uint16_t>(vnum)];
  return at < 0 ? kEmpty : rooms_[static_cast<size_t>(at)];
}

GameRoom& GameState::room_for_change(int16_t vnum) {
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

// One zone's reset: `last` and the mobile its G and E lines go to.
class ZoneReset {
 public:
  ZoneReset(GameState& s, const GameFacts& f, std::vector<int>& mobs, std::vector<int>& items,
            std::vector<int>& latest, int16_t zone)
      : s_(s), f_(f), mob_count_(mobs), item_count_(items), latest_(latest), zone_(zone) {}

  GameResult run(const GameCommand& c) {
    if (c.letter == '*') return {GameOutcome::kUnread, ""};
    line_ = c.line;
    GameResult r = outcome(c);
    // The classic game stops on an R line; past it, the view goes on as if
    // the line were not there.
    if (r.outcome != GameOutcome::kUnread && c.letter != 'R') {
      last_ = r.acted;
      last_line_ = c.line;
    }
    return r;
  }

 private:
  static GameResult crash(const std::string& why, bool acted = false) {
    return {GameOutcome::kCrash, "the game crashes at boot: " + why, acted};
  }
  static GameResult stop(const std::string& why) {
    return {GameOutcome::kCrash, "the game stops at boot: " + why, false};
  }
  // What a line that names a record the files lack comes to, once its
  // stand-in is loaded.
  static GameResult loaded(const char* kind, int16_t nr, bool exists, GameResult done = {}) {
    return exists ? done : crash(std::string(kind) + " " + num(nr) + " does not exist", true);
  }

  GameResult outcome(const GameCommand& c) {
    if (c.letter == 'R') return stop("the classic game knows no R lines");
    if (c.numbers < (c.letter == 'G' ? 3 : 4) &&
        (c.letter == 'M' || c.letter == 'O' || c.letter == 'G' || c.letter == 'E' ||
         c.letter == 'P' || c.letter == 'D'))
      return crash(std::string("the ") + c.letter +
                   " line lacks numbers, so the game reads what follows as them");
    if (c.if_flag != 0 && !last_)
      return {
          GameOutcome::kSkipped,
          "the game skips it: its if-flag follows line " + num(last_line_) + ", which did nothing",
          false};
    switch (c.letter) {
      case 'M':
        return mobile(c.arg[0], c.arg[1], c.arg[2]);
      case 'O':
        return item(c.arg[0], c.arg[1], c.arg[2]);
      case 'G':
      case 'E':
        return give(c);
      case 'P':
        return put(c.arg[0], c.arg[1], c.arg[2]);
      case 'D':
        return door(c);
      default:
        return stop(std::string("it knows no '") + c.letter + "' command");
    }
  }

  GameResult max_reached(const char* kind, int16_t nr, int count, int16_t max) const {
    return {GameOutcome::kMaxReached,
            std::string("the game loads no further ") + kind + " " + num(nr) + " (" + num(count) +
                " exist, its max-exist is " + num(max) + ")",
            false};
  }

  int new_item(int16_t nr) {
    const int id = static_cast<int>(s_.items.size());
    s_.items.push_back({nr, {}, {zone_, line_}});
    ++item_count_[static_cast<uint16_t>(nr)];
    latest_[static_cast<uint16_t>(nr)] = id;
    return id;
  }

  GameResult mobile(int16_t nr, int16_t max, int16_t room) {
    if (!f_.room_exists(room)) return crash("room " + num(room) + " does not exist");
    int& count = mob_count_[static_cast<uint16_t>(nr)];
    if (count >= max) return max_reached("mobile", nr, count, max);
    ++count;
    mob_ = static_cast<int>(s_.mobiles.size());
    s_.mobiles.push_back({nr, room, {}, {}, {zone_, line_}});
    s_.room_for_change(room).mobiles.push_back(mob_);
    return loaded("mobile", nr, f_.mobile_exists(nr));
  }

  GameResult item(int16_t nr, int16_t max, int16_t room) {
    const bool exists = f_.item_exists(nr);
    const int count = item_count_[static_cast<uint16_t>(nr)];
    if (count >= max) return max_reached("item", nr, count, max);
    if (room == -1 || !f_.room_exists(room)) {
      new_item(nr);
      return loaded("item", nr, exists, {GameOutcome::kNowhere, "", true});
    }
    GameRoom& r = s_.room_for_change(room);
    for (int id : r.items)
      if (s_.items[static_cast<size_t>(id)].nr == nr)
        return {GameOutcome::kAlreadyThere,
                "the game loads no second " + num(nr) + " here (one lies here already)", false};
    r.items.push_back(new_item(nr));
    return loaded("item", nr, exists);
  }

  GameResult give(const GameCommand& c) {
    const int16_t nr = c.arg[0], max = c.arg[1];
    if (mob_ < 0)
      return crash(std::string("no M line of the zone has loaded a mobile for this ") + c.letter +
                   " line");
    const bool exists = f_.item_exists(nr);
    const int count = item_count_[static_cast<uint16_t>(nr)];
    if (count >= max) return max_reached("item", nr, count, max);
    GameMobile& m = s_.mobiles[static_cast<size_t>(mob_)];
    if (c.letter == 'G') {
      m.inv.push_back(new_item(nr));
      return loaded("item", nr, exists);
    }
    const int16_t pos = c.arg[2];
    for (const GameWorn& w : m.eq)
      if (w.pos == pos)
        return stop("mobile " + num(m.nr) + " already wears item " +
                    num(s_.items[static_cast<size_t>(w.item)].nr) + " at position " + num(pos));
    const int id = new_item(nr);
    if (const char* why = exists ? forbidden(m.nr, nr) : nullptr) {
      s_.room_for_change(m.room).items.push_back(id);
      return {GameOutcome::kDropped, "the game drops item " + num(nr) + " to the floor: mobile " +
                                         num(m.nr) + " is " + why + " and may not wear it"};
    }
    m.eq.push_back({pos, id});
    return loaded("item", nr, exists);
  }

  // The mobile's alignment when the item's flags forbid it, else none.
  const char* forbidden(int16_t mob, int16_t item) const {
    const int16_t a = f_.mobile_alignment(mob);
    const uint32_t flags = f_.item_extra_flags(item);
    if (a <= -350) return flags & kAntiEvil ? "evil" : nullptr;
    if (a >= 350) return flags & kAntiGood ? "good" : nullptr;
    return flags & kAntiNeutral ? "neutral" : nullptr;
  }

  GameResult put(int16_t nr, int16_t max, int16_t container) {
    const int count = item_count_[static_cast<uint16_t>(nr)];
    if (count >= max) return max_reached("item", nr, count, max);
    if (nr == container) return crash("it puts item " + num(nr) + " into itself");
    const int into = latest_[static_cast<uint16_t>(container)];
    if (into < 0)
      return crash("no item " + num(container) + " has been loaded to put item " + num(nr) +
                   " into");
    const int id = new_item(nr);
    s_.items[static_cast<size_t>(into)].contents.push_back(id);
    return loaded("item", nr, f_.item_exists(nr));
  }

  GameResult door(const GameCommand& c) {
    const int16_t room = c.arg[0], dir = c.arg[1];
    if (!f_.room_exists(room)) return crash("room " + num(room) + " does not exist");
    if (dir < 0 || dir >= kDirections) return crash("its direction " + num(dir) + " is not 0 to 5");
    if (!f_.room_has_exit(room, dir))
      return crash("room " + num(room) + " has no " + kDirectionWords[dir] + " exit");
    s_.room_for_change(room).doors[dir] = {c.arg[2], zone_, c.line};
    return {};
  }

  GameState& s_;
  const GameFacts& f_;
  std::vector<int>&mob_count_, &item_count_, &latest_;
  int16_t zone_;
  bool last_ = true;
  int line_ = 0;       // of the command being run
  int last_line_ = 0;  // of the one before it
  int mob_ = -1;
};

}  // namespace

GameState run_boot_reset(const std::vector<GameZone>& zones, const GameFacts& facts) {
  GameState s;
  std::vector<int> mobs(1 << 16, 0), items(1 << 16, 0), latest(1 << 16, -1);
  for (const GameZone& z : zones) {
    ZoneReset reset(s, facts, mobs, items, latest, z.vnum);
    std::vector<GameResult>& results = s.results.emplace_back();
    results.reserve(z.commands.size());
    for (const GameCommand& c : z.commands) results.push_back(reset.run(c));
  }
  return s;
}

std::string game_finding(const GameZone& zone, const GameCommand& c, const GameResult& r) {
  return "zone " + num(zone.vnum) + ", line " + num(c.line) + ": " + r.cause;
}
