// The checks of each kind, over a world read by load_world. They share what
// one kind needs to know of another: which numbers exist, the items' types,
// the rooms' exits and the zones' ranges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "deflist.h"
#include "directions.h"
#include "filelayout.h"
#include "findings.h"
#include "gamereset.h"
#include "shape.h"
#include "worldload.h"

struct ExitFacts {
  bool set = false;
  int16_t to = 0;
  uint32_t flags = 0;
  int16_t key = -1;
  size_t at = 0;  // where its D part stands
};

struct RoomFacts {
  int16_t virt;
  int16_t zone;
  size_t at;       // where its # line stands
  size_t zone_at;  // where its zone number stands
  ExitFacts exits[kDirections];
};

struct ZoneFacts {
  int16_t virt;
  int16_t top;
  int line;
  int16_t bottom;  // the lowest room number of its range
};

constexpr int kNoType = -1000;  // an item whose type is not known

// The game's own rules for exits, whatever rdoors.def names: door type 1 is a
// door, 2 a pick-proof door, anything else no door; a key counts only on a
// door, and a key <= 0 is none; an exit to room -1 leads nowhere.
inline bool game_door(uint32_t door_flags) {
  return door_flags == 1 || door_flags == 2;
}
inline bool game_key(uint32_t door_flags, int16_t key) {
  return game_door(door_flags) && key > 0;
}
constexpr int16_t kNowhere = -1;

struct CheckContext {
  explicit CheckContext(const ReadOnlyWorld& w) : world(w) {}

  const ReadOnlyWorld& world;
  FileLayout layout[kKinds];
  // By virtual number (as an unsigned 16-bit index): the record exists.
  std::vector<bool> exists[kKinds];
  std::vector<int> item_type = std::vector<int>(1 << 16, kNoType);
  // What the game's reset asks: the items' extra flags, the mobiles' alignments.
  std::vector<uint32_t> item_extras = std::vector<uint32_t>(1 << 16, 0);
  std::vector<int16_t> mob_alignment = std::vector<int16_t>(1 << 16, 0);
  std::vector<RoomFacts> rooms;
  std::vector<int> room_at = std::vector<int>(1 << 16, -1);  // index into rooms
  std::vector<ZoneFacts> zones;                              // in file order
  // What the definition files call a key, a container and a door; -1 when
  // they name none, and the checks that need it are left out. (Door pairs
  // go by the game's door types; the door bit serves the D lines' check.)
  int key_type = -1, container_type = -1, door_bit = -1;

  bool has(Kind k, int virt) const { return exists[k][static_cast<uint16_t>(virt)]; }
  const std::string& path(Kind k) const { return world.files[k].path; }
  int line(Kind k, size_t offset) const { return world.files[k].line_of(offset); }
};

// The name of the value's entry, for messages: "its type 40 (itypes.def names 0 to 22)".
std::string outside_list(const char* what, long long v, const DefList& list, const char* file,
                         int shift = 0);
// The bits of `bits` no entry names (bit k by entry k + 1); 0 when the list is not loaded.
uint32_t unnamed_bits(const DefList& list, uint32_t bits);
// "bits 5, 7"
std::string bit_numbers(uint32_t bits);
// The index of the entry with this name (any case), or -1.
int entry_named(const DefList& list, const char* name);
// True when the list is loaded and has an entry for value `v`.
bool outside(const DefList& list, long long v);

// What the reset asks of the world, from what the other checks learnt.
class CheckFacts final : public GameFacts {
 public:
  explicit CheckFacts(const CheckContext& c) : c_(c) {}
  bool mobile_exists(int16_t v) const override { return c_.has(kMobiles, v); }
  int16_t mobile_alignment(int16_t v) const override {
    return c_.mob_alignment[static_cast<uint16_t>(v)];
  }
  bool item_exists(int16_t v) const override { return c_.has(kItems, v); }
  uint32_t item_extra_flags(int16_t v) const override {
    return c_.item_extras[static_cast<uint16_t>(v)];
  }
  bool room_exists(int16_t v) const override { return c_.has(kRooms, v); }
  bool room_has_exit(int16_t v, int dir) const override {
    const int at = c_.room_at[static_cast<uint16_t>(v)];
    // A room that cannot be read has findings of its own: its exits are not judged.
    return at < 0 || c_.rooms[static_cast<size_t>(at)].exits[dir].set;
  }

 private:
  const CheckContext& c_;
};

// Every check of the world, in turn or at the same time; what each learnt
// stays in `c` (another mode reads the world's facts so).
void run_checks(CheckContext& c, Findings& out);

// Each adds its findings to `out`, and what it learnt of its kind to `c`.
void check_items(CheckContext& c, Findings& out);
void check_mobiles(CheckContext& c, Findings& out);
void check_rooms(CheckContext& c, Findings& out);
// After check_items and check_rooms: where the exits lead and what their keys are.
void check_exits(const CheckContext& c, Findings& out);
void check_zones(CheckContext& c, Findings& out);
// After check_items, check_mobiles and check_rooms: the game's boot-time reset
// of every zone, and what it crashes on or loads nothing for.
void check_resets(const CheckContext& c, Findings& out);
// A zone command line as the game reads it: its letter, and what it reads
// past the line's numbers.
void check_zone_line(const CheckContext& c, int16_t zone, const ResetLine& l, Findings& out);
// After check_rooms and check_zones: which zone each room belongs to.
void check_room_zones(const CheckContext& c, Findings& out);
