// zreset: what the next later resets of the active zone would do, with
// nobody in it, from the game's boot-time state of the whole world.
#include <cstdio>
#include <string>
#include <vector>

#include "gamelater.h"
#include "gameview.h"
#include "numbers.h"
#include "orvocli.h"
#include "orvosim.h"
#include "strext.h"
#include "zedit.h"

namespace {

void print_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

}  // namespace

void dc_zreset(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const std::vector<std::string> w = split_words(args);
  if (w.size() > 1 || (w.size() == 1 && !is_number(w[0]))) {
    cmd.print_usage();
    return;
  }
  // A 0 passes is_number, so the range is checked here: at least one reset is run, and no more
  // than kMostLaterResets.
  const int resets = w.empty() ? 1 : word_value(w[0]);
  if (resets < 1 || resets > kMostLaterResets) {
    std::printf("*** ZRESET shows 1 to %d resets.\n", kMostLaterResets);
    return;
  }
  const ActiveZone& active = session.world.zone;
  if (!active) {
    std::printf("*** No active zone.\n");
    return;
  }
  const int16_t zone = active->virt_number;
  // Mode 0 leaves no later reset to work out, so the command ends before game_later_resets is
  // called.
  if (active->reset_mode == 0) {
    std::printf("Zone %d has reset mode 0: the game resets it only at boot.\n", zone);
    return;
  }
  const GameLaterResets later = game_later_resets(session.world.views, zone, resets);
  // Each entry of `results` holds one reset's outcome, in order; entry 0 is shown as reset 1.
  for (size_t r = 0; r < later.results.size(); ++r) {
    std::printf("Reset %zu of zone %d:\n", r + 1, zone);
    print_lines(game_later_lines(later.zone, later.results[r]));
  }
  std::printf("After %d reset%s, against the boot-time state:\n", resets, resets == 1 ? "" : "s");
  // Only the two end states are compared, boot against the state after the last reset. For `zreset
  // 3` this is one list for all three resets together, while the loop above tells them one by one.
  const std::vector<std::string> changes = game_room_changes(later.boot, later.after);
  if (changes.empty()) std::printf("No room differs.\n");
  print_lines(changes);
  std::printf(
      "Nothing is moved between resets here: in the game mobiles wander, scavengers pick up "
      "items and players take and kill.\n");
}
