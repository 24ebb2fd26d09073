#include "inplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "fileops.h"

namespace {

// Reserves the disk space the file grows by, so that a full disk refuses the
// write before its first byte instead of cutting it short: kWhole when it is
// reserved. Where the file system can reserve only by writing, the zeros it
// writes beyond the old end are cut again when even that fails.
Written reserve(int fd, off_t old_size, off_t new_size) {
  if (new_size <= old_size) return Written::kWhole;
  if (fileops::reserve(fd, old_size, new_size - old_size) == 0) return Written::kWhole;
  if (errno != EOPNOTSUPP) return Written::kUntouched;
  const int err = posix_fallocate(fd, old_size, new_size - old_size);
  if (err == 0) return Written::kWhole;
  if (ftruncate(fd, old_size) != 0) return Written::kCutShort;
  errno = err;
  return Written::kUntouched;
}

bool write_all(int fd, const char* data, size_t n, off_t at) {
  while (n > 0) {
    const ssize_t done = fileops::write_at(fd, data, n, at);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    n -= static_cast<size_t>(done);
    at += done;
  }
  return true;
}

}  // namespace

bool read_whole(FILE* f, std::string& out) {
  std::rewind(f);
  out.clear();
  char buf[64 * 1024];
  size_t n;
  while ((n = fileops::read(buf, sizeof buf, f)) > 0) out.append(buf, n);
  return std::feof(f) != 0 && !std::ferror(f);
}

bool plan_write_in_place(FILE* old_file, FILE* new_file, InPlaceWrite& w) {
  try {
    std::string old_contents;
    if (!read_whole(old_file, old_contents) || !read_whole(new_file, w.new_contents)) {
      if (errno == 0) errno = EIO;
      return false;
    }
    const size_t common = std::min(old_contents.size(), w.new_contents.size());
    w.from = static_cast<size_t>(std::mismatch(old_contents.begin(),
                                               old_contents.begin() + static_cast<long>(common),
                                               w.new_contents.begin())
                                     .first -
                                 old_contents.begin());
    w.old_region = old_contents.substr(w.from);
    return true;
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return false;
  }
}

Written write_in_place(const std::string& target, const InPlaceWrite& w) {
  const int fd = fileops::open_file(target.c_str(), O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) return Written::kUntouched;
  const off_t old_size = static_cast<off_t>(w.from + w.old_region.size());
  const off_t new_size = static_cast<off_t>(w.new_contents.size());
  const Written reserved = reserve(fd, old_size, new_size);
  if (reserved != Written::kWhole) {
    const int err = errno;
    close(fd);
    errno = err;
    return reserved;
  }
  // Torn from here: the changed part in one write, then the cut of a shorter file.
  bool whole = write_all(fd, w.new_contents.data() + w.from, w.new_contents.size() - w.from,
                         static_cast<off_t>(w.from)) &&
               (new_size >= old_size || ftruncate(fd, new_size) == 0);
  whole = whole && fileops::sync(fd) == 0;
  const int err = errno;
  if (close(fd) != 0 && whole) return Written::kCutShort;
  errno = err;
  return whole ? Written::kWhole : Written::kCutShort;
}
