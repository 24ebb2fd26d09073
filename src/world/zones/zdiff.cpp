// What saving the active zone now would change in the zone file.
#include <string>
#include <string_view>

#include "activezone.h"
#include "filetext.h"
#include "kinds.h"
#include "linediff.h"
#include "zedit.h"

namespace {

// The zone file as it stands, and as a save of the active zone would leave it.
struct ZoneFileNow {
  std::string before, after;
};

bool zone_file_now(const ActiveZone& active, ZoneFileNow& f) {
  if (!active) return false;
  const WorldFile& zones = active.kind.world;
  const int nr = zones.real_number(active->virt_number);
  if (nr < 0) return false;
  f.before = file_text(zones.path).value_or("");
  const size_t begin = static_cast<size_t>(zones.index[static_cast<size_t>(nr)].pos);
  const size_t end = static_cast<size_t>(zones.index[static_cast<size_t>(nr) + 1].pos);
  if (end > f.before.size() || begin > end) return false;
  f.after = f.before.substr(0, begin) + active.kind.text(*active) + f.before.substr(end);
  return true;
}

}  // namespace

std::string ze_active_diff(const ActiveZone& active) {
  ZoneFileNow f;
  if (!zone_file_now(active, f)) return "";
  const std::string hunks = unified_hunks(split_lines(f.before), split_lines(f.after));
  if (hunks.empty()) return "";
  const std::string& path = active.kind.world.path;
  return "--- a/" + path + "\n+++ b/" + path + "\n" + hunks;
}
