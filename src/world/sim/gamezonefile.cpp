// The zone file read for the simulator's view.
#include "gamezonefile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

#include "earlyindex.h"
#include "resetcommands.h"
#include "zedit.h"

namespace {

constexpr long kBlock = 32 * 1024;

int lines_in(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The zone the record holds, the active record read in its place.
std::optional<GameZone> zone_of(const std::string& record, int line, int16_t active_zone,
                                const std::string& active_record, bool& active_done, int& shift) {
  std::optional<GameZone> zone = read_game_zone(record, line + shift);
  if (!zone || active_done || zone->vnum != active_zone) return zone;
  active_done = true;
  if (std::optional<GameZone> made = read_game_zone(active_record, line + shift)) {
    shift += lines_in(active_record) - lines_in(record);
    zone = std::move(made);
  }
  return zone;
}

// The values in order, each once.
void sort_unique(std::vector<int16_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  v.shrink_to_fit();
}

// A thread reads this much of the zone file at least: starting more threads
// would cost more than they save.
constexpr long kPerThread = 256 * 1024;
constexpr size_t kMostThreads = 8;

}  // namespace

ZoneSource session_zone_source(const WorldFile& wf) {
  ZoneSource s;
  if (!wf.f || wf.index.empty()) return s;
  s.file = &wf;
  s.index = &wf.index;
  s.records = static_cast<size_t>(wf.top + 1);
  return s;
}

ZoneRecords::ZoneRecords(const ZoneSource& from, size_t first, size_t end)
    : src_(from), block_(kBlock), at_(first), end_(std::min(end, from.records)) {}

bool ZoneRecords::next(std::string& record, int& line) {
  if (!src_.index || at_ >= end_ || src_.index->size() < at_ + 2) return false;
  const std::vector<index_data>& index = *src_.index;
  if (at_ == 0) {
    record.clear();
    append(0, index[0].pos, record);
    line_ += lines_in(record);
  }
  record.clear();
  // A large record is read into room made for it at once.
  record.reserve(static_cast<size_t>(index[at_ + 1].pos - index[at_].pos));
  if (!append(index[at_].pos, index[at_ + 1].pos, record)) return false;
  line = line_;
  line_ += lines_in(record);
  ++at_;
  return true;
}

bool ZoneRecords::append(long from, long to, std::string& out) {
  while (from < to) {
    if (from < base_ || from >= base_ + length_) {
      const long n = read_block(from);
      if (n <= 0) return false;
      base_ = from;
      length_ = n;
    }
    const long end = std::min(to, base_ + length_);
    out.append(&block_[static_cast<size_t>(from - base_)], static_cast<size_t>(end - from));
    from = end;
  }
  return true;
}

long ZoneRecords::read_block(long from) {
  // Past the stream where the file has a descriptor, so that its place
  // stays; a file held in memory (as `check` and `map` hold them) has none.
  FILE* f = src_.stream();
  const int fd = src_.descriptor();
  if (fd >= 0) return static_cast<long>(pread(fd, block_.data(), kBlock, from));
  if (!f || std::fseek(f, from, SEEK_SET) != 0) return -1;
  return static_cast<long>(std::fread(block_.data(), 1, kBlock, f));
}

GameZoneFile::GameZoneFile(const WorldFile& zones, int16_t active_zone, std::string active_record)
    : records_(session_zone_source(zones), 0, SIZE_MAX),
      active_zone_(active_zone),
      active_record_(std::move(active_record)) {}

bool GameZoneFile::next(GameZone& zone) {
  int line = 0;
  bool active_done = active_record_.empty();
  while (records_.next(record_, line)) {
    std::optional<GameZone> z =
        zone_of(record_, line, active_zone_, active_record_, active_done, shift_);
    if (!z) continue;
    if (active_done) active_record_.clear();
    zone = std::move(*z);
    return true;
  }
  return false;
}

bool GameZoneReach::names_room(int16_t from, int16_t to) const {
  const auto at = std::lower_bound(rooms.begin(), rooms.end(), from);
  return at != rooms.end() && *at <= to;
}

GameZoneReach reach_of(const GameZone& z) {
  GameZoneReach r;
  r.vnum = z.vnum;
  r.top = z.top;
  for (const GameCommand& c : z.commands) {
    const ResetCommand* command = resetting_command(c.letter);
    if (!command) continue;
    for (size_t i = 0; i < command->roles.size(); ++i) {
      if (command->roles[i] == ResetRole::kRoom) r.rooms.push_back(c.arg[i]);
      if (command->roles[i] == ResetRole::kContainer) r.containers.push_back(c.arg[i]);
    }
  }
  sort_unique(r.rooms);
  sort_unique(r.containers);
  return r;
}

namespace {

// Every zone's reach in `src`, on up to `pieces` threads.
std::vector<GameZoneReach> read_reach(const ZoneSource& src, size_t pieces) {
  std::vector<std::vector<GameZoneReach>> found(pieces);
  auto read_piece = [&](size_t p) {
    const size_t first = src.records * p / pieces, end = src.records * (p + 1) / pieces;
    ZoneRecords in(src, first, end);
    std::string record;
    GameZone zone;  // one for the piece: the threads take little from the shared heap
    int line = 0;
    while (in.next(record, line))
      if (read_game_zone(record, line, zone)) found[p].push_back(reach_of(zone));
  };
  std::vector<std::thread> threads;
  for (size_t p = 1; p < pieces; ++p) threads.emplace_back(read_piece, p);
  read_piece(0);
  for (std::thread& t : threads) t.join();
  std::vector<GameZoneReach> all;
  for (std::vector<GameZoneReach>& piece : found)
    for (GameZoneReach& r : piece) all.push_back(std::move(r));
  return all;
}

// How many threads read `src`'s zones. A file held in memory is read
// through its one stream: on one thread.
size_t pieces_for(const ZoneSource& src) {
  if (src.descriptor() < 0 || !src.records) return 1;
  const auto by_size = static_cast<size_t>((*src.index)[src.records].pos / kPerThread);
  return std::clamp<size_t>(std::min<size_t>(by_size, std::thread::hardware_concurrency()), 1,
                            kMostThreads);
}

}  // namespace

void prepare_zone_reach(GameFileReach& kept, int fd, const std::vector<index_data>& index,
                        int16_t top) {
  ZoneSource src;
  src.fd = fd;
  src.index = &index;
  src.records = static_cast<size_t>(top + 1);
  kept.prepared = read_reach(src, pieces_for(src));
  kept.made = true;
}

const std::vector<GameZoneReach>& game_file_reach(const WorldFile& zones, GameFileReach& kept) {
  if (kept.read && kept.read_from == zones.indexed) return kept.reach;
  const std::optional<FileIdentity> early = early_index_identity(zones);
  if (kept.made && early && *early == zones.indexed) {
    kept.reach = std::move(kept.prepared);
  } else {
    const ZoneSource src = session_zone_source(zones);
    kept.reach = read_reach(src, pieces_for(src));
  }
  kept.prepared = {};
  kept.made = false;
  kept.read_from = zones.indexed;
  kept.read = true;
  return kept.reach;
}
