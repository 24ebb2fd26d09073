#include "journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "fileops.h"
#include "rescue.h"

namespace {

// The journal's first line names the world file by its identity and gives
// the length of the new contents, the first byte the write changes and the
// length of the old contents from there; both contents follow. Its last line
// is written only after they are on the disk, so a journal without it was
// never acted on.
constexpr const char* kHeader = "orvocli journal %" SCNu64 " %" SCNu64 " %zu %zu %zu\n";
// An earlier version's journal held the new contents alone: it cannot show
// which file it was written for.
constexpr int kEarlierFields = 3;
constexpr const char kTrailer[] = "end of journal\n";
constexpr size_t kTrailerLength = sizeof kTrailer - 1;

// A journal read back: complete, and for a file of this identity.
struct ReadJournal {
  bool complete = false;
  bool shows_old = false;  // it holds the old contents it overwrites
  InPlaceWrite w;
};

bool read_exactly(FILE* j, std::string& out, size_t n) {
  out.resize(n);
  return std::fread(out.data(), 1, n, j) == n;
}

ReadJournal read_journal(FILE* j, const struct stat& st) {
  ReadJournal r;
  // The first line alone: the contents after it may begin with white space.
  char header[160];
  uint64_t dev = 0, ino = 0;
  size_t new_length = 0, from = 0, old_length = 0;
  if (!std::fgets(header, sizeof header, j)) return r;
  const int fields = std::sscanf(header, kHeader, &dev, &ino, &new_length, &from, &old_length);
  if ((fields != 5 && fields != kEarlierFields) || dev != static_cast<uint64_t>(st.st_dev) ||
      ino != static_cast<uint64_t>(st.st_ino))
    return r;
  r.shows_old = fields == 5;
  if (!r.shows_old) from = old_length = 0;
  // Lengths the file cannot hold are refused before they are added up.
  const size_t header_end = static_cast<size_t>(std::ftell(j));
  const size_t size = static_cast<size_t>(file_length(j));
  if (from > new_length || new_length > size || old_length > size ||
      size != header_end + new_length + old_length + kTrailerLength)
    return r;
  std::string trailer;
  r.w.from = from;
  r.complete = read_exactly(j, r.w.new_contents, new_length) &&
               read_exactly(j, r.w.old_region, old_length) &&
               read_exactly(j, trailer, kTrailerLength) && trailer == kTrailer;
  return r;
}

// True when `now`, the world file as it stands, is the file `w` was planned
// for: the bytes before the change as they were, and each byte from there on
// the old one, the new one, or a zero that reserving the space wrote beyond
// the old end, with a length between the old and the new one.
bool written_for(std::string_view now, const InPlaceWrite& w) {
  const size_t old_end = w.from + w.old_region.size(), new_end = w.new_contents.size();
  if (now.size() < std::min(old_end, new_end) || now.size() > std::max(old_end, new_end))
    return false;
  if (now.substr(0, w.from) != std::string_view(w.new_contents).substr(0, w.from)) return false;
  for (size_t i = w.from; i < now.size(); ++i) {
    const bool was = i < old_end && now[i] == w.old_region[i - w.from];
    const bool is_new = i < new_end && now[i] == w.new_contents[i];
    const bool reserved = i >= old_end && now[i] == '\0';
    if (!was && !is_new && !reserved) return false;
  }
  return true;
}

// The journal at `path` open for reading; none when there is none, or when a
// link or something else than a regular file stands there, which no save
// made and which is left alone, saying so.
FILE* open_journal(const std::string& path, Said& said) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) say_line(said, why_not_made(path, NewFile::kLink, 0));
    return nullptr;
  }
  struct stat st;
  FILE* j = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? fdopen(fd, "r") : nullptr;
  if (!j) {
    say_line(said, why_not_made(path, NewFile::kNotRegular, 0));
    close(fd);
  }
  return j;
}

// A complete journal that cannot be shown to be this file's: the world file
// is left as it is, and the contents the save would have given it are kept.
void keep_as_rescue(const WorldFile& wf, const std::string& path, const InPlaceWrite& w,
                    RescueNaming naming, Said& said) {
  say_line(said, path + ", the journal of an interrupted save, was not written for " + wf.path +
                     " as it is now: " + wf.path +
                     " is left as it is, and the contents that save would have given it are kept");
  // Without a rescue file the journal stays, to be offered again.
  if (!keep_in_rescue_file(wf, w.new_contents, naming, said).empty()) unlink(path.c_str());
}

}  // namespace

std::string journal_path(const WorldFile& wf, const struct stat& st) {
  return wf.temp_path + kFreshMark + "journal-" + std::to_string(st.st_dev) + "-" +
         std::to_string(st.st_ino);
}

TempFile write_journal(const std::string& path, const struct stat& st, const InPlaceWrite& w,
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
  std::fprintf(j, kHeader, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
               w.new_contents.size(), w.from, w.old_region.size());
  bool ok =
      fileops::write(w.new_contents.data(), w.new_contents.size(), j) == w.new_contents.size() &&
      fileops::write(w.old_region.data(), w.old_region.size(), j) == w.old_region.size() &&
      fileops::flush(j) == 0 && fileops::sync(fileno(j)) == 0;
  ok = ok && fileops::write(kTrailer, kTrailerLength, j) == kTrailerLength;
  if (!finished(j, ok)) return {};
  sync_directory_of(path);
  return journal;
}

StoreResult recover_interrupted_write(const WorldFile& wf, RescueNaming naming) {
  StoreResult r;
  struct stat st;
  if (fstat(fileno(wf.f), &st) != 0) return r;
  const std::string path = journal_path(wf, st);
  FILE* j = open_journal(path, r.said);
  if (!j) return r;
  // Named after this world file's identity, it may still be another file's
  // that got the same inode number: its contents tell.
  const ReadJournal journal = read_journal(j, st);
  std::fclose(j);
  if (!journal.complete) {
    unlink(path.c_str());
    say_line(r.said, "dropped " + path + ", the unfinished journal of an interrupted save: " +
                         wf.path + " is as it was before that save");
    return r;
  }
  std::string now;
  if (!journal.shows_old || !read_whole(wf.f, now) || !written_for(now, journal.w)) {
    keep_as_rescue(wf, path, journal.w, naming, r.said);
    return r;
  }
  const std::string target = real_target(wf.path);
  if (write_in_place(target, journal.w) != Written::kWhole) {
    say_cause(r.said, target, errno);
    say_line(r.said, "the interrupted save of " + wf.path +
                         " could not be finished; its new contents stay in " + path);
    r.status = StoreStatus::kFailed;
    return r;
  }
  unlink(path.c_str());
  say_line(r.said, "finished an interrupted save of " + wf.path + " from " + path);
  return r;
}
