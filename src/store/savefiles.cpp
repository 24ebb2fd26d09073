/*
 * Supplies the file handling under a save: splitting paths, locking, copying between streams,
 * syncing, and temporary files that remove themselves. The functions that finish a written file
 * report failure by false with the cause in errno, and put the first error number back after the
 * closing that follows. Messages gather in a Said list, which tell_said writes out in order.
 */
#include "savefiles.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "fileops.h"

namespace {

// Copy buffers never need to be larger than this: a larger one only costs
// memory. A smaller one costs time: a copy of 10 MB through 64 KiB takes a
// fifth longer.
constexpr size_t kMaxCopyBuffer = 256 * 1024;

// A copy buffer of at most `want` bytes, halved while memory refuses it.
std::unique_ptr<char[]> copy_buffer(size_t want, size_t& size) {
  // A `want` of 0 skips the loop and throws too, so a copy must have at least one byte to ask for.
  size = want < kMaxCopyBuffer ? want : kMaxCopyBuffer;
  while (size > 0) {
    char* p = new (std::nothrow) char[size];
    if (p) return std::unique_ptr<char[]>(p);
    size /= 2;
  }
  throw NoCopyBuffer{};
}

}  // namespace

std::string directory_of(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string real_target(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

FileIdentity identity_of(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
          static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

void use_read_buffer(WorldFile& wf) {
  // Not cleared: the stream fills what it reads, and a page it never reads
  // into costs nothing.
  if (!wf.buffer) wf.buffer.reset(new char[kReadBuffer]);
  // setvbuf must come before any read or seek on the stream, and the buffer must outlive the
  // stream's use of it, so the WorldFile owns it.
  std::setvbuf(wf.f, wf.buffer.get(), _IOFBF, kReadBuffer);
}

void remember_identity(WorldFile& wf) {
  struct stat st;
  if (fstat(fileno(wf.f), &st) == 0) wf.indexed = identity_of(st);
}

bool lock_file(int fd) {
  // Does not wait. An error other than EWOULDBLOCK, such as a file system without locks, gives
  // true as well, so true does not prove that the lock is held.
  return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool finish_file(FILE* f) {
  // The first failure's error number is the one told.
  int err = 0;
  if (fileops::flush(f) != 0 || std::ferror(f) || fileops::sync(fileno(f)) != 0)
    err = errno != 0 ? errno : EIO;
  if (std::fclose(f) != 0 && err == 0) err = errno;
  if (err != 0) errno = err;
  return err == 0;
}

long file_length(FILE* f) {
  long here = std::ftell(f);
  std::fseek(f, 0, SEEK_END);
  long len = std::ftell(f);
  std::fseek(f, here, SEEK_SET);
  return len;
}

bool copy_count(FILE* from, FILE* to, size_t count) {
  size_t size;
  auto buf = copy_buffer(count, size);
  while (count > 0) {
    size_t n = fileops::read(buf.get(), count < size ? count : size, from);
    if (n == 0) return false;
    if (fileops::write(buf.get(), n, to) != n) return false;
    count -= n;
  }
  return true;
}

bool copy_rest(FILE* from, FILE* to, size_t hint) {
  size_t size;
  auto buf = copy_buffer(hint, size);
  size_t n;
  while ((n = fileops::read(buf.get(), size, from)) > 0)
    if (fileops::write(buf.get(), n, to) != n) return false;
  // A read of 0 can mean the end or an error; only the end sets feof.
  return std::feof(from) != 0;
}

void tell_said(const Said& said) {
  for (const SaidLine& line : said) {
    // Buffered output goes first, so that the lines appear in the order they were said.
    if (line.to_stderr) std::fflush(stdout);
    std::fwrite(line.text.data(), 1, line.text.size(), line.to_stderr ? stderr : stdout);
  }
}

void say(Said& said, std::string message) {
  said.push_back({false, std::move(message)});
}

void say_line(Said& said, const std::string& line) {
  said.push_back({true, "orvocli: " + line + "\n"});
}

void say_cause(Said& said, const std::string& file, int err) {
  say_line(said, cause_of(file, err));
}

bool finished(FILE* f, bool ok) {
  int err = ok ? 0 : errno;
  // finish_file runs even when the writes failed, since it also closes the stream; it may change
  // errno, hence the copy taken above.
  if (!finish_file(f) && ok) return false;
  if (!ok) errno = err;
  return ok;
}

void sync_directory_of(const std::string& path) {
  int dir = fileops::open_directory(directory_of(path).c_str());
  if (dir < 0) return;
  fileops::sync_directory(dir);
  close(dir);
}

int TempFile::keep() {
  path_.clear();
  return std::exchange(fd_, -1);
}

void TempFile::take(TempFile& other) {
  path_ = std::move(other.path_);
  // keep() also clears the other's path, which a string move need not leave empty; a name left
  // there would let the other object remove this one's file.
  fd_ = other.keep();
}

void TempFile::remove() {
  const int err = errno;
  if (fd_ >= 0) close(fd_);
  if (!path_.empty()) unlink(path_.c_str());
  path_.clear();
  fd_ = -1;
  errno = err;
}
