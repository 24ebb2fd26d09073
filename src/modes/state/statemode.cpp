// orvocli state: the world's rooms as the game holds them after its resets,
// printed whole or compared with another world's.
#include "statemode.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "checks.h"
#include "gamereset.h"
#include "linediff.h"
#include "numbers.h"
#include "roomstate.h"
#include "worldload.h"

namespace {

const char kStateUsage[] =
    "usage: orvocli [-C DIR] state [--resets N] [--against DIR] [ROOM...]\n"
    "\n"
    "Prints every room of the world in the current directory as the game holds it\n"
    "after its boot-time reset, in a sorted form that compares with diff.\n"
    "\n"
    "  --resets N     after N more resets of every zone whose reset mode is not 0,\n"
    "                 one round over the zones after another (N at most 100), with\n"
    "                 nothing moved between them\n"
    "  --against DIR  print only the rooms whose state differs between the world in\n"
    "                 DIR and this one, as a unified diff; exit 1 when any differ\n"
    "  ROOM...        only these rooms; without them, every room\n"
    "  -h, --help     print this help and exit\n";

constexpr int kError = 2;

struct StateRequest {
  int resets = 0;
  bool resets_asked = false;
  std::string against;  // "" when not asked
  bool help = false;
  std::set<int16_t> rooms;  // none: every room
};

bool usage_error(const char* what, const std::string& word) {
  std::fprintf(stderr, "orvocli state: %s '%s'\n%s", what, word.c_str(), kStateUsage);
  return false;
}

bool parse(const std::vector<std::string>& args, StateRequest& req) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      req.help = true;
      return true;
    }
    const bool valued = a == "--resets" || a == "--against";
    if (valued && i + 1 == args.size()) return usage_error("missing value after", a);
    if (a == "--resets") {
      const std::string& n = args[++i];
      if (!is_number(n) || word_value(n) > kMostLaterResets)
        return usage_error("--resets takes 0 to 100, not", n);
      req.resets = word_value(n);
      req.resets_asked = true;
    } else if (a == "--against") {
      req.against = args[++i];
      if (req.against.empty()) return usage_error("missing directory after", a);
    } else if (!a.empty() && is_number(a)) {
      req.rooms.insert(word_value(a));
    } else {
      return usage_error("unknown argument", a);
    }
  }
  return true;
}

using Blocks = std::map<int16_t, std::string>;

// The rooms of the world in the current directory after `rounds` later
// resets; false, with a message on standard error, when it cannot be read.
bool read_blocks(const SessionReaders& readers, int rounds, Blocks& blocks) {
  ReadOnlyWorld world;
  bool ok;
  {
    // The readers' own messages are the session's; what check finds is
    // check's to tell.
    StdoutToStderr quiet;
    ok = load_world(world, "state", readers);
    if (ok) {
      CheckContext c(world);
      Findings ignored;
      run_checks(c, ignored);
      const std::vector<GameZone> zones = read_game_zones(world.files[kZones].text);
      blocks = room_blocks(c, run_later_resets(zones, CheckFacts(c), rounds));
    }
  }
  close_world(world);
  return ok;
}

// The same for the world in `dir`, coming back to the current directory.
bool read_blocks_in(const std::string& dir, const SessionReaders& readers, int rounds,
                    Blocks& blocks) {
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0 || chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "orvocli state: cannot enter '%s': %s\n", dir.c_str(),
                 std::strerror(errno));
    if (here >= 0) close(here);
    return false;
  }
  bool ok = read_blocks(readers, rounds, blocks);
  if (fchdir(here) != 0) {
    std::fprintf(stderr, "orvocli state: cannot come back from '%s': %s\n", dir.c_str(),
                 std::strerror(errno));
    ok = false;
  }
  close(here);
  return ok;
}

// Whether every room asked for is in one of the worlds; says so of the first that is not.
bool all_rooms_exist(const StateRequest& req, const Blocks& a, const Blocks& b) {
  for (int16_t r : req.rooms)
    if (!a.contains(r) && !b.contains(r)) {
      std::fprintf(stderr, "orvocli state: there is no room %d\n", r);
      return false;
    }
  return true;
}

bool shown(const StateRequest& req, int16_t room) {
  return req.rooms.empty() || req.rooms.contains(room);
}

// The rooms whose blocks differ, as one unified diff from `before` (the
// world in `req.against`) to `now`; how many differ.
size_t print_differences(const StateRequest& req, const Blocks& before, const Blocks& now) {
  std::set<int16_t> rooms;
  for (const Blocks* side : {&before, &now})
    for (const auto& [room, block] : *side)
      if (shown(req, room)) rooms.insert(room);
  std::string old_text, new_text;
  size_t differ = 0;
  for (int16_t room : rooms) {
    const auto a = before.find(room), b = now.find(room);
    const std::string_view old_block = a == before.end() ? std::string_view() : a->second;
    const std::string_view new_block = b == now.end() ? std::string_view() : b->second;
    if (old_block == new_block) continue;
    ++differ;
    old_text += old_block;
    new_text += new_block;
  }
  if (differ)
    std::printf("--- %s\n+++ .\n%s", req.against.c_str(),
                unified_hunks(split_lines(old_text), split_lines(new_text)).c_str());
  return differ;
}

}  // namespace

int state_command(const std::vector<std::string>& args, const SessionReaders& readers) {
  StateRequest req;
  if (!parse(args, req)) return kError;
  if (req.help) {
    std::fputs(kStateUsage, stdout);
    return 0;
  }
  Blocks now, before;
  if (!read_blocks(readers, req.resets, now)) return kError;
  if (!req.against.empty() && !read_blocks_in(req.against, readers, req.resets, before))
    return kError;
  if (!all_rooms_exist(req, now, before)) return kError;
  if (req.resets_asked)
    std::fprintf(stderr,
                 "orvocli state: after %d later reset%s with nothing moved between them: no "
                 "mobile wandered, nothing was picked up, taken or killed\n",
                 req.resets, req.resets == 1 ? "" : "s");
  if (!req.against.empty()) return print_differences(req, before, now) ? 1 : 0;
  for (const auto& [room, block] : now)
    if (shown(req, room)) std::fputs(block.c_str(), stdout);
  return 0;
}
