// The record store's file operations. A build with ORVO_FAULT_INJECTION (a
// test binary only) can make any one of them fail, so that a test can walk a
// failure through every step of a save; in every other build they are the
// plain calls and `fails` is a constant false.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fileops {

#ifdef ORVO_FAULT_INJECTION
// True, with errno set, when this is the operation the test asked to fail.
bool fails(const char* what);
#else
constexpr bool fails(const char*) {
  return false;
}
#endif

inline FILE* open(const char* path, const char* mode) {
  return fails("open") ? nullptr : std::fopen(path, mode);
}
inline int open_file(const char* path, int flags) {
  return fails("open") ? -1 : ::open(path, flags, 0666);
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
inline int rename(const char* from, const char* to) {
  return fails("rename") ? -1 : std::rename(from, to);
}

}  // namespace fileops
