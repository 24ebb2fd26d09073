// The game's view of the world the session holds.
#include "gameview.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "directions.h"
#include "filetext.h"
#include "gamezonefile.h"
#include "iedit.h"
#include "index.h"
#include "kinds.h"
#include "medit.h"
#include "recordblock.h"
#include "redit.h"
#include "shape.h"
#include "strext.h"
#include "text.h"
#include "zedit.h"
#include "zerotable.h"

// The types GameViews::Held is made of: named, since a member of a class
// declared in a header may not take its type from an unnamed namespace.
namespace game_views {

// True when the record's bytes begin with a # line of a number alone, as
// the session's reader takes it.
static bool plain_hash_line(std::string_view bytes) {
  size_t i = 1;
  if (bytes.size() < 2 || bytes[0] != '#') return false;
  if (bytes[i] == '-') ++i;
  const size_t digits = i;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  if (i == digits) return false;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r')) ++i;
  return i < bytes.size() && bytes[i] == '\n';
}

// Which record numbers the file holds, as its index has them, kept while
// the file stays as it is: the reset asks for every command.
class Present {
 public:
  explicit Present(const WorldFile& wf) : wf_(wf) {}
  bool operator()(int16_t vnum) const {
    if (wf_.indexed != read_from_ || held_.empty()) {
      held_.assign(1 << 16, false);
      for (int nr = 0; nr <= wf_.top && !wf_.index.empty(); ++nr)
        held_[static_cast<uint16_t>(wf_.virtual_at(nr))] = true;
      read_from_ = wf_.indexed;
    }
    return held_[static_cast<uint16_t>(vnum)];
  }

 private:
  const WorldFile& wf_;
  mutable FileIdentity read_from_;
  mutable std::vector<bool> held_;  // by number
};

// A table of what one world file says of its records, kept while the file
// stays as it is. A record is read from its bytes by the check's reader,
// which takes no texts apart, when it is whole and that reader finds nothing
// wrong with it (the session's reader reads the same values from it then),
// and else by the session's reader.
template <class Value>
class FileFacts {
 public:
  using Shape = std::function<void(const WorldText&, const RecordSpan&, Findings&, RecordShape&)>;
  FileFacts(const WorldFile& wf, Shape shape) : wf_(wf), shape_(std::move(shape)), block_(wf) {}

  // The value for `vnum`, the first time it is asked for taken from the
  // record's shape with `from_shape`, or read with `read`.
  template <class FromShape, class Read>
  Value get(int16_t vnum, FromShape from_shape, Read read) const {
    if (wf_.indexed != read_from_ || !table_) {
      table_ = std::make_unique<ZeroTable<Known>>();
      block_.forget();
      read_from_ = wf_.indexed;
    }
    Known& k = (*table_)[vnum];
    if (!k.known) k = {clean(vnum) ? from_shape(last_) : read(vnum), true};
    return k.value;
  }

 private:
  bool clean(int16_t vnum) const {
    const int nr = wf_.real_number(vnum);
    std::string_view bytes;
    if (nr < 0 || !block_.record(nr, bytes) || !plain_hash_line(bytes)) return false;
    WorldText t;
    t.text = bytes;
    Findings found;
    shape_(t, RecordSpan{vnum, 0, bytes.size()}, found, last_);
    return last_.whole && found.empty();
  }

  const WorldFile& wf_;
  const Shape shape_;
  mutable RecordBlock block_;
  mutable RecordShape last_;  // of the record last read
  mutable FileIdentity read_from_;
  struct Known {
    Value value;
    bool known;
  };
  mutable std::unique_ptr<ZeroTable<Known>> table_;  // by number
};

// What the reset asks of the item, mobile and room files.
class SessionFacts final : public GameFacts {
 public:
  SessionFacts(const WorldFiles& files, const Settings& settings)
      : files_(files), settings_(settings) {}
  const WorldFiles& files() const { return files_; }

  bool mobile_exists(int16_t v) const override { return mobile_present_(v); }
  int16_t mobile_alignment(int16_t v) const override {
    return alignment_.get(
        v, [](const RecordShape& s) { return static_cast<int16_t>(s.numbers[2]); },
        [this](int16_t nr) -> int16_t {
          MobPtr m = read_mobile(files_.mobiles, nr, RecordNumber::kVirtual);
          return m ? m->alignment : 0;
        });
  }
  bool item_exists(int16_t v) const override { return item_present_(v); }
  // Only the alignment flags are asked for: only they are kept.
  uint32_t item_extra_flags(int16_t v) const override {
    return extras_.get(
        v,
        [](const RecordShape& s) { return alignment_flags(static_cast<uint32_t>(s.numbers[1])); },
        [this](int16_t nr) -> uint16_t {
          auto o = read_object(files_.items, settings_, nr, RecordNumber::kVirtual);
          return o ? alignment_flags(o->obj_flags.extra_flags) : 0;
        });
  }
  bool room_exists(int16_t v) const override { return room_present_(v); }
  bool room_has_exit(int16_t v, int dir) const override {
    const unsigned exits = exits_.get(
        v,
        [](const RecordShape& s) {
          uint8_t set = 0;
          for (int d = 0; d < kDirections; ++d)
            if (s.exit_number[static_cast<size_t>(d)] >= 0) set |= static_cast<uint8_t>(1u << d);
          return set;
        },
        [this](int16_t nr) {
          uint8_t set = 0;
          if (auto r = read_room(files_.rooms, nr, RecordNumber::kVirtual))
            for (int d = 0; d < kDirections; ++d)
              if (r->exits[d].isset == 1) set |= static_cast<uint8_t>(1u << d);
          return set;
        });
    return exits >> dir & 1u;
  }

 private:
  static uint16_t alignment_flags(uint32_t extra) {
    return static_cast<uint16_t>(extra & (kAntiGood | kAntiEvil | kAntiNeutral));
  }

  const WorldFiles& files_;
  const Settings& settings_;  // the item file's AffBitVector
  Present mobile_present_{files_.mobiles}, item_present_{files_.items}, room_present_{files_.rooms};
  FileFacts<int16_t> alignment_{files_.mobiles, mobile_shape};
  FileFacts<uint16_t> extras_{
      files_.items, [this](const WorldText& t, const RecordSpan& r, Findings& out, RecordShape& s) {
        item_shape(t, r, settings_.item_affect_bits, out, s);
      }};
  FileFacts<uint8_t> exits_{files_.rooms, room_shape};
};

// What the view was made from: the world files, the active zone while it
// holds changes (its record as a save would write it, made only when the
// view is), and the rooms it keeps.
struct Made {
  FileIdentity files[4];
  bool active = false;
  int16_t active_zone = 0;
  unsigned active_changes = 0;  // the model's count of them
  std::string active_record;
  int16_t keep_from = 0, keep_to = 0;
  bool everything = false;  // every room and every zone's results are kept
  // The record follows from the zone and its changes: it is not compared,
  // as making it for every look would cost more than the look.
  bool operator==(const Made& o) const {
    return std::equal(files, files + 4, o.files) && active == o.active &&
           active_zone == o.active_zone && active_changes == o.active_changes &&
           keep_from == o.keep_from && keep_to == o.keep_to && everything == o.everything;
  }
};

// The boot-time reset as far as it has run: a zone's lines change no room
// of zones before it, and the zones after the last that can reach a kept
// room are run only when something asks for them.
struct Run {
  std::unique_ptr<GameZoneFile> file;
  std::unique_ptr<BootReset> reset;
  std::shared_ptr<GameFailures> failures;  // the view's, while they grow
  size_t ran = 0;                          // zones run
  bool done = false;
  int below = INT16_MIN - 1;  // the top of the last zone run, as the game counts ranges
  int16_t detail = 0;         // the zone whose results are kept wherever it lies
  bool detail_kept = false;
  // The failures a watch compares with; none while no watch lives.
  std::shared_ptr<const GameFailures> watched;
  std::vector<GameResult> results;
};

}  // namespace game_views

using game_views::Made;
using game_views::Run;
using game_views::SessionFacts;

// The view and what it was made from.
struct GameViews::Held {
  Held(const WorldFiles& files, const Settings& settings) : facts(files, settings) {}

  SessionFacts facts;
  std::optional<Made> made;
  GameView view;
  Run run;
  // How many times the view was made: what was taken from one is good until the next.
  unsigned views_made = 0;
  // The zone of every room, counted from the view made `zones_counted_for`
  // and the room file `rooms_counted`.
  std::vector<int16_t> zone_of;
  unsigned zones_counted_for = 0;
  FileIdentity rooms_counted;
};

GameViews::GameViews(const WorldFiles& files, const SimPlace& place, const ActiveZone& active,
                     const Settings& settings)
    : files(files), place(place), active(active), held(std::make_unique<Held>(files, settings)) {}
GameViews::~GameViews() = default;

namespace {

Made files_now(const WorldFiles& world, const ActiveZone& active) {
  Made m;
  const WorldFile* files[4] = {&world.items, &world.mobiles, &world.rooms, &world.zones};
  for (int k = 0; k < 4; ++k) m.files[k] = files[k]->indexed;
  if (active && active.changes_pending() && world.zones.real_number(active->virt_number) >= 0) {
    m.active = true;
    m.active_zone = active->virt_number;
    m.active_changes = active.change_count();
  }
  return m;
}

// The rooms kept around `vnum`: a walk through a zone passes many rooms
// before it needs the view made again.
constexpr int kKeptAround = 256;
void keep_around(Made& m, int16_t vnum) {
  m.keep_from = static_cast<int16_t>(std::max(INT16_MIN, vnum - kKeptAround));
  m.keep_to = static_cast<int16_t>(std::min(INT16_MAX, vnum + kKeptAround - 1));
}

// A key of what a command says and why it failed.
uint32_t failure_key(const GameCommand& c, const GameResult& r) {
  const int parts[] = {c.letter, c.if_flag, c.arg[0], c.arg[1], c.arg[2], static_cast<int>(r.why)};
  uint32_t h = 2166136261u;
  for (int p : parts)
    for (int b = 0; b < 4; ++b) h = (h ^ static_cast<uint8_t>(p >> 8 * b)) * 16777619u;
  return h;
}

// The findings of the zone's lines that fail and did not `before`: a zone
// whose lines stayed is held line against line; one that gained or lost
// lines, each failing line against one that failed alike before.
void add_new_findings(const GameFailures& before, size_t z, const GameZone& zone,
                      const std::vector<GameResult>& results, std::vector<std::string>& out) {
  const GameFailures::Zone* was =
      z < before.zones.size() && before.zones[z].vnum == zone.vnum ? &before.zones[z] : nullptr;
  const bool same_lines = was && was->commands == zone.commands.size();
  std::vector<uint32_t> unanswered;
  if (was && !same_lines) {
    const size_t end =
        z + 1 < before.zones.size() ? before.zones[z + 1].first_key : before.keys.size();
    unanswered.assign(before.keys.begin() + was->first_key,
                      before.keys.begin() + static_cast<long>(end));
  }
  size_t key_at = was ? was->first_key : 0;  // the key of the next failure before
  for (size_t i = 0; i < zone.commands.size(); ++i) {
    const bool failed_before = same_lines && before.failed[was->first_command + i];
    const uint32_t key_before = failed_before ? before.keys[key_at++] : 0;
    if (!results[i].failed()) continue;
    const uint32_t key = failure_key(zone.commands[i], results[i]);
    if (same_lines) {
      if (failed_before && key_before == key) continue;
    } else {
      auto at = std::find(unanswered.begin(), unanswered.end(), key);
      if (at != unanswered.end()) {
        unanswered.erase(at);
        continue;
      }
    }
    out.push_back(game_finding(zone, zone.commands[i], results[i]));
  }
}

// Runs the reset on up to zone `end` (not included).
void run_to(const Made& m, Run& run, GameView& view, size_t end) {
  GameZone zone;
  while (!run.done && run.ran < end) {
    if (!run.file->next(zone)) {
      run.done = true;
      break;
    }
    const size_t z = run.ran++;
    run.reset->run(zone, run.results);
    const std::vector<GameResult>& results = run.results;
    const auto commands = static_cast<uint32_t>(zone.commands.size());
    if (view.zones.size() <= z) view.zones.push_back({zone.vnum, zone.top});
    GameFailures& f = *run.failures;
    f.zones.push_back({zone.vnum, commands, static_cast<uint32_t>(f.failed.size()),
                       static_cast<uint32_t>(f.keys.size())});
    for (size_t i = 0; i < results.size(); ++i) {
      f.failed.push_back(results[i].failed());
      if (results[i].failed()) f.keys.push_back(failure_key(zone.commands[i], results[i]));
    }
    if (run.watched) add_new_findings(*run.watched, z, zone, results, view.new_findings);
    const bool asked = zone.vnum == run.detail && !run.detail_kept;
    run.detail_kept = run.detail_kept || asked;
    const int16_t top = zone.top;
    // The zone and its results are handed over, not copied: a large zone's
    // commands are many, and the next zone is read into a list of its own.
    if (asked || m.everything || (zone.top >= m.keep_from && run.below < m.keep_to))
      view.details.push_back({z, std::move(zone), std::move(run.results)});
    run.below = top;
  }
  // A run to its end needs its counts no more.
  if (run.done) run.reset.reset();
}

// The numbers of the items the kept rooms hold.
std::vector<bool> kept_item_numbers(const GameState& state) {
  std::vector<bool> kept(1 << 16);
  for (const GameItem& item : state.items) kept[static_cast<uint16_t>(item.nr)] = true;
  return kept;
}

// Every zone's reach in the zone file as a save of the active zone would
// leave it: the file's, with the active zone's record read in its place.
class ZonesReach {
 public:
  ZonesReach(const Made& m, const WorldFile& zones, GameFileReach& kept)
      : file_(game_file_reach(zones, kept)) {
    if (m.active_record.empty()) return;
    for (size_t z = 0; z < file_.size(); ++z)
      if (file_[z].vnum == m.active_zone) {
        if (std::optional<GameZone> made = read_game_zone(m.active_record, 1)) {
          replaced_ = z;
          active_ = reach_of(*made);
        }
        return;
      }
  }
  size_t size() const { return file_.size(); }
  const GameZoneReach& operator[](size_t z) const { return z == replaced_ ? active_ : file_[z]; }

 private:
  const std::vector<GameZoneReach>& file_;
  size_t replaced_ = SIZE_MAX;
  GameZoneReach active_;
};

// Runs the reset as far as the kept rooms need: up to the last zone that
// names one of them, and on to each later zone that puts into an item of a
// number the kept rooms hold (the game puts into the newest such item, which
// may lie elsewhere: only the run tells). Zones after these change no kept
// room.
void run_for_kept_rooms(const Made& m, Run& run, GameView& view, const ZonesReach& reach) {
  size_t end = 0;
  for (size_t z = 0; z < reach.size(); ++z)
    if (reach[z].names_room(m.keep_from, m.keep_to)) end = z + 1;
  for (;;) {
    run_to(m, run, view, end);
    if (run.done) return;
    const std::vector<bool> kept = kept_item_numbers(view.state);
    auto puts_into_kept = [&](const GameZoneReach& r) {
      return std::any_of(r.containers.begin(), r.containers.end(),
                         [&](int16_t c) { return kept[static_cast<uint16_t>(c)]; });
    };
    size_t next = run.ran;
    while (next < reach.size() && !puts_into_kept(reach[next])) ++next;
    if (next == reach.size()) return;
    end = next + 1;
  }
}

// Makes the view anew from the world files for `m`, run as far as the
// kept rooms need.
void make_view(const Made& m, const SessionFacts& facts, GameFileReach& kept, GameView& view,
               Run& run) {
  view.state = {};  // the old state's memory goes before the new one's comes
  view.state = GameState(m.keep_from, m.keep_to);
  view.zones.clear();
  view.details.clear();
  view.new_findings.clear();
  const int16_t detail = run.detail;
  std::shared_ptr<const GameFailures> watched = std::move(run.watched);
  run = Run{};
  run.detail = detail;
  run.watched = std::move(watched);
  const WorldFile& zones = facts.files().zones;
  run.file = std::make_unique<GameZoneFile>(zones, m.active_zone, m.active_record);
  run.reset = std::make_unique<BootReset>(facts, view.state);
  run.failures = std::make_shared<GameFailures>();
  view.failures = run.failures;
  if (m.everything) return run_to(m, run, view, SIZE_MAX);
  const ZonesReach reach(m, zones, kept);
  for (size_t z = 0; z < reach.size(); ++z) view.zones.push_back({reach[z].vnum, reach[z].top});
  run_for_kept_rooms(m, run, view, reach);
}

// What a caller asks of the view beyond the files it is made from.
struct Asked {
  std::optional<int16_t> room;  // a room it keeps, with the rooms around it
  bool everything = false;
  std::optional<int16_t> zone;  // a zone whose results it keeps
  bool whole = false;           // every zone run
};

// The first zone numbered `zone`, or -1.
long zone_position(const GameView& view, int16_t zone) {
  for (size_t z = 0; z < view.zones.size(); ++z)
    if (view.zones[z].vnum == zone) return static_cast<long>(z);
  return -1;
}

// The commands and results of the first zone numbered `zone`, where the
// view keeps them.
const GameView::Detail* find_detail(const GameView& view, int16_t zone) {
  const long z = zone_position(view, zone);
  for (const GameView::Detail& d : view.details)
    if (static_cast<long>(d.at) == z) return &d;
  return nullptr;
}

// The view for what is asked, made again when the last one's making does
// not answer it, and run on as far as it asks.
const GameView& view_for(GameViews& views, const Asked& asked) {
  GameViews::Held& h = *views.held;
  const SessionFacts& facts = h.facts;
  std::optional<Made>& made = h.made;
  GameView& view = h.view;
  Run& run = h.run;
  Made now = files_now(views.files, views.active);
  if (made) {
    now.keep_from = made->keep_from;
    now.keep_to = made->keep_to;
    now.everything = made->everything;
  } else {
    run.detail = views.active ? views.active->virt_number : 0;
    keep_around(now, views.place.room);
  }
  if (asked.room && (*asked.room < now.keep_from || *asked.room > now.keep_to))
    keep_around(now, *asked.room);
  if (asked.everything && !now.everything) {
    now.everything = true;
    now.keep_from = INT16_MIN;
    now.keep_to = INT16_MAX;
  }
  // A zone already run without its results kept is run again.
  if (asked.zone && made && *made == now && !find_detail(view, *asked.zone)) {
    const long z = zone_position(view, *asked.zone);
    if (z >= 0 && static_cast<size_t>(z) < run.ran) made.reset();
  }
  // Where a zone must be run to anyway and the simulator stands outside the
  // kept rooms, the run keeps the rooms around it, which are shown next: a
  // zone entered far away is run to once, not once for its lines and again
  // for its rooms.
  if (asked.zone && !asked.room && !now.everything) {
    const long z = zone_position(view, *asked.zone);
    const int16_t here = views.place.room;
    const bool to_run = !made || z < 0 || static_cast<size_t>(z) >= run.ran;
    if (to_run && (here < now.keep_from || here > now.keep_to)) keep_around(now, here);
  }
  if (asked.zone && run.detail != *asked.zone) {
    run.detail = *asked.zone;
    run.detail_kept = false;
  }
  if (!made || !(*made == now)) {
    // The room the simulator stands in is the one shown next, so the rooms
    // kept are those around it whenever the view is made again.
    const int16_t here = views.place.room;
    if (!asked.room && !now.everything && (here < now.keep_from || here > now.keep_to))
      keep_around(now, here);
    if (now.active) now.active_record = views.active.kind.text(*views.active);
    make_view(now, facts, views.file_reach, view, run);
    made = std::move(now);
    ++h.views_made;
  }
  if (asked.zone) {
    const long z = zone_position(view, *asked.zone);
    if (z >= 0) run_to(*made, run, view, static_cast<size_t>(z) + 1);
  }
  if (asked.whole) run_to(*made, run, view, SIZE_MAX);
  return view;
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

// The view with zone `zone`'s commands and results.
const GameView& view_of_zone(GameViews& views, int16_t zone) {
  Asked asked;
  asked.zone = zone;
  return view_for(views, asked);
}

// The view with every zone run, for what the whole world's lines do.
const GameView& whole_view(GameViews& views) {
  Asked asked;
  asked.whole = true;
  return view_for(views, asked);
}

}  // namespace

const GameView& game_view(GameViews& views) {
  return view_for(views, {});
}

const GameRoom& game_room(GameViews& views, int16_t vnum) {
  Asked asked;
  asked.room = vnum;
  return view_for(views, asked).state.room(vnum);
}

void game_keep_everything(GameViews& views) {
  Asked asked;
  asked.everything = true;
  view_for(views, asked);
}

GameLaterResets game_later_resets(GameViews& views, int16_t zone, int resets) {
  Made m = files_now(views.files, views.active);
  if (m.active) m.active_record = views.active.kind.text(*views.active);
  GameLaterResets later;
  // The whole world is reset apart from the view: the counts that later
  // resets go on from are world-wide.
  GameState state(INT16_MIN, INT16_MAX);
  BootReset reset(views.held->facts, state);
  GameZoneFile file(views.files.zones, m.active_zone, m.active_record);
  GameZone read;
  std::vector<GameResult> results;
  bool found = false;
  while (file.next(read)) {
    reset.run(read, results);
    if (!found && read.vnum == zone) {
      later.zone = read;
      found = true;
    }
  }
  later.boot = state;
  // A zone the file does not hold yet has no lines to run.
  later.results.resize(static_cast<size_t>(resets));
  for (std::vector<GameResult>& r : later.results) reset.run_later(later.zone, r);
  later.after = std::move(state);
  return later;
}

std::vector<int16_t> game_zones_of_rooms(GameViews& views) {
  // Rooms are counted into zones in file order, as the game reads them: a
  // room goes to the first zone, from the previous room's, whose top holds it.
  const std::vector<GameZoneHead>& zones = game_view(views).zones;
  const WorldFile& rooms = views.files.rooms;
  std::vector<int16_t> of(static_cast<size_t>(rooms.top + 1), -1);
  size_t z = 0;
  for (int nr = 0; nr <= rooms.top; ++nr) {
    const int16_t v = rooms.virtual_at(nr);
    while (z < zones.size() && v > zones[z].top) ++z;
    if (z == zones.size()) break;
    of[static_cast<size_t>(nr)] = zones[z].vnum;
  }
  return of;
}

int16_t game_zone_of_room(GameViews& views, int16_t vnum) {
  // Asked at every step of a walk: the rooms' zones are counted again only
  // when the view or the room file changed.
  GameViews::Held& h = *views.held;
  game_view(views);
  if (h.zone_of.empty() || h.zones_counted_for != h.views_made ||
      h.rooms_counted != views.files.rooms.indexed) {
    h.zone_of = game_zones_of_rooms(views);
    h.zones_counted_for = h.views_made;
    h.rooms_counted = views.files.rooms.indexed;
  }
  // The record the session reads for the number, found as it finds it.
  const int nr = views.files.rooms.real_number(vnum);
  return nr < 0 ? -1 : h.zone_of[static_cast<size_t>(nr)];
}

int game_find_mobile(GameViews& views, const GameRoom& room, int n, int16_t nr) {
  return find_nth(room.mobiles, game_view(views).state.mobiles, n, numbered(nr));
}
int game_find_mobile(GameViews& views, const GameRoom& room, int n, const char* pattern) {
  return find_nth(
      room.mobiles, game_view(views).state.mobiles, n,
      named(pattern, [&views](int16_t nr) { return me_ReadName(views.files.mobiles, nr); }));
}
int game_find_item(GameViews& views, const GameRoom& room, int n, int16_t nr) {
  return find_nth(room.items, game_view(views).state.items, n, numbered(nr));
}
int game_find_item(GameViews& views, const GameRoom& room, int n, const char* pattern) {
  return find_nth(room.items, game_view(views).state.items, n, named(pattern, [&views](int16_t nr) {
                    return ie_ReadName(views.files.items, nr);
                  }));
}

const GameResult* game_result_at(GameViews& views, int16_t zone, int offset, char letter) {
  const GameView::Detail* d = find_detail(view_of_zone(views, zone), zone);
  if (!d || d->zone.commands.empty()) return nullptr;
  const std::vector<GameCommand>& commands = d->zone.commands;
  const int line = commands.front().line + offset;
  for (size_t i = 0; i < commands.size(); ++i)
    if (commands[i].line == line && !commands[i].from_rest && commands[i].letter == letter)
      return &d->results[i];
  return nullptr;
}

std::vector<std::string> game_zone_findings(GameViews& views, int16_t zone, size_t most,
                                            size_t& all) {
  std::vector<std::string> out;
  all = 0;
  const GameView::Detail* d = find_detail(view_of_zone(views, zone), zone);
  if (!d) return out;
  for (size_t i = 0; i < d->zone.commands.size(); ++i) {
    if (!d->results[i].failed()) continue;
    if (all++ < most) out.push_back(game_finding(d->zone, d->zone.commands[i], d->results[i]));
  }
  return out;
}

void game_view_zone_saved(GameViews& views, int16_t zone, unsigned changes) {
  GameViews::Held& h = *views.held;
  if (!h.made || !h.made->active || h.made->active_zone != zone ||
      h.made->active_changes != changes)
    return;
  h.made->files[3] = views.files.zones.indexed;
  h.made->active = false;
  h.made->active_record.clear();
  h.made->active_zone = 0;
  h.made->active_changes = 0;
  if (h.run.file) h.run.file->file_replaced();
}

GameChangeWatch::GameChangeWatch(GameViews& views)
    : views_(views), before_(whole_view(views).failures) {
  views_.held->run.watched = before_;
}

GameChangeWatch::~GameChangeWatch() {
  views_.held->run.watched.reset();
}

std::vector<std::string> GameChangeWatch::new_findings() const {
  const GameView& view = whole_view(views_);
  if (view.failures == before_) return {};
  return view.new_findings;
}
