// The game's view of the world the session holds.
#include "gameview.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "check/shape.h"
#include "filetext.h"
#include "iedit.h"
#include "kinds.h"
#include "medit.h"
#include "recordblock.h"
#include "redit.h"
#include "strext.h"
#include "zedit.h"

namespace {

// True when the record's bytes begin with a # line of a number alone, as
// the session's reader takes it.
bool plain_hash_line(std::string_view bytes) {
  size_t i = 1;
  if (bytes.size() < 2 || bytes[0] != '#') return false;
  if (bytes[i] == '-') ++i;
  const size_t digits = i;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  if (i == digits) return false;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r')) ++i;
  return i < bytes.size() && bytes[i] == '\n';
}

// The real number of each record number, as the file's index finds it,
// kept while the file stays as it is: the reset asks for every command.
class RealNumbers {
 public:
  explicit RealNumbers(const WorldFile& wf) : wf_(wf) {}
  int operator()(int16_t vnum) const {
    if (wf_.indexed != read_from_ || real_.empty()) {
      real_.assign(1 << 16, kUnknown);
      read_from_ = wf_.indexed;
    }
    int16_t& nr = real_[static_cast<uint16_t>(vnum)];
    if (nr == kUnknown) nr = static_cast<int16_t>(wf_.real_number(vnum));
    return nr;
  }

 private:
  static constexpr int16_t kUnknown = -2;  // an index holds fewer than 2^15 records
  const WorldFile& wf_;
  mutable FileIdentity read_from_;
  mutable std::vector<int16_t> real_;  // by number; -1 for none
};

// A table of what one world file says of its records, kept while the file
// stays as it is. A record is read from its bytes by the check's reader,
// which takes no texts apart, when it is whole and that reader finds nothing
// wrong with it (the session's reader reads the same values from it then),
// and else by the session's reader.
template <class Value>
class FileFacts {
 public:
  using Shape = void (*)(const WorldText&, const RecordSpan&, Findings&, RecordShape&);
  FileFacts(const WorldFile& wf, const RealNumbers& real, Shape shape)
      : wf_(wf), real_(real), shape_(shape), block_(wf) {}

  // The value for `vnum`, the first time it is asked for taken from the
  // record's shape with `from_shape`, or read with `read`.
  template <class FromShape, class Read>
  Value get(int16_t vnum, FromShape from_shape, Read read) const {
    if (wf_.indexed != read_from_ || values_.empty()) {
      values_.assign(1 << 16, Value{});
      known_.assign(1 << 16, false);
      block_.forget();
      read_from_ = wf_.indexed;
    }
    const uint16_t at = static_cast<uint16_t>(vnum);
    if (!known_[at]) {
      values_[at] = clean(vnum) ? from_shape(last_) : read(vnum);
      known_[at] = true;
    }
    return values_[at];
  }

 private:
  bool clean(int16_t vnum) const {
    const int nr = real_(vnum);
    std::string_view bytes;
    if (nr < 0 || !block_.record(nr, bytes) || !plain_hash_line(bytes)) return false;
    WorldText t;
    t.text = bytes;
    Findings found;
    shape_(t, RecordSpan{vnum, 0, bytes.size()}, found, last_);
    return last_.whole && found.empty();
  }

  const WorldFile& wf_;
  const RealNumbers& real_;
  const Shape shape_;
  mutable RecordBlock block_;
  mutable RecordShape last_;  // of the record last read
  mutable FileIdentity read_from_;
  mutable std::vector<Value> values_;  // by number
  mutable std::vector<bool> known_;
};

void item_shape_here(const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& s) {
  item_shape(t, r, ie_affbitvec != 0, out, s);
}

// What the reset asks of the item, mobile and room files.
class SessionFacts final : public GameFacts {
 public:
  bool mobile_exists(int16_t v) const override { return mobile_real_(v) >= 0; }
  int16_t mobile_alignment(int16_t v) const override {
    return alignment_.get(
        v, [](const RecordShape& s) { return static_cast<int16_t>(s.numbers[2]); },
        [](int16_t nr) -> int16_t {
          MobPtr m = read_mobile(nr, RecordNumber::kVirtual);
          return m ? m->alignment : 0;
        });
  }
  bool item_exists(int16_t v) const override { return item_real_(v) >= 0; }
  uint32_t item_extra_flags(int16_t v) const override {
    return extras_.get(
        v, [](const RecordShape& s) { return static_cast<uint32_t>(s.numbers[1]); },
        [](int16_t nr) -> uint32_t {
          auto o = read_object(nr, RecordNumber::kVirtual);
          return o ? o->obj_flags.extra_flags : 0;
        });
  }
  bool room_exists(int16_t v) const override { return room_real_(v) >= 0; }
  bool room_has_exit(int16_t v, int dir) const override {
    const unsigned exits = exits_.get(
        v,
        [](const RecordShape& s) {
          unsigned set = 0;
          for (int d = 0; d < kDirections; ++d)
            if (s.exit_number[static_cast<size_t>(d)] >= 0) set |= 1u << d;
          return set;
        },
        [](int16_t nr) {
          unsigned set = 0;
          if (auto r = read_room(nr, RecordNumber::kVirtual))
            for (int d = 0; d < kDirections; ++d)
              if (r->exits[d].isset == 1) set |= 1u << d;
          return set;
        });
    return exits >> dir & 1u;
  }

 private:
  RealNumbers mobile_real_{me_world}, item_real_{ie_world}, room_real_{re_world};
  FileFacts<int16_t> alignment_{me_world, mobile_real_, mobile_shape};
  FileFacts<uint32_t> extras_{ie_world, item_real_, item_shape_here};
  FileFacts<unsigned> exits_{re_world, room_real_, room_shape};
};

// The zone file as the game reads it, read again when it changed on disk.
// While no zone holds changes the view shows these very zones, and holds
// them (`lent`) until it is made again: a large world's commands are held
// once, not twice.
struct DiskZones {
  FileIdentity read_from;
  bool read = false;
  bool lent = false;
  std::vector<GameZone> zones;
};

// What the view was made from: the world files, and the active zone's record
// as a save would write it while it holds changes.
struct Made {
  FileIdentity files[4];
  int16_t active_zone = 0;
  std::string active_record;
  bool operator==(const Made&) const = default;
};

Made made_now() {
  Made m;
  const WorldFile* files[4] = {&ie_world, &me_world, &re_world, &ze_world};
  for (int k = 0; k < 4; ++k) m.files[k] = files[k]->indexed;
  if (ze_activezone && ze_activechanged && ze_GetRealNumber(ze_activezone->virt_number) >= 0) {
    m.active_zone = ze_activezone->virt_number;
    m.active_record = ze_kind.text(*ze_activezone);
  }
  return m;
}

// The zones of the file with the active zone's record as a save would write
// it: that record read again, the lines of the zones after it moved by as
// many lines as it grew. `zones` holds the view's zones before and after.
void make_zones(const Made& m, DiskZones& disk, std::vector<GameZone>& zones) {
  if (disk.lent) disk.zones = std::move(zones);
  disk.lent = false;
  zones.clear();
  if (!disk.read || disk.read_from != ze_world.indexed) {
    disk.zones.clear();
    disk.zones = read_game_zones(file_text(ze_world.path).value_or(""));
    disk.read_from = ze_world.indexed;
    disk.read = true;
  }
  if (m.active_record.empty()) {
    zones = std::move(disk.zones);
    disk.lent = true;
    return;
  }
  zones = disk.zones;
  for (size_t i = 0; i < zones.size(); ++i) {
    if (zones[i].vnum != m.active_zone) continue;
    const int first = zones[i].line;
    const int next = i + 1 < zones.size() ? zones[i + 1].line : first;
    std::optional<GameZone> made = read_game_zone(m.active_record, first);
    if (!made) return;
    const int grown =
        static_cast<int>(std::count(m.active_record.begin(), m.active_record.end(), '\n')) -
        (next - first);
    zones[i] = std::move(*made);
    for (size_t j = i + 1; j < zones.size(); ++j) shift_lines(zones[j], grown);
    break;
  }
}

// The position of the n-th of `ids` whose entry in `all` `fits`, or -1.
template <class Ids, class Entry, class Fits>
int find_nth(const Ids& ids, const std::vector<Entry>& all, int n, Fits fits) {
  int count = 0;
  for (size_t i = 0; i < ids.size(); ++i)
    if (fits(all[static_cast<size_t>(ids[i])].nr) && ++count == n) return static_cast<int>(i);
  return -1;
}

// Keyword lists are read from the world file at each search, as for the
// zone's own entries.
template <class ReadName>
auto named(const char* pattern, ReadName read_name) {
  return [pattern, read_name](int16_t nr) {
    Text names = read_name(nr);
    return names && name_list_matches(pattern, *names);
  };
}

auto numbered(int16_t nr) {
  return [nr](int16_t v) { return v == nr; };
}

// How many times the view was made: what was taken from one is good until the next.
unsigned views_made = 0;

}  // namespace

const GameView& game_view() {
  // Never destroyed: freeing a large world's view at the end of the session
  // costs time and gives nothing back.
  static const SessionFacts& facts = *new SessionFacts;
  static std::optional<Made> made;
  static GameView& view = *new GameView;
  Made now = made_now();
  if (made && *made == now) return view;
  static DiskZones& disk = *new DiskZones;
  view.state = {};  // the old state's memory goes before the new one's comes
  make_zones(now, disk, view.zones);
  view.state = run_boot_reset(view.zones, facts);
  made = std::move(now);
  ++views_made;
  return view;
}

std::vector<int16_t> game_zones_of_rooms() {
  // Rooms are counted into zones in file order, as the game reads them: a
  // room goes to the first zone, from the previous room's, whose top holds it.
  const std::vector<GameZone>& zones = game_view().zones;
  std::vector<int16_t> of(static_cast<size_t>(re_world.top + 1), -1);
  size_t z = 0;
  for (int nr = 0; nr <= re_world.top; ++nr) {
    const int16_t v = re_world.virtual_at(nr);
    while (z < zones.size() && v > zones[z].top) ++z;
    if (z == zones.size()) break;
    of[static_cast<size_t>(nr)] = zones[z].vnum;
  }
  return of;
}

int16_t game_zone_of_room(int16_t vnum) {
  // Asked at every step of a walk: the rooms' zones are counted again only
  // when the view or the room file changed.
  static std::vector<int16_t> of;
  static unsigned counted_for = 0;
  static FileIdentity rooms_counted;
  game_view();
  if (of.empty() || counted_for != views_made || rooms_counted != re_world.indexed) {
    of = game_zones_of_rooms();
    counted_for = views_made;
    rooms_counted = re_world.indexed;
  }
  for (int nr = 0; nr <= re_world.top; ++nr)
    if (re_world.virtual_at(nr) == vnum) return of[static_cast<size_t>(nr)];
  return -1;
}

const GameRoom& game_room(int16_t vnum) {
  return game_view().state.room(vnum);
}

int game_find_mobile(const GameRoom& room, int n, int16_t nr) {
  return find_nth(room.mobiles, game_view().state.mobiles, n, numbered(nr));
}
int game_find_mobile(const GameRoom& room, int n, const char* pattern) {
  return find_nth(room.mobiles, game_view().state.mobiles, n, named(pattern, me_ReadName));
}
int game_find_item(const GameRoom& room, int n, int16_t nr) {
  return find_nth(room.items, game_view().state.items, n, numbered(nr));
}
int game_find_item(const GameRoom& room, int n, const char* pattern) {
  return find_nth(room.items, game_view().state.items, n, named(pattern, ie_ReadName));
}

const GameResult* game_result_at(int16_t zone, int offset, char letter) {
  const GameView& view = game_view();
  for (size_t z = 0; z < view.zones.size(); ++z) {
    const std::vector<GameCommand>& commands = view.zones[z].commands;
    if (view.zones[z].vnum != zone) continue;
    if (commands.empty()) return nullptr;
    const int line = commands.front().line + offset;
    for (size_t i = 0; i < commands.size(); ++i)
      if (commands[i].line == line && !commands[i].from_rest && commands[i].letter == letter)
        return &view.state.results[z][i];
    return nullptr;
  }
  return nullptr;
}

std::vector<std::string> game_zone_findings(const GameView& view, int zone) {
  std::vector<std::string> out;
  const GameZone& z = view.zones[static_cast<size_t>(zone)];
  const std::vector<GameResult>& results = view.state.results[static_cast<size_t>(zone)];
  for (size_t i = 0; i < z.commands.size(); ++i)
    if (results[i].failed()) out.push_back(game_finding(z, z.commands[i], results[i]));
  return out;
}
