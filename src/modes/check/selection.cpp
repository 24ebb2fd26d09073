// The findings of a few zones: a builder looks at one thing at a time.
#include "selection.h"

#include <algorithm>
#include <string_view>

namespace {

// What is wrong with a file as a whole stops the game and the session from
// reading any zone of it: shown whichever zones are asked for.
bool about_whole_file(std::string_view code) {
  return code == "no-end-marker" || code == "no-dollar-line" || code == "too-many-records" ||
         code == "text-no-line-end";
}

}  // namespace

ZoneSelection::ZoneSelection(const CheckContext& c, const std::vector<int16_t>& zones) {
  std::vector<bool> asked(1 << 16, false);
  for (int16_t z : zones) asked[static_cast<uint16_t>(z)] = true;
  for (int16_t z : zones)
    if (!c.has(kZones, z)) {
      missing_ = z;
      break;
    }
  // As the game gives a room its zone: the first zone, in file order, whose
  // top is at or above the room's number, or above any zone's before it.
  std::vector<int16_t> highest;
  for (const ZoneFacts& z : c.zones)
    highest.push_back(highest.empty() ? z.top : std::max(highest.back(), z.top));
  auto chosen = [&](Kind kind, int16_t virt) {
    if (kind == kZones) return static_cast<bool>(asked[static_cast<uint16_t>(virt)]);
    if (kind != kRooms) return false;
    const auto holding = std::lower_bound(highest.begin(), highest.end(), virt);
    return holding != highest.end() &&
           asked[static_cast<uint16_t>(
               c.zones[static_cast<size_t>(holding - highest.begin())].virt)];
  };
  for (int k = 0; k < kKinds; ++k) {
    const Kind kind = static_cast<Kind>(k);
    FileRecords& file = files_[k];
    file.path = c.path(kind);
    for (const RecordSpan& r : c.layout[k].records) {
      file.first_line.push_back(c.line(kind, r.begin));
      file.chosen.push_back(chosen(kind, r.virt));
    }
    file.end_line = c.line(kind, c.layout[k].end);
  }
}

bool ZoneSelection::shows(const Finding& f) const {
  if (about_whole_file(f.code)) return true;
  for (const FileRecords& file : files_) {
    if (file.path != f.file) continue;
    if (f.line >= file.end_line) return true;
    const auto after = std::upper_bound(file.first_line.begin(), file.first_line.end(), f.line);
    if (after == file.first_line.begin()) return true;
    return file.chosen[static_cast<size_t>(after - file.first_line.begin()) - 1];
  }
  return true;  // iconfig.def, a definition file, the help file
}
