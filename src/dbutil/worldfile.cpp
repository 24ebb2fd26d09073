// A world file opened at start-up: created when missing, finished when a
// write in place was interrupted, cleared of what interrupted saves left,
// locked and indexed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "earlyindex.h"
#include "fileops.h"
#include "journal.h"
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

[[noreturn]] void cant_create(const WorldFile& wf, const std::string& file, int err) {
  std::printf("*** Can't create %s-file!\n", wf.path.c_str());
  tell_cause(file, err);
  end_program();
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
void create_world_file(const WorldFile& wf, void (*write_new)(FILE*)) {
  std::string fresh = wf.path + kFreshMark + "XXXXXX";
  int fd = fileops::make_temp(fresh.data());
  if (fd < 0) cant_create(wf, fresh, errno);
  lock_file(fd);
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* out = fileops::open_fd(fd, "w");
  if (!out) {
    int err = errno;
    close(fd);
    unlink(fresh.c_str());
    cant_create(wf, fresh, err);
  }
  write_new(out);
  if (!finish_file(out)) {
    int err = errno;
    unlink(fresh.c_str());
    cant_create(wf, wf.path, err);
  }
  if (!link_new(fresh, wf.path)) {
    int err = errno;
    unlink(fresh.c_str());
    cant_create(wf, wf.path, err);
  }
  unlink(fresh.c_str());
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

// Removes the fresh copies that interrupted saves (and creations) of this
// world file left beside it, and nothing else; runs under the world file's
// lock, so no save of this world is running.
void remove_leftovers(const WorldFile& wf) {
  const std::string target = real_target(wf.path);
  const std::string dir = directory_of(target);
  const std::string prefix = base_name(target) + kFreshMark;
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  std::string removed;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (!is_fresh_copy_name(name, prefix)) continue;
    const std::string path = dir + "/" + name;
    if (abandoned(path) && unlink(path.c_str()) == 0)
      removed += (removed.empty() ? "" : ", ") + path;
  }
  closedir(d);
  if (!removed.empty()) tell("removed what interrupted saves of " + wf.path + " left: " + removed);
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

void open_world_file(WorldFile& wf, void (*write_new)(FILE*)) {
  wf.f = fileops::open(wf.path.c_str(), "r");
  if (!wf.f) {
    int err = errno;
    std::printf("*** Can't open %s-file!\n", wf.path.c_str());
    tell_cause(wf.path, err);
    std::printf("Want to create a new one (YES/no)? ");
    if (AskYesNo("no")) end_program();
    create_world_file(wf, write_new);
    wf.f = std::fopen(wf.path.c_str(), "r");
    if (!wf.f) {
      err = errno;
      std::printf("*** Can't reopen %s-file!\n", wf.path.c_str());
      tell_cause(wf.path, err);
      end_program();
    }
  }
  use_read_buffer(wf);
  if (!lock_file(fileno(wf.f))) {
    std::printf("*** %s is in use by another orvocli.\n", wf.path.c_str());
    end_program_refused();
  }
  recover_interrupted_write(wf);
  remove_leftovers(wf);
  remember_identity(wf);
  if (!take_early_index(wf)) {
    set_file_being_read(wf.path.c_str());
    wf.index = generate_indices(wf.f, &wf.top);
    set_file_being_read(nullptr);
  }
  wf.crlf = first_line_ends_crlf(wf.f);
  if (wf.index.empty()) {
    // Without even the end marker there is no place to put a record.
    std::printf("*** %s-file holds no # line, not even the end marker!\n", wf.path.c_str());
    end_program();
  }
  if (wf.index.size() > static_cast<size_t>(kMaxRecords) + 1) {
    std::printf("*** %s-file holds %zu records, more than an index can count (%d)!\n",
                wf.path.c_str(), wf.index.size() - 1, kMaxRecords);
    end_program();
  }
}
