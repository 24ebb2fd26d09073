// The game's view of the world the session holds.
#include "gameview.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "file_ptr.h"
#include "iedit.h"
#include "kinds.h"
#include "medit.h"
#include "redit.h"
#include "strext.h"
#include "zedit.h"

namespace {

// What the reset asks of the item, mobile and room files, read once a
// number while the files stay as they are.
class SessionFacts final : public GameFacts {
 public:
  bool mobile_exists(int16_t v) const override { return me_world.real_number(v) >= 0; }
  int16_t mobile_alignment(int16_t v) const override {
    auto [at, fresh] = alignment_.try_emplace(v, 0);
    if (fresh)
      if (MobPtr m = read_mobile(v, RecordNumber::kVirtual)) at->second = m->alignment;
    return at->second;
  }
  bool item_exists(int16_t v) const override { return ie_world.real_number(v) >= 0; }
  uint32_t item_extra_flags(int16_t v) const override {
    auto [at, fresh] = extras_.try_emplace(v, 0);
    if (fresh)
      if (auto o = read_object(v, RecordNumber::kVirtual)) at->second = o->obj_flags.extra_flags;
    return at->second;
  }
  bool room_exists(int16_t v) const override { return re_world.real_number(v) >= 0; }
  bool room_has_exit(int16_t v, int dir) const override {
    auto [at, fresh] = exits_.try_emplace(v, 0);
    if (fresh)
      if (auto r = read_room(v, RecordNumber::kVirtual))
        for (int d = 0; d < kDirections; ++d)
          if (r->exits[d].isset == 1) at->second |= 1u << d;
    return at->second >> dir & 1u;
  }

 private:
  mutable std::unordered_map<int16_t, int16_t> alignment_;
  mutable std::unordered_map<int16_t, uint32_t> extras_;
  mutable std::unordered_map<int16_t, unsigned> exits_;
};

// The zone file's text as it stands on disk.
std::string zone_file_text() {
  std::string text;
  FilePtr f(std::fopen(ze_world.path.c_str(), "rb"));
  if (!f) return text;
  char buf[1 << 16];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, got);
  return text;
}

// What the view was made from: the world files, and the active zone's record
// as a save would write it (empty while the file holds it as it is).
struct Made {
  FileIdentity files[4];
  std::string active_record;
  int16_t active_zone = 0;
  bool operator==(const Made&) const = default;
};

Made made_now() {
  Made m;
  const WorldFile* files[4] = {&ie_world, &me_world, &re_world, &ze_world};
  for (int k = 0; k < 4; ++k) m.files[k] = files[k]->indexed;
  if (ze_activezone) {
    m.active_zone = ze_activezone->virt_number;
    if (ze_activechanged) m.active_record = ze_kind.text(*ze_activezone);
  }
  return m;
}

// The zone file's text with the active zone's record as a save would write it.
std::string zone_text(const Made& m) {
  std::string text = zone_file_text();
  const int nr = ze_activezone ? ze_GetRealNumber(m.active_zone) : -1;
  if (nr >= 0 && !m.active_record.empty()) {
    const size_t begin = static_cast<size_t>(ze_world.index[static_cast<size_t>(nr)].pos);
    const size_t end = static_cast<size_t>(ze_world.index[static_cast<size_t>(nr) + 1].pos);
    if (begin <= end && end <= text.size()) text.replace(begin, end - begin, m.active_record);
  }
  return text;
}

// The position of the n-th of `ids` whose entry in `all` `fits`, or -1.
template <class Entry, class Fits>
int find_nth(const std::vector<int>& ids, const std::vector<Entry>& all, int n, Fits fits) {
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

}  // namespace

const GameView& game_view() {
  static std::optional<Made> made;
  static GameView view;
  Made now = made_now();
  if (made && *made == now) return view;
  view.zones = read_game_zones(zone_text(now));
  view.state = run_boot_reset(view.zones, SessionFacts());
  view.active = -1;
  if (ze_activezone)
    for (size_t i = 0; i < view.zones.size(); ++i)
      if (view.zones[i].vnum == now.active_zone) {
        view.active = static_cast<int>(i);
        break;
      }
  made = std::move(now);
  return view;
}

int16_t game_zone_of_room(int16_t vnum) {
  // Rooms are counted into zones in file order, as the game reads them: a
  // room goes to the first zone, from the previous room's, whose top holds it.
  const std::vector<GameZone>& zones = game_view().zones;
  size_t z = 0;
  for (int nr = 0; nr <= re_world.top; ++nr) {
    const int16_t v = re_world.virtual_at(nr);
    while (z < zones.size() && v > zones[z].top) ++z;
    if (z == zones.size()) return -1;
    if (v == vnum) return zones[z].vnum;
  }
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

std::vector<std::string> game_zone_findings(const GameView& view, int zone) {
  std::vector<std::string> out;
  const GameZone& z = view.zones[static_cast<size_t>(zone)];
  const std::vector<GameResult>& results = view.state.results[static_cast<size_t>(zone)];
  for (size_t i = 0; i < z.commands.size(); ++i)
    if (!results[i].cause.empty()) out.push_back(game_finding(z, z.commands[i], results[i]));
  return out;
}
