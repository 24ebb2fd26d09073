// Counting what names a record, with the check's scan of the room and zone files.
#include "check/references.h"

#include <cstdio>
#include <string>
#include <vector>

#include "check/shape.h"
#include "redit.h"
#include "zedit.h"

namespace {

// Every whole record of a world file on disk, taken apart by `scan`.
template <class Shape, class Scan, class Use>
void each_record(Kind kind, Scan scan, Use use) {
  WorldText t;
  if (!t.read(world_file(kind).path)) return;
  Findings ignored;
  const FileLayout layout = scan_layout(t, kind, ignored);
  Shape s;
  for (const RecordSpan& r : layout.records) {
    scan(t, r, ignored, s);
    use(r, s);
  }
}

bool names(Kind kind, int16_t virt, const ResetLine& l) {
  if (l.count < 4 && !(l.letter == 'G' && l.count == 3)) return false;
  switch (l.letter) {
    case 'M':
      return (kind == kMobiles && l.value[1] == virt) || (kind == kRooms && l.value[3] == virt);
    case 'O':
      return (kind == kItems && l.value[1] == virt) || (kind == kRooms && l.value[3] == virt);
    case 'G':
    case 'E':
      return kind == kItems && l.value[1] == virt;
    case 'P':
      return kind == kItems && (l.value[1] == virt || l.value[3] == virt);
    case 'D':
      return kind == kRooms && l.value[1] == virt;
    default:
      return false;
  }
}

std::string counted(int n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

References references_to(Kind kind, int16_t virt) {
  References refs;
  if (kind != kMobiles) {
    each_record<RecordShape>(kRooms, room_shape, [&](const RecordSpan& r, const RecordShape& s) {
      if (!s.whole) return;
      for (int at : s.exit_number) {
        if (at < 0) continue;
        const int16_t key = static_cast<int16_t>(s.numbers[static_cast<size_t>(at) + 1]);
        const int16_t to = static_cast<int16_t>(s.numbers[static_cast<size_t>(at) + 2]);
        if (kind == kItems && key == virt) ++refs.keys;
        if (kind == kRooms && to == virt && r.virt != virt) ++refs.exits;
      }
    });
  }
  each_record<ZoneShape>(kZones, zone_shape, [&](const RecordSpan&, const ZoneShape& z) {
    for (const ResetLine& l : z.commands) refs.resets += names(kind, virt, l);
  });
  return refs;
}

void warn_references(Kind kind, int16_t virt) {
  const References r = references_to(kind, virt);
  std::vector<std::string> parts;
  for (auto [n, word] : {std::pair{r.exits, "exit"}, {r.keys, "key"}, {r.resets, "reset command"}})
    if (n > 0) parts.push_back(counted(n, word));
  if (parts.empty()) return;
  std::string what = parts[0];
  for (size_t i = 1; i < parts.size(); ++i)
    what += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  const bool one = parts.size() == 1 && r.exits + r.keys + r.resets == 1;
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s still %s %s %d; orvocli check lists them\n", what.c_str(),
               one ? "names" : "name", kind_name(kind), virt);
}
