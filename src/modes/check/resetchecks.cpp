// The game's boot-time reset of every zone: the lines it crashes or stops on,
// and those that load nothing; then what the later resets do wrong.
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "gamereset.h"
#include "laterresets.h"
#include "pieces.h"

namespace {

// The code of a finding for why a line did nothing, and whether it is an
// error; none for what other checks report already.
struct Judgement {
  const char* code;
  bool error;
};
Judgement judge(GameWhy why) {
  switch (why) {
    case GameWhy::kNoMobile:
      return {"lonely-command", true};
    case GameWhy::kNoContainer:
    case GameWhy::kIntoItself:
      return {"put-not-loaded", true};
    case GameWhy::kNoExit:
      return {"door-no-exit", true};
    case GameWhy::kWorn:
      return {"worn-position", true};
    case GameWhy::kSkipped:
    case GameWhy::kMaxReached:
    case GameWhy::kAlreadyThere:
      return {"loads-nothing", false};
    case GameWhy::kDropped:
      return {"alignment-drop", false};
    default:
      return {nullptr, false};  // missing records, bad numbers and letters
  }
}

// What became of each line at boot.
void report_boot_reset(const std::string& path, const std::vector<GameZone>& zones,
                       const GameState& s, Findings& out) {
  for (size_t z = 0; z < zones.size(); ++z)
    for (size_t i = 0; i < zones[z].commands.size(); ++i) {
      const GameResult& r = s.results[z][i];
      const Judgement j = judge(r.why);
      const GameCommand& cmd = zones[z].commands[i];
      // What the game reads from the rest of a long line is that line's finding.
      if (!j.code || cmd.from_rest) continue;
      std::string what = "zone " + std::to_string(zones[z].vnum) + ": " + cmd.letter +
                         " line: " + game_cause(cmd, r);
      if (j.error)
        out.error(path, cmd.line, j.code, std::move(what));
      else
        out.warning(path, cmd.line, j.code, std::move(what));
    }
}

}  // namespace

void check_resets(const CheckContext& c, Findings& out) {
  const WorldText& t = c.world.files[kZones];
  const std::vector<GameZone> zones = read_game_zones(t.text);
  const CheckFacts facts(c);
  // The boot-time reset, as run_boot_reset runs it, on a reset kept for the later ones.
  GameState s(INT16_MIN, INT16_MAX);
  BootReset reset(facts, s);
  s.results.reserve(zones.size());
  for (const GameZone& z : zones) reset.run(z, s.results.emplace_back());
  // The later resets change the state, not the boot-time results: the words
  // for those are made meanwhile.
  Findings later;
  run_tasks({[&] { report_boot_reset(t.path, zones, s, out); },
             [&] { check_later_resets(t.path, zones, reset, s, later); }});
  out.add(std::move(later));
}
