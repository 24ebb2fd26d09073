#include "newfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "fileops.h"
#include "savefiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits until no other process holds `fd` locked; false when `until` passes first.
bool wait_for_lock(int fd, Clock::time_point until) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return true;  // a file system without locks
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Removes what an earlier save left at `path`. kMade: nothing stands there now.
NewFile remove_left_file(const std::string& path, Clock::time_point until) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? NewFile::kMade : NewFile::kFailed;
  if (S_ISLNK(st.st_mode)) return NewFile::kLink;
  if (!S_ISREG(st.st_mode)) return NewFile::kNotRegular;
  // A save still using it holds it locked. Another user's file that this one
  // may not even read is removed without that wait.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    struct stat opened;
    const bool same =
        fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    const bool free = same && wait_for_lock(fd, until);
    close(fd);
    // Another file took the name meanwhile: it is looked at afresh.
    if (!same) return remove_left_file(path, until);
    if (!free) return NewFile::kBusy;
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return NewFile::kNotRemoved;
  return NewFile::kMade;
}

}  // namespace

NewFile make_new_file(const std::string& path, mode_t mode, std::chrono::milliseconds wait,
                      int& fd) {
  const Clock::time_point until = Clock::now() + wait;
  for (;;) {
    const NewFile left = remove_left_file(path, until);
    if (left != NewFile::kMade) return left;
    fd = fileops::open_file(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            mode & 0666);
    if (fd >= 0) {
      // Locked at once: another save that finds it waits for this one.
      flock(fd, LOCK_EX | LOCK_NB);
      return NewFile::kMade;
    }
    // Another save made the name anew in between: it is waited for as any other.
    if (errno != EEXIST) return NewFile::kFailed;
    if (Clock::now() > until) return NewFile::kBusy;
  }
}

std::string why_not_made(const std::string& path, NewFile why, int err) {
  switch (why) {
    case NewFile::kLink:
      return path + ": a symbolic link, which a save never follows";
    case NewFile::kNotRegular:
      return path + ": not a regular file";
    case NewFile::kNotRemoved:
      return path + ": left by an earlier save and cannot be removed: " + std::strerror(err);
    default:
      return cause_of(path, err);
  }
}
