// The zone file read for the simulator's view.
#include "gamezonefile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

#include "zedit.h"

namespace {

constexpr long kBlock = 64 * 1024;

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

// What the zone's lines can reach of rooms `from` to `to`.
GameZoneReach reach_of(const GameZone& z, int16_t from, int16_t to) {
  GameZoneReach r;
  r.vnum = z.vnum;
  r.top = z.top;
  for (const GameCommand& c : z.commands) {
    const int16_t room = c.letter == 'D' ? c.arg[0] : c.arg[2];
    if ((c.letter == 'M' || c.letter == 'O' || c.letter == 'D') && room >= from && room <= to)
      r.names_room = true;
    if (c.letter == 'P') r.containers.push_back(c.arg[2]);
  }
  return r;
}

// Below this much, the zone file is read on the calling thread: starting
// threads would cost more than they save.
constexpr long kThreadedFrom = 512 * 1024;
constexpr size_t kMostThreads = 8;

}  // namespace

ZoneRecords::ZoneRecords(size_t first, size_t end) : block_(kBlock), at_(first), end_(end) {}

bool ZoneRecords::next(std::string& record, int& line) {
  const WorldFile& wf = ze_world;
  if (!wf.f || at_ >= end_ || at_ > static_cast<size_t>(wf.top) || wf.index.size() < at_ + 2)
    return false;
  if (at_ == 0) {
    record.clear();
    append(0, wf.index[0].pos, record);
    line_ += lines_in(record);
  }
  record.clear();
  if (!append(wf.index[at_].pos, wf.index[at_ + 1].pos, record)) return false;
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
  FILE* f = ze_world.f;
  if (fileno(f) >= 0) return static_cast<long>(pread(fileno(f), block_.data(), kBlock, from));
  if (std::fseek(f, from, SEEK_SET) != 0) return -1;
  return static_cast<long>(std::fread(block_.data(), 1, kBlock, f));
}

GameZoneFile::GameZoneFile(int16_t active_zone, std::string active_record)
    : records_(0, SIZE_MAX), active_zone_(active_zone), active_record_(std::move(active_record)) {}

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

std::vector<GameZoneReach> game_zone_reach(int16_t active_zone, const std::string& active_record,
                                           int16_t from, int16_t to) {
  const WorldFile& wf = ze_world;
  const size_t records = wf.f && !wf.index.empty() ? static_cast<size_t>(wf.top + 1) : 0;
  const long bytes = records ? wf.index[records].pos : 0;
  // A file held in memory is read through its one stream: on one thread.
  size_t pieces = 1;
  if (records && fileno(wf.f) >= 0 && bytes >= kThreadedFrom)
    pieces = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  // Each piece of records is read on its own, without the active record:
  // the first zone of its number is found and read again after.
  std::vector<std::vector<GameZoneReach>> found(pieces);
  auto read_piece = [&](size_t p) {
    const size_t first = records * p / pieces, end = records * (p + 1) / pieces;
    ZoneRecords in(first, end);
    std::string record;
    int line = 0;
    while (in.next(record, line))
      if (std::optional<GameZone> z = read_game_zone(record, line))
        found[p].push_back(reach_of(*z, from, to));
  };
  std::vector<std::thread> threads;
  for (size_t p = 1; p < pieces; ++p) threads.emplace_back(read_piece, p);
  read_piece(0);
  for (std::thread& t : threads) t.join();
  std::vector<GameZoneReach> all;
  bool active_done = active_record.empty();
  for (size_t p = 0; p < pieces; ++p)
    for (size_t i = 0; i < found[p].size(); ++i) {
      if (!active_done && found[p][i].vnum == active_zone) {
        active_done = true;
        if (std::optional<GameZone> made = read_game_zone(active_record, 1))
          found[p][i] = reach_of(*made, from, to);
      }
      all.push_back(std::move(found[p][i]));
    }
  return all;
}
