// The record store: every change of a world file goes through here. The new
// contents are built in the scratch file, then put in place of the world file
// (replace.cpp), so that the world file on disk is always either the old or
// the new one, whatever happens in between. A change that is refused or
// fails after the builder's work was done keeps that work in a rescue file.
#include "store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "check/references.h"
#include "fileops.h"
#include "interrupts.h"
#include "kinds.h"
#include "linediff.h"
#include "newfile.h"
#include "replace.h"
#include "rescue.h"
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

// Checked before the question and again just before the new file takes its place.
void say_changed_outside(const WorldFile& wf) {
  std::printf("*** %s was changed outside this session; restart to reload it.\n", wf.path.c_str());
}

// Refuses, with a message, a change the world file cannot take: one it no
// longer is, one it may not be written, or a record more than its index can count.
bool may_change(const WorldFile& wf, int nr, StoreMode mode) {
  if (wf.changed_on_disk()) {
    // Its index no longer describes it: writing at those positions would
    // corrupt what the other program wrote.
    say_changed_outside(wf);
    return false;
  }
  // A caller that looked a record up by a number the index does not hold
  // (a damaged # line) has no place to change.
  if (nr < 0 || nr > wf.top + (mode == kStoreCreate ? 1 : 0)) {
    std::printf("*** The record is not in %s: not written.\n", wf.path.c_str());
    return false;
  }
  if (mode == kStoreCreate && wf.top + 1 >= kMaxRecords) {
    std::printf("*** %s holds %d records, as many as an index can count: not written.\n",
                wf.path.c_str(), kMaxRecords);
    return false;
  }
  if (!wf.may_be_written()) {
    int err = errno;
    std::printf("*** %s may not be written: not written.\n", wf.path.c_str());
    tell_cause(wf.path, err);
    return false;
  }
  return true;
}

bool confirmed(const StoreWords& words, StoreMode mode) {
  if (mode == kStoreDelete) {
    std::printf("%s", words.delete_prompt);
    return AskYesNo("yes") == 1;
  }
  std::printf("%s", mode == kStoreCreate ? words.create_prompt : words.save_prompt);
  return AskYesNo("no") == 0;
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

// Refuses, with a message, a record whose file numbers its fields could not hold.
bool misfits(const RecordKind& kind, const StoredRecord& record) {
  if (record.faults.misfit.empty()) return false;
  std::printf("*** %s #%d, %s: not written.\n", kind.noun, record.virt,
              record.faults.misfit.c_str());
  return true;
}

// The index as it is once the change is made.
std::vector<index_data> changed_index(const std::vector<index_data>& index, int nr, StoreMode mode,
                                      int16_t virt, int32_t length) {
  try {
    return shifted_index(index, nr, mode, virt, length);
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    sys_error("load indices");
  }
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

// Starts counting what still names record `nr`, which a confirmed deletion
// removes: while the file is written when the count reads other files (it
// costs about what the write does), else once the file is replaced, since a
// file written in place is half written meanwhile.
void start_count(const RecordKind& kind, int nr, ReferenceWarning& warning, bool replaced) {
  if (kind.referenced_as && counting_reads(*kind.referenced_as, kind.world) == replaced)
    warning.start(*kind.referenced_as, kind.world.virtual_at(nr));
}

// What else a confirmed deletion of record `nr` does, before the index drops it.
void deletion_follows(const RecordKind& kind, int nr, ReferenceWarning& warning) {
  start_count(kind, nr, warning, true);
  warning.deleted();
  if (kind.deleted) kind.deleted(nr);
}

// Record `nr` as the world file holds it, read beside the file's stream.
std::string stored_record(const WorldFile& wf, int nr) {
  const int32_t from = wf.index[static_cast<size_t>(nr)].pos;
  std::string text(static_cast<size_t>(wf.index[static_cast<size_t>(nr) + 1].pos - from), '\0');
  const ssize_t got = pread(fileno(wf.f), text.data(), text.size(), from);
  text.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return text;
}

std::string counted_lines(size_t n) {
  return std::to_string(n) + (n == 1 ? " line" : " lines");
}

// What a confirmed change wrote, on standard error: "saved zone 30 to
// tzon.zon, 1 line added". `before` is the record as the file held it.
void tell_saved(const RecordKind& kind, StoreMode mode, int16_t virt, const std::string& before,
                const std::string& after) {
  std::string noun = kind.noun;
  for (char& c : noun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string what =
      mode == kStoreDelete
          ? "deleted " + noun + " " + std::to_string(virt) + " from " + kind.world.path
      : mode == kStoreCreate
          ? "saved new " + noun + " " + std::to_string(virt) + " to " + kind.world.path
          : "saved " + noun + " " + std::to_string(virt) + " to " + kind.world.path;
  if (kind.tells_lines && mode != kStoreDelete) {
    const LineChanges c = count_changes(split_lines(before), split_lines(after));
    std::vector<std::string> parts;
    if (c.added) parts.push_back(counted_lines(c.added) + " added");
    if (c.removed) parts.push_back(counted_lines(c.removed) + " removed");
    what += parts.empty() ? ", no line changed" : ", " + parts[0];
    if (parts.size() > 1) what += ", " + parts[1];
  }
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s\n", what.c_str());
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

int store_change(const RecordKind& kind, int nr, StoreMode mode, const StoredRecord* record) {
  WorldFile& wf = kind.world;
  ReferenceWarning warning;  // its line comes after everything the store says
  const std::string text = record ? with_file_line_ends(wf, record->text) : std::string();
  // What the builder made is kept whenever it does not reach the world file,
  // as the writer wrote it: the zones' own rescue of a model does the same.
  auto rescue = [&] {
    if (record) write_rescue(wf, record->text);
  };
  if (record && misfits(kind, *record)) {
    rescue();
    return 0;
  }
  if (!may_change(wf, nr, mode) ||
      (record && !fits_index(text, mode == kStoreCreate ? record->virt : wf.virtual_at(nr)))) {
    rescue();
    return 0;
  }
  if (!confirmed(kind.words, mode)) {
    std::printf("Not Done.\n");
    return 0;
  }
  const SignalsDeferred until_written;  // a signal is acted on once the save is whole
  const int16_t virt = mode == kStoreCreate ? record->virt : wf.virtual_at(nr);
  const std::string before =
      kind.tells_lines && mode == kStoreSave ? stored_record(wf, nr) : std::string();
  if (mode == kStoreDelete) start_count(kind, nr, warning, false);

  std::vector<index_data> index = changed_index(wf.index, nr, mode, record ? record->virt : 0,
                                                static_cast<int32_t>(text.size()));
  FILE* scratch = nullptr;
  switch (const NewFile made = open_scratch(wf, scratch)) {
    case NewFile::kMade:
      break;
    case NewFile::kBusy:
      std::printf("*** %s is in use by another orvocli's save: not written.\n",
                  wf.temp_path.c_str());
      rescue();
      return 0;
    default: {
      const int err = errno;
      std::printf("%s", kind.words.cant_open_temp);
      tell_not_made(wf.temp_path, made, err);
      rescue();
      end_program();
    }
  }
  if (!write_scratch(wf, scratch, nr, mode, text)) {
    // The world file is untouched; the scratch file is incomplete.
    std::printf("%s", kind.words.cant_open_temp);
    tell_cause(std::ferror(wf.f) ? wf.path : wf.temp_path, errno);
    rescue();
    end_program();
  }

  const Placed placed = replace_world_file(wf, kind.words, scratch);
  // Closing the scratch file lets another tool's save use it.
  std::fclose(scratch);
  switch (placed) {
    case Placed::kChangedOutside:
      say_changed_outside(wf);
      rescue();
      return 0;
    case Placed::kFailed:
      rescue();
      end_program();
    case Placed::kDone:
      break;
  }
  tell_saved(kind, mode, virt, before, record ? record->text : std::string());
  if (mode == kStoreDelete) deletion_follows(kind, nr, warning);
  wf.index = std::move(index);
  wf.top = static_cast<int16_t>(wf.index.size() - 2);
  return 1;
}
