// The record store: every change of a world file goes through here. The new
// contents are built in the scratch file, then put in place of the world file
// by a rename, so that the world file on disk is always either the old or the
// new one, whatever happens in between.
#include "store.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "fileops.h"
#include "interrupts.h"

namespace {

// Copy buffers never need to be larger than this: a larger one only costs memory.
constexpr size_t kMaxCopyBuffer = 256 * 1024;
// The read buffer of an open world file. Records are read one after another
// in a list; the default buffer of a few KiB would make a read call for
// every few of them.
constexpr size_t kReadBuffer = 64 * 1024;

// Gives a freshly opened world file its large read buffer.
void use_read_buffer(WorldFile& wf) {
  wf.buffer.resize(kReadBuffer);
  std::setvbuf(wf.f, wf.buffer.data(), _IOFBF, wf.buffer.size());
}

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

// A copy buffer of at most `want` bytes, halved while memory refuses it.
std::unique_ptr<char[]> copy_buffer(size_t want, size_t& size) {
  size = want < kMaxCopyBuffer ? want : kMaxCopyBuffer;
  while (size > 0) {
    char* p = new (std::nothrow) char[size];
    if (p) return std::unique_ptr<char[]>(p);
    size /= 2;
  }
  std::printf("** CANNOT ALLOCATE 1 SINGLE CHAR!!! HELP!!!\n");
  end_program();
}

// Copies `count` characters from `from` to `to`; false when they could not
// all be read or written.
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

// Copies from the current position of `from` to its end; false when a read
// or a write failed (a failed read must not pass for the end of the file).
bool copy_rest(FILE* from, FILE* to, size_t hint) {
  size_t size;
  auto buf = copy_buffer(hint, size);
  size_t n;
  while ((n = fileops::read(buf.get(), size, from)) > 0)
    if (fileops::write(buf.get(), n, to) != n) return false;
  return std::feof(from) != 0;
}

long file_length(FILE* f) {
  long here = std::ftell(f);
  std::fseek(f, 0, SEEK_END);
  long len = std::ftell(f);
  std::fseek(f, here, SEEK_SET);
  return len;
}

// Flushes a file written by us through to the disk, then closes it.
bool finish_file(FILE* f) {
  bool ok = fileops::flush(f) == 0 && !std::ferror(f) && fileops::sync(fileno(f)) == 0;
  return std::fclose(f) == 0 && ok;
}

std::string directory_of(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a world path names in the end: a link is followed, so that the new
// contents replace its target and the link stays.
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

// Notes which file the index is made from, to tell later whether another
// program has written it.
void remember_identity(WorldFile& wf) {
  struct stat st;
  if (fstat(fileno(wf.f), &st) == 0) wf.indexed = identity_of(st);
}

// Each running tool holds its world files locked, so that a second one cannot
// work on the same world and write at positions the first one's index no
// longer describes.
bool lock_file(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

[[noreturn]] void cant_save(const StoreWords& words, const WorldFile& wf) {
  std::printf("%sCan't reopen %s-file for saving!\n", words.prefix, wf.path.c_str());
  end_program();
}

// Puts the scratch file's contents in place of the world file.
void replace_world_file(WorldFile& wf, const StoreWords& words) {
  FILE* scratch = fileops::open(wf.temp_path.c_str(), "r");
  if (!scratch) {
    std::printf("%sCan't reopen temporary file for copying!", words.prefix);
    end_program();
  }
  std::string target = real_target(wf.path);
  std::string fresh = target + ".XXXXXX";
  int fd = fileops::make_temp(fresh.data());
  if (fd < 0) cant_save(words, wf);
  // Locked before it takes the world file's name: the world is never found unlocked.
  lock_file(fd);
  struct stat st;
  if (stat(target.c_str(), &st) == 0) fchmod(fd, st.st_mode & 07777);
  int out_fd = fileops::duplicate(fd);
  FILE* out = out_fd >= 0 ? fileops::open_fd(out_fd, "w") : nullptr;
  if (!out) {
    if (out_fd >= 0) close(out_fd);
    close(fd);
    unlink(fresh.c_str());
    cant_save(words, wf);
  }
  bool ok = copy_rest(scratch, out, static_cast<size_t>(file_length(scratch)));
  std::fclose(scratch);
  ok = finish_file(out) && ok;
  if (!ok || fileops::rename(fresh.c_str(), target.c_str()) != 0) {
    close(fd);
    unlink(fresh.c_str());
    cant_save(words, wf);
  }
  // The new contents are in place: a directory that cannot be synced only
  // leaves the rename less sure to survive a power failure.
  int dir = fileops::open_directory(directory_of(target).c_str());
  if (dir >= 0) {
    fileops::sync_directory(dir);
    close(dir);
  }
  // The new file, still open and locked, is the world file from now on.
  std::fclose(wf.f);
  wf.f = fileops::open_fd(fd, "r");
  if (!wf.f) {
    close(fd);
    std::printf("%sCan't reopen %s-file for reading!\n", words.prefix, wf.path.c_str());
    end_program();
  }
  use_read_buffer(wf);
  // Sought to its start (the copy left the shared offset at the end), the
  // stream knows its position: telling it then costs no system call.
  std::rewind(wf.f);
  remember_identity(wf);
}

// The record as its writer writes it.
std::string rendered(const std::function<void(FILE*)>& write_record) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* mem = open_memstream(&buf, &len);
  if (!mem) throw std::bad_alloc();
  write_record(mem);
  std::fclose(mem);
  std::string record(buf, len);
  std::free(buf);
  return record;
}

// True when the record would not index as one record: it does not begin with
// its # line, a later line begins with # or $, or its last line has no line
// end. A record read from a damaged file (a string missing its ~) can hold
// such lines.
bool splits_record(std::string_view record) {
  if (record.empty() || record[0] != '#' || record.back() != '\n') return true;
  for (size_t i = 0; i + 1 < record.size(); ++i)
    if (record[i] == '\n' && (record[i + 1] == '#' || record[i + 1] == '$')) return true;
  return false;
}

// Refuses, with a message, a record that would not index as record `virt`.
bool fits_index(std::string_view record, int16_t virt) {
  if (splits_record(record)) {
    std::printf("*** Record #%d holds a line beginning with '#' or '$': not written.\n", virt);
    return false;
  }
  // A damaged # line (its number on the next line) can give the record read
  // another number than the index has for it.
  int16_t written = leading_number16(record.substr(1, record.find('\n') - 1));
  if (written != virt) {
    std::printf("*** Record #%d would be written as #%d: not written.\n", virt, written);
    return false;
  }
  return true;
}

bool confirmed(const StoreWords& words, int mode) {
  if (mode == kStoreDelete) {
    std::printf("%s", words.delete_prompt);
    return AskYesNo("yes") == 1;
  }
  std::printf("%s", mode == kStoreCreate ? words.create_prompt : words.save_prompt);
  return AskYesNo("no") == 0;
}

[[noreturn]] void index_failure() {
  errno = ENOMEM;
  sys_error("load indices");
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
}

bool WorldFile::changed_on_disk() const {
  struct stat st;
  return stat(path.c_str(), &st) != 0 || !(identity_of(st) == indexed);
}

void open_world_file(WorldFile& wf, const std::function<void(FILE*)>& write_new) {
  wf.f = fileops::open(wf.path.c_str(), "r");
  if (!wf.f) {
    std::printf("*** Can't open %s-file!\n", wf.path.c_str());
    std::printf("Want to create a new one (YES/no)? ");
    if (AskYesNo("no")) end_program();
    // Exclusive: a world file that exists but could not be opened for
    // reading is never replaced by a new one.
    FILE* out = std::fopen(wf.path.c_str(), "wx");
    if (!out) {
      std::printf("*** Can't create %s-file!\n", wf.path.c_str());
      end_program();
    }
    write_new(out);
    std::fclose(out);
    wf.f = std::fopen(wf.path.c_str(), "r");
    if (!wf.f) {
      std::printf("*** Can't reopen %s-file!\n", wf.path.c_str());
      end_program();
    }
  }
  use_read_buffer(wf);
  if (!lock_file(fileno(wf.f))) {
    std::printf("*** %s is in use by another orvocli.\n", wf.path.c_str());
    end_program();
  }
  remember_identity(wf);
  wf.index = generate_indices(wf.f, &wf.top);
  if (wf.index.empty()) {
    // Without even the end marker there is no place to put a record.
    std::printf("*** %s-file holds no # line, not even the end marker!\n", wf.path.c_str());
    end_program();
  }
}

int store_change(WorldFile& wf, const StoreWords& words, int nr, int mode, int16_t virt,
                 const std::function<void(FILE*)>& write_record,
                 const std::function<void()>& before_delete) {
  if (wf.changed_on_disk()) {
    // Its index no longer describes it: writing at those positions would
    // corrupt what the other program wrote.
    std::printf("*** %s was changed outside this session; restart to reload it.\n",
                wf.path.c_str());
    return 0;
  }
  // A caller that looked a record up by a number the index does not hold
  // (a damaged # line) has no place to change.
  if (nr < 0 || nr > wf.top + (mode == kStoreCreate ? 1 : 0)) {
    std::printf("*** The record is not in %s: not written.\n", wf.path.c_str());
    return 0;
  }
  std::string record;
  if (mode != kStoreDelete) {
    record = rendered(write_record);
    if (!fits_index(record, mode == kStoreCreate ? virt : wf.virtual_at(nr))) return 0;
  }
  if (!confirmed(words, mode)) {
    std::printf("Not Done.\n");
    return 0;
  }
  const SignalsDeferred until_written;  // a signal is acted on once the save is whole
  if (mode == kStoreDelete && before_delete) before_delete();
  if (mode == kStoreCreate) {
    if (wf.top >= INT16_MAX - 1) index_failure();  // top is 16 bits wide
    try {
      index_data entry = wf.index[nr];
      entry.virtual_ = virt;
      wf.index.insert(wf.index.begin() + nr, entry);
    } catch (const std::bad_alloc&) {
      index_failure();
    }
    ++wf.top;
  }

  std::rewind(wf.f);
  FILE* scratch = fileops::open(wf.temp_path.c_str(), "w");
  if (!scratch) {
    std::printf("%s", words.cant_open_temp);
    end_program();
  }
  const index_data here = wf.index[nr];
  bool ok = true;
  if (here.pos != 0) ok = copy_count(wf.f, scratch, static_cast<size_t>(here.cpos));
  int32_t b_new = 0, c_new = 0;
  if (mode != kStoreDelete) {
    ok = fileops::write(record.data(), record.size(), scratch) == record.size() && ok;
    b_new = static_cast<int32_t>(record.size());
    c_new = b_new;  // one byte is one character on this platform
  }
  std::fseek(wf.f, wf.index[nr + 1].pos, SEEK_SET);
  long tail = file_length(wf.f) - wf.index[nr + 1].pos;
  if (tail > 0) ok = copy_rest(wf.f, scratch, static_cast<size_t>(tail)) && ok;
  ok = finish_file(scratch) && ok;
  if (!ok) {
    // The world file is untouched; the scratch file is incomplete.
    std::printf("%s", words.cant_open_temp);
    end_program();
  }

  const int32_t d_b = wf.index[nr + 1].pos - here.pos;
  const int32_t d_c = wf.index[nr + 1].cpos - here.cpos;
  switch (mode) {
    case kStoreDelete:
      for (size_t i = static_cast<size_t>(nr) + 1; i < wf.index.size(); ++i) {
        wf.index[i].pos -= d_b;
        wf.index[i].cpos -= d_c;
      }
      wf.index.erase(wf.index.begin() + nr);
      --wf.top;
      break;
    case kStoreSave:
      for (size_t i = static_cast<size_t>(nr) + 1; i < wf.index.size(); ++i) {
        wf.index[i].pos += b_new - d_b;
        wf.index[i].cpos += c_new - d_c;
      }
      break;
    default:
      for (size_t i = static_cast<size_t>(nr) + 1; i < wf.index.size(); ++i) {
        wf.index[i].pos += b_new;
        wf.index[i].cpos += c_new;
      }
  }
  replace_world_file(wf, words);
  return 1;
}
