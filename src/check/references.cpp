// Counting what names a record, with the check's scan of the room and zone files.
#include "check/references.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "check/shape.h"
#include "file_ptr.h"
#include "redit.h"
#include "zedit.h"

namespace {

constexpr size_t kBlock = 256 << 10;

// Every whole record of a world file on disk from offset `begin` (where a
// record begins) to `end` (where one begins, or -1 for the end of the file),
// taken apart by `scan`. The file is read a block of records at a time: a
// session keeps its memory small.
template <class Shape, class Scan, class Use>
void each_record(const std::string& path, Kind kind, long begin, long end, Scan scan, Use use) {
  FilePtr f(std::fopen(path.c_str(), "r"));
  if (!f || std::fseek(f.get(), begin, SEEK_SET) != 0) return;
  size_t left = end < 0 ? SIZE_MAX : static_cast<size_t>(end - begin);
  std::string buf;  // what the last block left after its last whole record, and a block more
  Shape s;
  for (bool more = true; more;) {
    const size_t kept = buf.size();
    buf.resize(kept + std::min(kBlock, left));
    const size_t got = std::fread(buf.data() + kept, 1, buf.size() - kept, f.get());
    buf.resize(kept + got);
    left -= got;
    more = got > 0;
    // The records up to the last # line begin and end in the block; the rest
    // waits for the next one.
    const size_t cut = more ? buf.rfind("\n#") : std::string::npos;
    const size_t take = cut == std::string::npos ? (more ? 0 : buf.size()) : cut + 1;
    if (take == 0) continue;
    std::string rest = buf.substr(take);
    buf.resize(take);
    // The block ends just before a record's # line, as the end marker would.
    if (more || end >= 0) buf += "#0\n$\n";
    WorldText t;
    t.text = buf;
    Findings ignored;
    for (const RecordSpan& r : scan_layout(t, kind, ignored).records) {
      scan(t, r, ignored, s);
      use(r, s);
    }
    buf = std::move(rest);
  }
}

// Where a record begins near the middle of a file of several blocks, so
// that its halves can be counted at the same time; -1 for none.
long middle_record(const std::string& path) {
  FilePtr f(std::fopen(path.c_str(), "r"));
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return -1;
  const long middle = std::ftell(f.get()) / 2;
  if (middle < static_cast<long>(kBlock) || std::fseek(f.get(), middle, SEEK_SET) != 0) return -1;
  std::string near(kBlock, '\0');
  near.resize(std::fread(near.data(), 1, near.size(), f.get()));
  const size_t at = near.find("\n#");
  return at == std::string::npos ? -1 : middle + static_cast<long>(at) + 1;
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

References references_in(const std::string& rooms, const std::string& zones, Kind kind,
                         int16_t virt) {
  // The exits of rooms in [begin, end) of the room file.
  auto exits = [&](long begin, long end) {
    References refs;
    each_record<RecordShape>(
        rooms, kRooms, begin, end, room_shape, [&](const RecordSpan& r, const RecordShape& s) {
          if (!s.whole) return;
          for (int at : s.exit_number) {
            if (at < 0) continue;
            const int16_t key = static_cast<int16_t>(s.numbers[static_cast<size_t>(at) + 1]);
            const int16_t to = static_cast<int16_t>(s.numbers[static_cast<size_t>(at) + 2]);
            if (kind == kItems && key == virt) ++refs.keys;
            if (kind == kRooms && to == virt && r.virt != virt) ++refs.exits;
          }
        });
    return refs;
  };
  // The zone file, and each half of the room file, at the same time: the
  // count then takes about what the store's write of a file takes beside it.
  References in_zones, first, second;
  std::thread zone_count([&] {
    each_record<ZoneShape>(zones, kZones, 0, -1, zone_shape,
                           [&](const RecordSpan&, const ZoneShape& z) {
                             for (const ResetLine& l : z.commands)
                               in_zones.resets += names(kind, virt, l);
                           });
  });
  if (kind != kMobiles) {
    const long middle = middle_record(rooms);
    if (middle < 0) {
      first = exits(0, -1);
    } else {
      std::thread second_half([&] { second = exits(middle, -1); });
      first = exits(0, middle);
      second_half.join();
    }
  }
  zone_count.join();
  return {first.exits + second.exits, first.keys + second.keys, in_zones.resets};
}

bool counting_reads(Kind kind, const WorldFile& wf) {
  return &wf == &world_file(kZones) || (kind != kMobiles && &wf == &world_file(kRooms));
}

void ReferenceWarning::start(Kind kind, int16_t virt) {
  kind_ = kind;
  virt_ = virt;
  // The paths are taken here: the thread touches nothing the session changes.
  counting_ = std::thread([this, rooms = world_file(kRooms).path, zones = world_file(kZones).path] {
    found_ = references_in(rooms, zones, kind_, virt_);
  });
}

ReferenceWarning::~ReferenceWarning() {
  if (!counting_.joinable()) return;
  counting_.join();
  if (!deleted_) return;
  const References& r = found_;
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
               one ? "names" : "name", kind_name(kind_), virt_);
}
