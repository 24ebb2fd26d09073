// The record store: every change of a world file goes through here. The new
// contents are built in the scratch file, then put in place of the world file
// (replace.cpp), so that the world file on disk is always either the old or
// the new one, whatever happens in between. Each step returns how it ended
// and what it has to say; its caller asks the builder, prints and keeps
// what was not written.
#include "store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "fileops.h"
#include "index.h"
#include "interrupts.h"
#include "newfile.h"
#include "numbers.h"
#include "replace.h"
#include "savefiles.h"

namespace {

// How long a save waits for another tool's save through the same scratch file.
constexpr auto kScratchWait = std::chrono::seconds(3);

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

StoreResult refused(std::string message) {
  StoreResult r{StoreStatus::kRefused, {}};
  say(r.said, std::move(message));
  return r;
}

// Refuses a record that would not index as record `virt`.
StoreResult index_refusal(std::string_view record, int16_t virt) {
  const std::string number = "*** Record #" + std::to_string(virt);
  if (splits_record(record))
    return refused(number + " holds a line beginning with '#' or '$': not written.\n");
  // A damaged # line (its number on the next line) can give the record read
  // another number than the index has for it.
  int16_t written = leading_number16(record.substr(1, record.find('\n') - 1));
  if (written != virt)
    return refused(number + " would be written as #" + std::to_string(written) +
                   ": not written.\n");
  return {};
}

// Checked before the question and again just before the new file takes its place.
std::string changed_outside(const WorldFile& wf) {
  return "*** " + wf.path + " was changed outside this session; restart to reload it.\n";
}

// Refuses a change the world file cannot take: one it no longer is, one it
// may not be written, or a record more than its index can count.
StoreResult file_refusal(const WorldFile& wf, int nr, StoreMode mode) {
  // Its index no longer describes it: writing at those positions would
  // corrupt what the other program wrote.
  if (wf.changed_on_disk()) return refused(changed_outside(wf));
  // A caller that looked a record up by a number the index does not hold
  // (a damaged # line) has no place to change.
  if (nr < 0 || nr > wf.top + (mode == kStoreCreate ? 1 : 0))
    return refused("*** The record is not in " + wf.path + ": not written.\n");
  if (mode == kStoreCreate && wf.top + 1 >= kMaxRecords)
    return refused("*** " + wf.path + " holds " + std::to_string(kMaxRecords) +
                   " records, as many as an index can count: not written.\n");
  if (!wf.may_be_written()) {
    const int err = errno;
    StoreResult r = refused("*** " + wf.path + " may not be written: not written.\n");
    say_cause(r.said, wf.path, err);
    return r;
  }
  return {};
}

// The scratch file, made anew with no wider modes than the world file's.
// Two tools whose worlds share a scratch path take turns: a save holds it
// locked from writing it to reading it back.
NewFile open_scratch(const WorldFile& wf, FILE*& scratch) {
  scratch = nullptr;
  struct stat st;
  const mode_t mode = stat(wf.path.c_str(), &st) == 0 ? st.st_mode : 0600;
  int fd = -1;
  const NewFile made = make_new_file(wf.temp_path, mode, kScratchWait, fd);
  if (made != NewFile::kMade) return made;
  if (!(scratch = fileops::open_fd(fd, "w+"))) {
    int err = errno;
    close(fd);
    errno = err;
    return NewFile::kFailed;
  }
  return NewFile::kMade;
}

// Refuses a record (of the kind `noun`) whose file numbers its fields could not hold.
StoreResult misfit_refusal(const char* noun, const StoredRecord& record) {
  if (record.faults.misfit.empty()) return {};
  return refused("*** " + std::string(noun) + " #" + std::to_string(record.virt) + ", " +
                 record.faults.misfit + ": not written.\n");
}

// Writes the world file with the change made into the scratch file: the head
// before record `nr`, the new record, and the tail from the record after the
// replaced or deleted one (from record `nr` itself when the new one goes
// before it).
bool write_scratch(const WorldFile& wf, FILE* scratch, int nr, StoreMode mode,
                   const std::string& record) {
  std::rewind(wf.f);
  const index_data head_end = wf.index[nr];
  const index_data tail_start = wf.index[mode == kStoreCreate ? nr : nr + 1];
  bool ok = true;
  if (head_end.pos != 0) ok = copy_count(wf.f, scratch, static_cast<size_t>(head_end.cpos));
  if (mode != kStoreDelete)
    ok = fileops::write(record.data(), record.size(), scratch) == record.size() && ok;
  std::fseek(wf.f, tail_start.pos, SEEK_SET);
  long tail = file_length(wf.f) - tail_start.pos;
  if (tail > 0) ok = copy_rest(wf.f, scratch, static_cast<size_t>(tail)) && ok;
  return ok && fileops::flush(scratch) == 0 && !std::ferror(scratch) &&
         fileops::sync(fileno(scratch)) == 0;
}

// The record with the line ends of the file it goes into: a CR before every LF
// that lacks one when the file's lines end in CR LF.
std::string with_file_line_ends(const WorldFile& wf, const std::string& record) {
  if (!wf.crlf) return record;
  std::string out;
  out.reserve(record.size() + record.size() / 16);
  for (size_t i = 0; i < record.size(); ++i) {
    if (record[i] == '\n' && (i == 0 || record[i - 1] != '\r')) out.push_back('\r');
    out.push_back(record[i]);
  }
  return out;
}

// Writes the world file with the change made into the scratch file and puts
// it in place of the world file.
StoreResult write_and_replace(WorldFile& wf, const StoreWords& words, FILE* scratch,
                              const StoreChange& change, const std::string& text) {
  StoreResult r;
  try {
    if (!write_scratch(wf, scratch, change.nr, change.mode, text)) {
      // The world file is untouched; the scratch file is incomplete.
      const int err = errno;
      r.status = StoreStatus::kFailed;
      say(r.said, words.cant_open_temp);
      say_cause(r.said, std::ferror(wf.f) ? wf.path : wf.temp_path, err);
      return r;
    }
    switch (replace_world_file(wf, words, scratch, r.said)) {
      case Placed::kDone:
        return r;
      case Placed::kChangedOutside:
        return refused(changed_outside(wf));
      case Placed::kFailed:
        r.status = StoreStatus::kFailed;
        return r;
      case Placed::kUnreadable:
        r.status = StoreStatus::kStranded;
        return r;
    }
  } catch (const NoCopyBuffer&) {
    r.status = StoreStatus::kStranded;
    say(r.said, "** CANNOT ALLOCATE 1 SINGLE CHAR!!! HELP!!!\n");
  }
  return r;
}

}  // namespace

std::vector<index_data> shifted_index(std::vector<index_data> index, int nr, StoreMode mode,
                                      int16_t virt, int32_t length) {
  if (mode == kStoreCreate) {
    // The new entry takes the position of the record it goes before.
    index_data entry = index[nr];
    entry.virtual_ = virt;
    index.insert(index.begin() + nr, entry);
  }
  // The old record's length; 0 for an inserted one, which shares its place
  // with the record after it. One byte is one character here.
  const int32_t old_bytes = index[nr + 1].pos - index[nr].pos;
  const int32_t old_chars = index[nr + 1].cpos - index[nr].cpos;
  for (size_t i = static_cast<size_t>(nr) + 1; i < index.size(); ++i) {
    index[i].pos += length - old_bytes;
    index[i].cpos += length - old_chars;
  }
  if (mode == kStoreDelete) index.erase(index.begin() + nr);
  return index;
}

std::string stored_record(const WorldFile& wf, int nr) {
  const int32_t from = wf.index[static_cast<size_t>(nr)].pos;
  std::string text(static_cast<size_t>(wf.index[static_cast<size_t>(nr) + 1].pos - from), '\0');
  const ssize_t got = pread(fileno(wf.f), text.data(), text.size(), from);
  text.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return text;
}

StoreResult check_change(const WorldFile& wf, const char* noun, const StoreChange& change) {
  const StoredRecord* record = change.record;
  if (record) {
    StoreResult misfit = misfit_refusal(noun, *record);
    if (misfit.status != StoreStatus::kDone) return misfit;
  }
  StoreResult file = file_refusal(wf, change.nr, change.mode);
  if (file.status != StoreStatus::kDone || !record) return file;
  return index_refusal(with_file_line_ends(wf, record->text),
                       change.mode == kStoreCreate ? record->virt : wf.virtual_at(change.nr));
}

StoreResult make_change(WorldFile& wf, const StoreWords& words, const StoreChange& change,
                        const std::function<void()>& written) {
  const SignalsDeferred until_written;  // a signal is acted on once the save is whole
  const std::string text =
      change.record ? with_file_line_ends(wf, change.record->text) : std::string();
  std::vector<index_data> index;
  try {
    index = shifted_index(wf.index, change.nr, change.mode, change.record ? change.record->virt : 0,
                          static_cast<int32_t>(text.size()));
  } catch (const std::bad_alloc&) {
    StoreResult r{StoreStatus::kStranded, {}};
    r.said.push_back({true, "load indices: " + std::string(std::strerror(ENOMEM)) + "\n"});
    return r;
  }
  FILE* scratch = nullptr;
  switch (const NewFile made = open_scratch(wf, scratch)) {
    case NewFile::kMade:
      break;
    case NewFile::kBusy:
      return refused("*** " + wf.temp_path +
                     " is in use by another orvocli's save: not written.\n");
    default: {
      const int err = errno;
      StoreResult r{StoreStatus::kFailed, {}};
      say(r.said, words.cant_open_temp);
      say_line(r.said, why_not_made(wf.temp_path, made, err));
      return r;
    }
  }
  const StoreResult r = write_and_replace(wf, words, scratch, change, text);
  // Closing the scratch file lets another tool's save use it.
  std::fclose(scratch);
  if (r.status != StoreStatus::kDone) return r;
  written();
  wf.index = std::move(index);
  wf.top = static_cast<int16_t>(wf.index.size() - 2);
  return r;
}
