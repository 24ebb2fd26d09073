// Counting what names a record, with the check's scan of the room and zone files.
#include "references.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "file_ptr.h"
#include "redit.h"
#include "resetcommands.h"
#include "shape.h"
#include "zedit.h"

namespace {

constexpr size_t kBlock = 64 << 10;

// Every whole record of a world file on disk, taken apart by `scan`. The
// file is read a block of records at a time: a session keeps its memory
// small.
template <class Shape, class Scan, class Use>
void each_record(const std::string& path, Kind kind, Scan scan, Use use) {
  FilePtr f(std::fopen(path.c_str(), "r"));
  if (!f) return;
  // What the last block left after its last whole record, and a block more;
  // grown only for a record larger than a block, never cleared.
  static constexpr std::string_view kEndMarker = "#0\n$\n";
  std::vector<char> buf;
  size_t have = 0;
  Shape s;
  for (bool more = true; more;) {
    if (buf.size() < have + kBlock + kEndMarker.size())
      buf.resize(have + kBlock + kEndMarker.size());
    const size_t got = std::fread(buf.data() + have, 1, kBlock, f.get());
    have += got;
    more = got > 0;
    // The records up to the last # line begin and end in the block; the rest
    // waits for the next one.
    const std::string_view read(buf.data(), have);
    const size_t cut = more ? read.rfind("\n#") : std::string_view::npos;
    const size_t take = cut == std::string_view::npos ? (more ? 0 : have) : cut + 1;
    if (take == 0) continue;
    const std::string rest(read.substr(take));
    // The block ends just before a record's # line, as the end marker would.
    size_t length = take;
    if (more) {
      std::copy(kEndMarker.begin(), kEndMarker.end(), buf.begin() + static_cast<long>(take));
      length += kEndMarker.size();
    }
    WorldText t;
    t.text = std::string_view(buf.data(), length);
    Findings ignored;
    for (const RecordSpan& r : scan_layout(t, kind, ignored).records) {
      scan(t, r, ignored, s);
      use(r, s);
    }
    std::copy(rest.begin(), rest.end(), buf.begin());
    have = rest.size();
  }
}

// The kind of record a number of role `r` names; none for one that names none.
std::optional<Kind> kind_named(ResetRole r) {
  switch (r) {
    case ResetRole::kMobile:
      return kMobiles;
    case ResetRole::kItem:
    case ResetRole::kContainer:
      return kItems;
    case ResetRole::kRoom:
      return kRooms;
    default:
      return std::nullopt;
  }
}

// Whether the line names record `virt` of `kind`: only a whole line of a
// command a reset runs counts.
bool names(Kind kind, int16_t virt, const ResetLine& l) {
  const ResetCommand* command = resetting_command(l.letter);
  if (!command || l.count < command->numbers) return false;
  for (int i = 1; i < command->numbers; ++i)
    if (l.value[i] == virt && kind_named(command->roles[static_cast<size_t>(i - 1)]) == kind)
      return true;
  return false;
}

std::string counted(int n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

References references_in(const std::string& rooms, const std::string& zones, Kind kind,
                         int16_t virt) {
  References refs;
  if (kind != kMobiles) {
    each_record<RecordShape>(
        rooms, kRooms, room_shape, [&](const RecordSpan& r, const RecordShape& s) {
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
  each_record<ZoneShape>(zones, kZones, zone_shape, [&](const RecordSpan&, const ZoneShape& z) {
    for (const ResetLine& l : z.commands) refs.resets += names(kind, virt, l);
  });
  return refs;
}

bool counting_reads(Kind kind, const WorldFile& wf, const WorldFiles& world) {
  return &wf == &world.zones || (kind != kMobiles && &wf == &world.rooms);
}

void ReferenceWarning::start(const WorldFiles& world, Kind kind, int16_t virt) {
  kind_ = kind;
  virt_ = virt;
  // The paths are taken here: the thread touches nothing the session changes.
  counting_ = std::thread([this, rooms = world.rooms.path, zones = world.zones.path] {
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
