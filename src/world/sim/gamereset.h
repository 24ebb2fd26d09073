// The game's boot-time reset: the zone file read as the game reads it, and
// every zone's commands run once in file order, with world-wide counts. What
// the simulator shows and what `check` calls a fault both come from here, so
// that neither tells the builder of a world the game does not have.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "directions.h"
#include "kinds.h"
#include "resetcommands.h"
#include "smalllist.h"

// ---------------------------------------------------------------- reading

// One command as the game reads it: its letter and numbers, and the line of
// the zone file its letter stands on.
struct GameCommand {
  char letter = 0;
  // The game takes what follows the numbers as a comment only up to 79
  // characters; the rest of such a line it reads as further commands.
  bool overlong = false;
  bool from_rest = false;               // read from such a rest
  uint8_t numbers = 0;                  // how many numbers were read, the if-flag included
  int16_t arg[kResetNumbers - 1] = {};  // the numbers after the if-flag
  int if_flag = 0;
  int line = 0;  // from 1, in the zone file
};
// A world holds as many as 166 400 of them, in the view and in the zone
// file's copy of it: kept small.
static_assert(sizeof(GameCommand) <= 20);

struct GameZone {
  int16_t vnum = 0;
  int16_t top = 0;
  int16_t mode = 0;       // its reset mode: 0 resets only at boot
  int line = 0;           // of its # line
  int commands_from = 0;  // the line after its header
  std::vector<GameCommand> commands;
};

// The zones of a zone file's text, read as the game reads them: a letter
// after any blanks and line ends, its numbers, and at most 79 more
// characters; `*` lines are skipped the same way. A zone's commands end at its
// S, or where the next record begins.
std::vector<GameZone> read_game_zones(std::string_view text);
// One zone record's text read so, its # line taken to stand on line
// `first_line` of a file; none when it holds no zone.
std::optional<GameZone> read_game_zone(std::string_view record, int first_line);
// The same into `zone`, whose list of commands keeps the room it has: false
// when the record holds no zone.
bool read_game_zone(std::string_view record, int first_line, GameZone& zone);

// ---------------------------------------------------------------- the world

// What the reset needs to know of the other world files.
class GameFacts {
 public:
  virtual ~GameFacts() = default;
  virtual bool mobile_exists(int16_t vnum) const = 0;
  virtual int16_t mobile_alignment(int16_t vnum) const = 0;
  virtual bool item_exists(int16_t vnum) const = 0;
  virtual uint32_t item_extra_flags(int16_t vnum) const = 0;
  virtual bool room_exists(int16_t vnum) const = 0;
  virtual bool room_has_exit(int16_t vnum, int dir) const = 0;
};

// Item extra flags that forbid an item to a wearer of an alignment.
inline constexpr uint32_t kAntiGood = 512, kAntiEvil = 1024, kAntiNeutral = 2048;

// ---------------------------------------------------------------- the state

// The line that loaded a mobile or an item.
struct GameOrigin {
  int16_t zone = 0;
  int line = 0;
};

struct GameItem {
  int16_t nr;
  SmallList<int, 2> contents;  // indexes into GameState::items
  GameOrigin from;
};

struct GameWorn {
  int16_t pos;
  int item;  // index into GameState::items
};

struct GameMobile {
  int16_t nr;
  int16_t room;
  SmallList<GameWorn, 1> eq;
  SmallList<int, 2> inv;  // indexes into GameState::items
  GameOrigin from;
};

// Where a D line last set a door: its zone and line.
struct GameDoor {
  int16_t state = 0;
  int16_t zone = 0;
  int line = 0;  // 0 while no D line has set it
};

struct GameRoom {
  SmallList<int, 2> mobiles;  // indexes into GameState::mobiles, in loading order
  SmallList<int, 2> items;    // on the floor, in loading order
  GameDoor doors[kDirections];
};

// What became of one command.
enum class GameOutcome : uint8_t {
  kRan,           // it did what it says
  kNowhere,       // an O line that loaded its item nowhere, for the lines after it
  kDropped,       // an E whose item the mobile may not wear: it lies on the floor
  kSkipped,       // its if-flag follows a line that did nothing
  kMaxReached,    // as many as its max-exist exist already
  kAlreadyThere,  // an O into a room where such an item lies
  kCrash,         // the game crashes or stops at boot here
  kUnread,        // not a command the reset runs: a comment, or cut from a long line
};

// Why a command did not do what it says.
enum class GameWhy : uint8_t {
  kNone,
  kSkipped,       // v[0]: the line its if-flag follows
  kMaxReached,    // v[0]: 'M' or 'O' (mobile or item), v[1]: its number, v[2]: count, v[3]: max
  kAlreadyThere,  // v[0]: the item
  kDropped,       // v[0]: the item, v[1]: the mobile, v[2]: its alignment
  kNoRoom,        // v[0]: the room
  kMissing,       // v[0]: 'M' or 'O', v[1]: the number the files lack
  kNoMobile,      // a G or E before any M of the zone loaded a mobile
  kWorn,          // v[0]: the mobile, v[1]: the item it wears, v[2]: the position
  kNoContainer,   // v[0]: the container's number, v[1]: the item
  kIntoItself,    // v[0]: the item
  kBadDirection,  // v[0]: the direction
  kNoExit,        // v[0]: the room, v[1]: the direction
  kRLine,
  kUnknownLetter,
  kIncomplete,
};

struct GameResult {
  GameOutcome outcome = GameOutcome::kRan;
  GameWhy why = GameWhy::kNone;
  // It loaded or set what it names, so that a line after it with an if-flag
  // runs. A line naming a mobile or an item the files lack crashes the game,
  // yet loads a stand-in here, so that the rest of the zone can be seen.
  bool acted = true;
  int v[4] = {};

  bool failed() const { return why != GameWhy::kNone; }
};
// One for every command of a zone: kept small.
static_assert(sizeof(GameResult) <= 20);

// The world after the boot-time reset, for the rooms it keeps: a session
// shows a few rooms at a time, and a large world's whole state is far more
// than it needs. Mobiles and items elsewhere are counted, not kept.
class GameState {
 public:
  // Keeps no room.
  GameState() = default;
  // Keeps rooms `from` to `to`.
  GameState(int16_t from, int16_t to);

  std::vector<GameItem> items;
  std::vector<GameMobile> mobiles;

  bool keeps(int16_t vnum) const { return vnum >= from_ && vnum <= to_; }
  // The room's contents and doors; an empty room for one nothing touched or
  // one not kept.
  const GameRoom& room(int16_t vnum) const;
  // A kept room, for the reset to fill.
  GameRoom& room_for_change(int16_t vnum);

  // Per zone in file order, per command: what became of it (filled by
  // `run_boot_reset`).
  std::vector<std::vector<GameResult>> results;

 private:
  int16_t from_ = 0, to_ = -1;
  std::vector<int> room_at_;  // by vnum - from_
  std::vector<GameRoom> rooms_;
};

// The reset run one zone after another, for a reader that holds one zone's
// commands at a time.
class BootReset {
 public:
  BootReset(const GameFacts& facts, GameState& state);
  ~BootReset();
  BootReset(const BootReset&) = delete;
  BootReset& operator=(const BootReset&) = delete;

  // Runs the zone's commands as the boot-time reset does; what became of
  // each goes into `results`.
  void run(const GameZone& zone, std::vector<GameResult>& results);
  // Runs them again, as a later reset of the zone does: a line that names a
  // mobile or an item the files lack loads no stand-in then, as the game
  // stops there anyway and a stand-in would only pile up.
  void run_later(const GameZone& zone, std::vector<GameResult>& results);
  // How many items of `nr` exist in the whole world, kept or not.
  int items_of(int16_t nr) const;

  struct Counts;  // over the whole world

 private:
  const GameFacts& facts_;
  GameState& state_;
  std::unique_ptr<Counts> counts_;

  void run(const GameZone& zone, bool stand_ins, std::vector<GameResult>& results);
};

// The most later resets the tool shows: a zone is reset every few minutes,
// and more than this adds only copies.
inline constexpr int kMostLaterResets = 100;

// Resets every zone once, in order, as the game does at boot, keeping
// every room and every result.
GameState run_boot_reset(const std::vector<GameZone>& zones, const GameFacts& facts);
// The same, then `rounds` later resets of every zone whose reset mode is not
// 0, one round over the zones in file order after another, as the game runs
// them with nobody playing and nothing moved between them; the results are
// those of each zone's last reset.
GameState run_later_resets(const std::vector<GameZone>& zones, const GameFacts& facts, int rounds);

// Why the command did not do what it says, in words ("the game loads no ...").
std::string game_cause(const GameCommand& c, const GameResult& r);
// Why a line crashes or stops the game, whenever it runs ("room 3001 does not
// exist"); empty for one that does neither.
std::string game_crash_words(const GameCommand& c, const GameResult& r);
// Whether a line's fault stops the game rather than crashing it.
bool game_stops(const GameResult& r);
// "zone Z, line L: " and the cause.
std::string game_finding(const GameZone& zone, const GameCommand& c, const GameResult& r);
