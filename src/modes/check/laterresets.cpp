// One later round of the zones that reset after boot shows the piles: a P
// that adds to an old container adds as much on each reset until its
// max-exist is reached. A G or E of if-flag 0 that still finds a mobile then
// may not once its M lines reach their max: its zone alone is run on.
#include "laterresets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "resetcommands.h"

namespace {

constexpr int kResets = 10;  // how many later resets the findings look at

std::string num(long n) {
  return std::to_string(n);
}

// The line of the last M before command `i`: the one that loads nothing then.
int m_line_before(const GameZone& z, size_t i) {
  while (i-- > 0)
    if (z.commands[i].letter == 'M') return z.commands[i].line;
  return 0;
}

// "first", "2nd", ... "10th": the resets a finding looks at.
std::string ordinal(int n) {
  return n == 1 ? "first" : num(n) + (n == 2 ? "nd" : n == 3 ? "rd" : "th");
}

// A zone's G and E lines not yet told of.
struct Gives {
  size_t zone;
  std::vector<bool> told;  // by command
};

// Reports the G and E lines to which the `round`th later reset of the zone
// gives when no M line of it has loaded a mobile; true while a G or E of
// if-flag 0 still found one, as it may not once the M lines reach their max.
bool report_lost_mobiles(const std::string& path, const GameZone& z,
                         const std::vector<GameResult>& boot, const std::vector<GameResult>& later,
                         int round, Gives& g, Findings& out) {
  bool waiting = false;
  for (size_t i = 0; i < z.commands.size(); ++i) {
    const GameCommand& c = z.commands[i];
    // A line without a mobile at boot is reported as such already.
    if ((c.letter != 'G' && c.letter != 'E') || c.from_rest || g.told[i] ||
        boot[i].why == GameWhy::kNoMobile)
      continue;
    if (later[i].why != GameWhy::kNoMobile) {
      waiting |= c.if_flag == 0;
      continue;
    }
    g.told[i] = true;
    out.error(path, c.line, "later-lonely-command",
              "zone " + num(z.vnum) + ": " + c.letter + " line: the game may crash on the " +
                  ordinal(round) +
                  " later reset: no M line of it has loaded a mobile by then, as line " +
                  num(m_line_before(z, i)) + " loads none; give this line an if-flag of 1");
  }
  return waiting;
}

// The command standing on `line` of the zone file, with its item `nr`.
const GameCommand* command_at(const std::vector<GameZone>& zones, int line, int16_t nr) {
  auto z = std::upper_bound(zones.begin(), zones.end(), line,
                            [](int l, const GameZone& zone) { return l < zone.line; });
  if (z == zones.begin()) return nullptr;
  const std::vector<GameCommand>& cs = std::prev(z)->commands;
  for (auto c = std::lower_bound(cs.begin(), cs.end(), line,
                                 [](const GameCommand&c, int l) { return c.line < l; });
       c != cs.end() && c->line == line; ++c)
    if (c->letter == 'P' && c->arg[kResetAt<'P', ResetRole::kItem> - 1] == nr) return &*c;
  return nullptr;
}

// The P lines of if-flag 0 whose later run put another copy into the
// container their boot-time run filled: that container's own line loaded
// none again. Later copies stand after the boot-time ones.
void report_piles(const std::string& path, const std::vector<GameZone>& zones,
                  const BootReset& reset, const GameState& s, size_t boot_items, Findings& out) {
  for (size_t id = 0; id < boot_items; ++id) {
    const GameItem& box = s.items[id];
    if (box.contents.empty() ||
        static_cast<size_t>(box.contents[box.contents.size() - 1]) < boot_items)
      continue;
    std::set<int> told;  // P lines
    for (int k : box.contents) {
      const GameItem& added = s.items[static_cast<size_t>(k)];
      if (static_cast<size_t>(k) < boot_items || !told.insert(added.from.line).second) continue;
      const GameCommand* p = command_at(zones, added.from.line, added.nr);
      if (!p || p->if_flag != 0 || p->from_rest) continue;
      int at_boot = 0, now = 0, by_line_at_boot = 0;
      for (int j : box.contents) {
        const GameItem& i = s.items[static_cast<size_t>(j)];
        if (i.nr != added.nr) continue;
        ++now;
        if (static_cast<size_t>(j) >= boot_items) continue;
        ++at_boot;
        by_line_at_boot += i.from.line == added.from.line;
      }
      if (by_line_at_boot == 0) continue;  // its boot-time run filled another
      const int max = p->arg[kResetAt<'P', ResetRole::kMaxExist> - 1];
      const int room_left = std::max(0, max - reset.items_of(added.nr));
      const int after = now + std::min((kResets - 1) * (now - at_boot), room_left);
      out.warning(path, p->line, "later-put-piles",
                  "zone " + num(added.from.zone) + ": P line: each later reset puts another item " +
                      num(added.nr) + " into the same item " + num(box.nr) + " (of line " +
                      num(box.from.line) + ", which loads none then): after " + num(kResets) +
                      " resets it holds " + num(after) +
                      "; give this line an if-flag of 1 to follow its container's");
    }
  }
}

}  // namespace

void check_later_resets(const std::string& path, const std::vector<GameZone>& zones,
                        BootReset& reset, GameState& s, Findings& out) {
  const size_t boot_items = s.items.size();
  std::vector<GameResult> later;
  std::vector<Gives> waiting;
  for (size_t z = 0; z < zones.size(); ++z) {
    if (zones[z].mode == 0) continue;
    reset.run_later(zones[z], later);
    Gives g{z, std::vector<bool>(zones[z].commands.size())};
    if (report_lost_mobiles(path, zones[z], s.results[z], later, 1, g, out))
      waiting.push_back(std::move(g));
  }
  report_piles(path, zones, reset, s, boot_items, out);
  // The few zones with such lines are reset on alone, after the piles are
  // counted: an M line of a max-exist above 1 reaches it only then.
  for (int round = 2; round <= kResets && !waiting.empty(); ++round) {
    std::vector<Gives> still;
    for (Gives& g : waiting) {
      reset.run_later(zones[g.zone], later);
      if (report_lost_mobiles(path, zones[g.zone], s.results[g.zone], later, round, g, out))
        still.push_back(std::move(g));
    }
    waiting.swap(still);
  }
}
