// The steps that open a world file at start-up: opened, created when missing,
// locked, cleared of what interrupted saves left and indexed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "earlyindex.h"
#include "fatal.h"
#include "fileops.h"
#include "index.h"
#include "savefiles.h"
#include "store.h"

namespace {

// Reads and drops `n` characters; false when the file ends first.
bool skip_ahead(FILE* f, long n) {
  char drop[4096];
  while (n > 0) {
    size_t got = std::fread(
        drop, 1, n < static_cast<long>(sizeof drop) ? static_cast<size_t>(n) : sizeof drop, f);
    if (got == 0) return false;
    n -= static_cast<long>(got);
  }
  return true;
}

// True when the file's first line ends in CR LF: a world written where lines
// end so keeps its line ends in the records a save writes.
bool first_line_ends_crlf(FILE* f) {
  std::rewind(f);
  int c, before = 0;
  while ((c = getc_unlocked(f)) != EOF && c != '\n') before = c;
  std::rewind(f);
  return c == '\n' && before == '\r';
}

StoreResult cant_create(const WorldFile& wf, const std::string& file, int err) {
  StoreResult r{StoreStatus::kFailed, {}};
  say(r.said, "*** Can't create " + wf.path + "-file!\n");
  say_cause(r.said, file, err);
  return r;
}

// Puts `fresh` in place under `path` unless a file of that name exists.
bool link_new(const std::string& fresh, const std::string& path) {
  if (link(fresh.c_str(), path.c_str()) == 0) return true;
  // A file system without hard links still renames without replacing.
  if (errno != EPERM && errno != ENOTSUP) return false;
  return renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
}

// Creates the missing world file whole or not at all: written completely
// beside its name and only then given it, so that a full disk leaves no empty
// world file behind. A world file that exists but could not be opened for
// reading is never replaced by a new one.
StoreResult write_world_file(const WorldFile& wf, void (*write_new)(FILE*)) {
  std::string fresh = wf.path + kFreshMark + "XXXXXX";
  int fd = fileops::make_temp(fresh.data());
  if (fd < 0) return cant_create(wf, fresh, errno);
  lock_file(fd);
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* out = fileops::open_fd(fd, "w");
  if (!out) {
    int err = errno;
    close(fd);
    unlink(fresh.c_str());
    return cant_create(wf, fresh, err);
  }
  write_new(out);
  if (!finish_file(out)) {
    int err = errno;
    unlink(fresh.c_str());
    return cant_create(wf, wf.path, err);
  }
  if (!link_new(fresh, wf.path)) {
    int err = errno;
    unlink(fresh.c_str());
    return cant_create(wf, wf.path, err);
  }
  unlink(fresh.c_str());
  return {};
}

// A name of the shape <world>.orvocli-XXXXXX that mkstemp gives.
bool is_fresh_copy_name(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// True for a regular file that no process holds locked: a save or a creation
// still running holds its fresh copy locked.
bool abandoned(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st;
  bool gone = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return gone;
}

}  // namespace

void WorldFile::seek(int nr) const {
  const long to = index[nr].pos;
  const long here = std::ftell(f);
  // A record a little ahead is read on to: a seek costs a system call even
  // when the record is already in the buffer, and the next record of a list
  // almost always is.
  if (here >= 0 && to >= here && to - here <= static_cast<long>(kReadBuffer) &&
      skip_ahead(f, to - here))
    return;
  std::fseek(f, to, SEEK_SET);
}

void WorldFile::close() {
  if (f) std::fclose(f);
  f = nullptr;
  // Its records can no longer be read: nothing may look them up.
  index.clear();
  top = 0;
}

bool WorldFile::changed_on_disk() const {
  struct stat st;
  return stat(path.c_str(), &st) != 0 || !(identity_of(st) == indexed);
}

bool WorldFile::may_be_written() const {
  return access(path.c_str(), W_OK) == 0;
}

StoreResult open_for_reading(WorldFile& wf) {
  wf.f = fileops::open(wf.path.c_str(), "r");
  if (wf.f) return {};
  const int err = errno;
  StoreResult r{StoreStatus::kRefused, {}};
  say(r.said, "*** Can't open " + wf.path + "-file!\n");
  say_cause(r.said, wf.path, err);
  return r;
}

StoreResult create_world_file(WorldFile& wf, void (*write_new)(FILE*)) {
  StoreResult r = write_world_file(wf, write_new);
  if (r.status != StoreStatus::kDone) return r;
  wf.f = std::fopen(wf.path.c_str(), "r");
  if (wf.f) return r;
  const int err = errno;
  r.status = StoreStatus::kFailed;
  say(r.said, "*** Can't reopen " + wf.path + "-file!\n");
  say_cause(r.said, wf.path, err);
  return r;
}

StoreResult lock_world_file(WorldFile& wf) {
  use_read_buffer(wf);
  if (lock_file(fileno(wf.f))) return {};
  StoreResult r{StoreStatus::kInUse, {}};
  say(r.said, "*** " + wf.path + " is in use by another orvocli.\n");
  return r;
}

Said remove_leftovers(const WorldFile& wf) {
  Said said;
  const std::string target = real_target(wf.path);
  const std::string dir = directory_of(target);
  const std::string prefix = base_name(target) + kFreshMark;
  DIR* d = opendir(dir.c_str());
  if (!d) return said;
  std::string removed;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (!is_fresh_copy_name(name, prefix)) continue;
    const std::string path = dir + "/" + name;
    if (abandoned(path) && unlink(path.c_str()) == 0)
      removed += (removed.empty() ? "" : ", ") + path;
  }
  closedir(d);
  if (!removed.empty())
    say_line(said, "removed what interrupted saves of " + wf.path + " left: " + removed);
  return said;
}

StoreResult index_world_file(WorldFile& wf) {
  remember_identity(wf);
  if (!take_early_index(wf)) {
    wf.index = reading_file(wf.path, nullptr, [&wf] { return generate_indices(wf.f, &wf.top); });
  }
  wf.crlf = first_line_ends_crlf(wf.f);
  StoreResult r;
  if (wf.index.empty()) {
    // Without even the end marker there is no place to put a record.
    r.status = StoreStatus::kFailed;
    say(r.said, "*** " + wf.path + "-file holds no # line, not even the end marker!\n");
  } else if (wf.index.size() > static_cast<size_t>(kMaxRecords) + 1) {
    r.status = StoreStatus::kFailed;
    say(r.said, "*** " + wf.path + "-file holds " + std::to_string(wf.index.size() - 1) +
                    " records, more than an index can count (" + std::to_string(kMaxRecords) +
                    ")!\n");
  }
  return r;
}
