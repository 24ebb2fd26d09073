// The game's world as the simulator shows it: the world files as a save of
// the active zone would now leave them, reset as the game boots them.
//
// A session shows a room or a zone at a time, so the view keeps the state of
// the rooms near the one asked for, the commands and results of one zone,
// and of every other line of the world only whether it failed: a large
// world's whole state would cost many times the memory of its index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activezone.h"
#include "gamereset.h"
#include "gamezonefile.h"
#include "settings.h"
#include "simplace.h"

// What the view keeps of every zone.
struct GameZoneHead {
  int16_t vnum = 0;
  int16_t top = 0;
};

// The lines of the world that failed, each with a key of what it says and
// why it failed, whatever line it stands on.
struct GameFailures {
  struct Zone {
    int16_t vnum;
    uint32_t commands;
    uint32_t first_command;  // in `failed`
    uint32_t first_key;      // in `keys`
  };
  std::vector<Zone> zones;
  std::vector<bool> failed;    // for every command, in zone and line order
  std::vector<uint32_t> keys;  // for every failing command, in the same order
};

struct GameView {
  std::vector<GameZoneHead> zones;  // in file order
  GameState state;                  // of the rooms the view keeps
  // The zones whose commands and results the view keeps: the one asked
  // for, and those whose ranges hold rooms it keeps.
  struct Detail {
    size_t at;  // in `zones`
    GameZone zone;
    std::vector<GameResult> results;
  };
  std::vector<Detail> details;
  std::shared_ptr<const GameFailures> failures;
  // The findings of lines that fail now and did not while the failures
  // compared with were made (`GameChangeWatch`), in zone and line order.
  std::vector<std::string> new_findings;
};

// What a world keeps of the game's view between the times it is asked: the
// view and what it was made from, and what was read for it.
class GameViews {
 public:
  // `settings` say how the item file is read.
  GameViews(const WorldFiles& files, const SimPlace& place, const ActiveZone& active,
            const Settings& settings);
  ~GameViews();
  GameViews(const GameViews&) = delete;
  GameViews& operator=(const GameViews&) = delete;

  const WorldFiles& files;   // the game's world
  const SimPlace& place;     // the rooms around it are kept
  const ActiveZone& active;  // the world files are seen as a save of it would leave them
  struct Held;               // the view, what it was made from, and what was counted from it
  std::unique_ptr<Held> held;
  GameFileReach file_reach;      // of the zone file on disk
  std::set<int16_t> told_rooms;  // whose zone field the notes told of
};

// The view now; made again only when a world file or the active zone changed.
const GameView& game_view(GameViews& views);

// The game's room `vnum` now, the view made again to keep it if need be.
const GameRoom& game_room(GameViews& views, int16_t vnum);
// Makes the view keep every room and every zone's results, for a mode that
// reads the whole world.
void game_keep_everything(GameViews& views);

// The next `resets` later resets of zone `zone` with nobody in it, after the
// boot-time reset of the whole world: the zone as the view reads it, what
// became of its commands on each reset, and the state at boot and after.
// The view itself stays as it was.
struct GameLaterResets {
  GameZone zone;  // no commands when the zone file holds no such zone
  std::vector<std::vector<GameResult>> results;  // per reset
  GameState boot, after;
};
GameLaterResets game_later_resets(GameViews& views, int16_t zone, int resets);

// The zone whose range holds room `vnum` as the game counts ranges (the
// zones' top rooms in file order), or -1 when none does.
int16_t game_zone_of_room(GameViews& views, int16_t vnum);
// The same for every room, in file order.
std::vector<int16_t> game_zones_of_rooms(GameViews& views);

// The position among the room's mobiles (items on the floor) of the n-th
// with number `nr`, or whose keywords match `pattern`; -1 when there is none.
int game_find_mobile(GameViews& views, const GameRoom& room, int n, int16_t nr);
int game_find_mobile(GameViews& views, const GameRoom& room, int n, const char* pattern);
int game_find_item(GameViews& views, const GameRoom& room, int n, int16_t nr);
int game_find_item(GameViews& views, const GameRoom& room, int n, const char* pattern);

// What the game did with the `letter` command that begins the `offset`-th
// line (from 0) of zone `zone`'s command lines; null when the game reads no
// such command there.
const GameResult* game_result_at(GameViews& views, int16_t zone, int offset, char letter);

// The findings of the first `most` lines of zone `zone` that do not do what
// they say, "zone Z, line L: CAUSE", in line order; `all` is how many there are.
std::vector<std::string> game_zone_findings(GameViews& views, int16_t zone, size_t most,
                                            size_t& all);

// A save of the active zone `zone` wrote its record as the zone stood after
// `changes` of the model's count: where the view was made from the zone as
// it stood then, it stands for the zone file now, which it need not read
// again.
void game_view_zone_saved(GameViews& views, int16_t zone, unsigned changes);

// While one lives, every view made tells the findings of lines that failed
// not when the watch began.
class GameChangeWatch {
 public:
  explicit GameChangeWatch(GameViews& views);
  ~GameChangeWatch();
  GameChangeWatch(const GameChangeWatch&) = delete;
  GameChangeWatch& operator=(const GameChangeWatch&) = delete;

  // The findings the world files gained since the watch began.
  std::vector<std::string> new_findings() const;

 private:
  GameViews& views_;
  std::shared_ptr<const GameFailures> before_;
};
