#include "journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstring>

#include "fileops.h"
#include "newfile.h"
#include "savefiles.h"

namespace {

// The journal's first line names the world file by its identity and gives the
// length of the new contents that follow; its last line is written only
// after they are on the disk, so a journal without it was never acted on.
constexpr const char* kHeader = "orvocli journal %" SCNu64 " %" SCNu64 " %ld\n";
constexpr const char kTrailer[] = "end of journal\n";
constexpr size_t kTrailerLength = sizeof kTrailer - 1;

// True when the journal, its header read, holds all `length` bytes and the trailer.
bool complete(FILE* j, long header_end, long length) {
  if (file_length(j) != header_end + length + static_cast<long>(kTrailerLength)) return false;
  char trailer[kTrailerLength];
  std::fseek(j, header_end + length, SEEK_SET);
  bool whole = std::fread(trailer, 1, kTrailerLength, j) == kTrailerLength &&
               std::memcmp(trailer, kTrailer, kTrailerLength) == 0;
  std::fseek(j, header_end, SEEK_SET);
  return whole;
}

// The journal at `path` open for reading; none when there is none, or when a
// link or something else than a regular file stands there, which no save
// made and which is left alone, saying so.
FILE* open_journal(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) tell_not_made(path, NewFile::kLink, 0);
    return nullptr;
  }
  struct stat st;
  FILE* j = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? fdopen(fd, "r") : nullptr;
  if (!j) {
    tell_not_made(path, NewFile::kNotRegular, 0);
    close(fd);
  }
  return j;
}

}  // namespace

std::string journal_path(const WorldFile& wf, const struct stat& st) {
  return wf.temp_path + kFreshMark + "journal-" + std::to_string(st.st_dev) + "-" +
         std::to_string(st.st_ino);
}

TempFile write_journal(const std::string& path, const struct stat& st, FILE* source, long length,
                       NewFile& made) {
  int fd = -1;
  made = make_new_file(path, st.st_mode, std::chrono::milliseconds(0), fd);
  if (made != NewFile::kMade) return {};
  TempFile journal(path);
  FILE* j = fileops::open_fd(fd, "w");
  if (!j) {
    close(fd);
    return {};
  }
  std::rewind(source);
  std::fprintf(j, kHeader, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
               length);
  bool ok = copy_count(source, j, static_cast<size_t>(length)) && fileops::flush(j) == 0 &&
            fileops::sync(fileno(j)) == 0;
  ok = ok && fileops::write(kTrailer, kTrailerLength, j) == kTrailerLength;
  if (!finished(j, ok)) return {};
  sync_directory_of(path);
  return journal;
}

bool write_in_place(const std::string& target, FILE* source, long length) {
  FILE* out = fileops::open(target.c_str(), "r+");
  if (!out) return false;
  bool ok = copy_count(source, out, static_cast<size_t>(length)) && fileops::flush(out) == 0 &&
            ftruncate(fileno(out), length) == 0;
  return finished(out, ok);
}

void recover_interrupted_write(const WorldFile& wf) {
  struct stat st;
  if (fstat(fileno(wf.f), &st) != 0) return;
  const std::string path = journal_path(wf, st);
  FILE* j = open_journal(path);
  if (!j) return;
  // Named after this world file, it is this file's journal; a kill while its
  // first line was written leaves one that cannot be read, and unfinished.
  // The first line alone: the contents after it may begin with white space.
  char header[128];
  uint64_t dev = 0, ino = 0;
  long length = -1;
  const bool readable = std::fgets(header, sizeof header, j) &&
                        std::sscanf(header, kHeader, &dev, &ino, &length) == 3 && length >= 0 &&
                        dev == static_cast<uint64_t>(st.st_dev) &&
                        ino == static_cast<uint64_t>(st.st_ino);
  if (!readable || !complete(j, std::ftell(j), length)) {
    std::fclose(j);
    unlink(path.c_str());
    tell("dropped " + path + ", the unfinished journal of an interrupted save: " + wf.path +
         " is as it was before that save");
    return;
  }
  const std::string target = real_target(wf.path);
  if (!write_in_place(target, j, length)) {
    tell_cause(target, errno);
    tell("the interrupted save of " + wf.path +
         " could not be finished; its new contents stay in " + path);
    std::fclose(j);
    end_program();
  }
  std::fclose(j);
  unlink(path.c_str());
  tell("finished an interrupted save of " + wf.path + " from " + path);
}
