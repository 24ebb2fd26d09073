// The record store's file operations. Each first asks the fault plan the
// binary was linked with whether it is to fail, so that the fault-injection
// variant of the tool (a test binary, which links one) can make any one of
// them fail and a test can walk a failure through every step of a save. The
// tool links none, and then every operation is the plain call.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace fileops {

// Decides whether the operation `what` ("open", "write", ...) fails: true,
// with errno set, when it is to.
using FaultPlan = bool (*)(const char* what);
// Null in the tool. A binary that defines a plan of its own takes it instead:
// the plan is fixed when the binary is linked, so no run can change it.
extern const FaultPlan fault_plan;
// True, with errno set, when the plan fails this operation.
inline bool fails(const char* what) {
  return fault_plan != nullptr && fault_plan(what);
}

inline FILE* open(const char* path, const char* mode) {
  return fails("open") ? nullptr : std::fopen(path, mode);
}
inline int open_file(const char* path, int flags, mode_t mode) {
  return fails("open") ? -1 : ::open(path, flags, mode);
}
inline int make_temp(char* path_template) {
  return fails("open") ? -1 : mkstemp(path_template);
}
inline int duplicate(int fd) {
  return fails("open") ? -1 : dup(fd);
}
inline FILE* open_fd(int fd, const char* mode) {
  return fails("open") ? nullptr : fdopen(fd, mode);
}
inline int open_directory(const char* path) {
  return fails("open directory") ? -1 : ::open(path, O_RDONLY);
}
inline size_t read(void* buf, size_t n, FILE* f) {
  return fails("read") ? 0 : std::fread(buf, 1, n, f);
}
inline size_t write(const void* buf, size_t n, FILE* f) {
  return fails("write") ? 0 : std::fwrite(buf, 1, n, f);
}
inline int flush(FILE* f) {
  return fails("write") ? EOF : std::fflush(f);
}
inline int sync(int fd) {
  return fails("sync") ? -1 : fsync(fd);
}
inline int sync_directory(int fd) {
  return fails("sync directory") ? -1 : fsync(fd);
}
// Reserves the disk space for `length` bytes from `from` without changing
// the file's size, where the system can; elsewhere it fails with EOPNOTSUPP.
inline int reserve(int fd, off_t from, off_t length) {
  if (fails("reserve")) return -1;
#ifdef FALLOC_FL_KEEP_SIZE
  int r;
  while ((r = fallocate(fd, FALLOC_FL_KEEP_SIZE, from, length)) != 0 && errno == EINTR) {
  }
  return r;
#else
  (void)fd, (void)from, (void)length;
  errno = EOPNOTSUPP;
  return -1;
#endif
}
inline ssize_t write_at(int fd, const void* buf, size_t n, off_t at) {
  return fails("write") ? -1 : pwrite(fd, buf, n, at);
}
inline int rename(const char* from, const char* to) {
  return fails("rename") ? -1 : std::rename(from, to);
}

}  // namespace fileops
