// Early indexes: a thread per world file reads it, a large one with helpers
// for its parts, while the session starts; the session takes the index only
// when nothing can have changed the file between the scan and the session's
// open and lock.
#include "earlyindex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "savefiles.h"

// What tells a file changed: its identity, and when its inode last changed
// (its ctime), which every write, truncation or change of its times moves
// and no program can set back.
struct EarlyStamp {
  FileIdentity identity;
  int64_t ctime_sec = 0, ctime_nsec = 0;
  bool operator==(const EarlyStamp&) const = default;
};

namespace {

EarlyStamp stamp_of(const struct stat& st) {
  return {identity_of(st), static_cast<int64_t>(st.st_ctim.tv_sec),
          static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

}  // namespace

// One world file's index, made on a thread of its own. The thread writes
// only here, and only until it ends.
struct EarlyIndex {
  AfterIndexing after;
  std::string path;
  std::atomic<bool> abandoned = false;  // the session ended before it took the index
  bool made = false;
  EarlyStamp made_from;
  std::vector<index_data> index;
  int16_t top = 0;
  std::thread thread;

  ~EarlyIndex() {
    abandoned = true;
    if (thread.joinable()) thread.join();
  }
};

namespace {

// A file is read in parts of this size or more, side by side: one thread
// reads a large file out of memory at a fraction of what several reach.
constexpr off_t kPartSize = 4 * 1024 * 1024;

// Indexes the file open as `fd`, of `size` bytes, in parts: the first on
// this thread, each other on a thread of its own where one can be had.
bool index_in_parts(int fd, off_t size, EarlyIndex& e) {
  const size_t n = static_cast<size_t>(std::max<off_t>(1, size / kPartSize));
  std::vector<IndexPart> parts(n);
  std::vector<char> scanned(n, 0);
  const auto scan = [&](size_t i) {
    const off_t from = size * static_cast<off_t>(i) / static_cast<off_t>(n);
    const off_t to = size * static_cast<off_t>(i + 1) / static_cast<off_t>(n);
    try {
      scanned[i] = scan_index_part(fd, from, to, parts[i], e.abandoned);
    } catch (const std::bad_alloc&) {
      // The part stays unscanned: the session indexes the file itself.
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < n; ++i) {
      try {
        helpers.emplace_back(scan, i);
      } catch (const std::system_error&) {
        scan(i);
      }
    }
    scan(0);
  }
  if (std::find(scanned.begin(), scanned.end(), 0) != scanned.end()) return false;
  return join_index_parts(parts, e.index, e.top);
}

void make_index(EarlyIndex& e) {
  struct stat st;
  // Only a regular file is opened: opening anything else may wait (a FIFO,
  // for its writer) or act.
  if (stat(e.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int fd = open(e.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && changed_before(st, now)) {
    e.made_from = stamp_of(st);
    try {
      e.made = index_in_parts(fd, st.st_size, e);
      if (e.made && e.after && !e.abandoned) e.after(fd, e.index, e.top);
    } catch (const std::bad_alloc&) {
      // Without the memory the session indexes the file itself, and says so.
    }
  }
  close(fd);
}

}  // namespace

bool changed_before(const struct stat& st, const timespec& now) {
  const timespec& c = st.st_ctim;
  if (c.tv_nsec == 0) return c.tv_sec + 2 <= now.tv_sec;
  return c.tv_sec < now.tv_sec || (c.tv_sec == now.tv_sec && c.tv_nsec < now.tv_nsec);
}

void start_early_indexing(std::initializer_list<EarlyFile> files) {
  for (const EarlyFile& f : files) {
    f.file->early.reset();  // what a run before in the same process left
    f.file->early_identity.reset();
    auto e = std::make_shared<EarlyIndex>();
    e->after = f.after;
    e->path = f.file->path;
    try {
      e->thread = std::thread(make_index, std::ref(*e));
    } catch (const std::system_error&) {
      continue;  // no thread to be had: the file is indexed when it is opened
    }
    f.file->early = std::move(e);
  }
}

void stop_early_indexing(std::initializer_list<WorldFile*> files) {
  for (WorldFile* wf : files) wf->early.reset();
}

bool take_early_index(WorldFile& wf) {
  if (!wf.early) return false;
  const std::shared_ptr<EarlyIndex> e = std::move(wf.early);
  e->thread.join();
  struct stat st;
  if (!e->made || fstat(fileno(wf.f), &st) != 0 || !(stamp_of(st) == e->made_from)) return false;
  wf.index = std::move(e->index);
  wf.top = e->top;
  wf.early_identity = wf.indexed;
  return true;
}

std::optional<FileIdentity> early_index_identity(const WorldFile& wf) {
  return wf.early_identity;
}
