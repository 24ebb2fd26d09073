// What the record store's steps share: names of the files a save makes, the
// copy loops, locks, and telling the cause of a failed file operation.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tell.h"
#include "worldfile.h"

// A save's fresh copy beside the world file is named <world>.orvocli-XXXXXX;
// only names of this shape are ever removed as leftovers.
inline constexpr const char* kFreshMark = ".orvocli-";

std::string directory_of(const std::string& path);
std::string base_name(const std::string& path);
// The file a world path names in the end: a link is followed, so that the new
// contents replace its target and the link stays.
std::string real_target(const std::string& path);
FileIdentity identity_of(const struct stat& st);

// The read buffer of an open world file. Records are read one after another
// in a list; the default buffer of a few KiB would make a read call for
// every few of them.
inline constexpr size_t kReadBuffer = 64 * 1024;
// Gives a freshly opened world file its large read buffer.
void use_read_buffer(WorldFile& wf);
// Notes which file the index is made from, to tell later whether another
// program has written it.
void remember_identity(WorldFile& wf);

// Takes the lock a running tool holds on its world files; false only when
// another process holds it.
bool lock_file(int fd);
// Flushes a file written by us through to the disk, then closes it.
bool finish_file(FILE* f);
// The same after its writes went `ok`; false, with the first failure's error
// number, when they or the finishing failed.
bool finished(FILE* f, bool ok);
// Syncs the directory that holds `path`, so that a rename there lasts; a
// directory that cannot be opened is left as it is.
void sync_directory_of(const std::string& path);
long file_length(FILE* f);
// What the copies throw when not even one byte of copy buffer can be had.
struct NoCopyBuffer {};
// Copies `count` characters; false when they could not all be read or written.
bool copy_count(FILE* from, FILE* to, size_t count);
// Copies from the current position of `from` to its end; false when a read or
// a write failed (a failed read must not pass for the end of the file).
bool copy_rest(FILE* from, FILE* to, size_t hint);

// A file a save makes beside the world or scratch file: removed again when it
// goes out of scope, unless kept, so that a save that fails or is given up
// leaves none behind. It may own the file's descriptor too.
class TempFile {
 public:
  TempFile() = default;
  explicit TempFile(std::string path, int fd = -1) : path_(std::move(path)), fd_(fd) {}
  TempFile(TempFile&& other) noexcept { take(other); }
  TempFile& operator=(TempFile&& other) noexcept {
    if (this != &other) {
      remove();
      take(other);
    }
    return *this;
  }
  ~TempFile() { remove(); }

  bool empty() const { return path_.empty(); }
  const std::string& path() const { return path_; }
  int fd() const { return fd_; }
  // Leaves the file where it is; its descriptor, if it has one, is the
  // caller's from now on.
  int keep();

 private:
  void take(TempFile& other);
  // Closes and removes the file; errno stays as it was.
  void remove();

  std::string path_;
  int fd_ = -1;
};

// What a step of the store says: one of the tool's messages for standard
// output, a line as tell would write it, and its cause as tell_cause would.
void say(Said& said, std::string message);
void say_line(Said& said, const std::string& line);
void say_cause(Said& said, const std::string& file, int err);
