#include "journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "fileops.h"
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

}  // namespace

std::string journal_path(const WorldFile& wf, const struct stat& st) {
  return wf.temp_path + kFreshMark + "journal-" + std::to_string(st.st_dev) + "-" +
         std::to_string(st.st_ino);
}

TempFile write_journal(const std::string& path, const struct stat& st, FILE* source, long length) {
  FILE* j = fileops::open(path.c_str(), "w");
  if (!j) return {};
  TempFile journal(path);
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
  FILE* j = std::fopen(path.c_str(), "r");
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
