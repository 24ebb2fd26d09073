// What every kind does the same way with its descriptor.
#include "kinds.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "console.h"
#include "journal.h"
#include "linediff.h"
#include "prompts.h"
#include "rescue.h"

namespace {

// Opens world files and carries changes into them by one road shared by the kinds.
// RecordKind::store checks a change, asks the builder, then has make_change write it; purge and
// KindOf's save and clone all go through it. A record turned down by the check, or by a refused or
// failed write, goes to a rescue file, and outcomes the session cannot go on after leave as
// SessionEnds. MemoryFile turns what a writer sends to a FILE* into the text that store takes.
bool confirmed(Console& console, const StoreWords& words, StoreMode mode) {
  // A deletion needs exactly 1 for "yes", a save or create exactly 0 for "no", so any other return
  // value counts as a refusal in both cases.
  if (mode == kStoreDelete) {
    std::printf("%s", words.delete_prompt);
    return AskYesNo(console, "yes") == 1;
  }
  std::printf("%s", mode == kStoreCreate ? words.create_prompt : words.save_prompt);
  return AskYesNo(console, "no") == 0;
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
    // Two lines added and one removed give ", 2 lines added, 1 line removed"; a count of zero is
    // left out.
    std::vector<std::string> parts;
    if (c.added) parts.push_back(counted_lines(c.added) + " added");
    if (c.removed) parts.push_back(counted_lines(c.removed) + " removed");
    what += parts.empty() ? ", no line changed" : ", " + parts[0];
    if (parts.size() > 1) what += ", " + parts[1];
  }
  // Flushed first, so that what was already printed stands before this line when both streams go
  // to one terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: %s\n", what.c_str());
}

// Says what a step of opening a world file said, and ends the session when
// the step did not get done.
void tell_step(const StoreResult& step) {
  tell_said(step.said);
  if (step.status == StoreStatus::kInUse) throw SessionEnds{1};
  if (step.status != StoreStatus::kDone) throw SessionEnds{};
}

}  // namespace

void open_world_file(Console& console, WorldFile& wf, void (*write_new)(FILE*)) {
  const StoreResult opened = open_for_reading(wf);
  if (opened.status != StoreStatus::kDone) {
    tell_said(opened.said);
    std::printf("Want to create a new one (YES/no)? ");
    if (AskYesNo(console, "no")) throw SessionEnds{};
    tell_step(create_world_file(wf, write_new));
  }
  // The lock comes before the recovery and the clean-up, so these run only once the file is held.
  // The index comes last, because it must describe the file as the recovery left it.
  tell_step(lock_world_file(wf));
  tell_step(recover_interrupted_write(wf, console.rescue_naming()));
  tell_said(remove_leftovers(wf));
  tell_step(index_world_file(wf));
}

void RecordKind::purge(Console& console, int nr, const AlongsideDeletion& alongside) const {
  if (purge_refused && purge_refused(world, nr)) return;
  store(console, {nr, kStoreDelete, nullptr}, alongside);
}

bool RecordKind::store(Console& console, const StoreChange& change,
                       const AlongsideDeletion& alongside) const {
  const StoredRecord* record = change.record;
  // What the builder made is kept whenever it does not reach the world file,
  // as the writer wrote it: the zones' own rescue of a model does the same.
  auto keep = [&] {
    if (record) write_rescue(world, record->text, console.rescue_naming());
  };
  const StoreResult checked = check_change(world, noun, change);
  if (checked.status != StoreStatus::kDone) {
    tell_said(checked.said);
    keep();
    return false;
  }
  if (!confirmed(console, words, change.mode)) {
    std::printf("Not Done.\n");
    return false;
  }
  const bool deletion = change.mode == kStoreDelete;
  // Taken before the write: a created record has no index entry yet, and after a deletion position
  // `nr` no longer stands for the deleted record.
  const int16_t virt = change.mode == kStoreCreate ? record->virt : world.virtual_at(change.nr);
  const std::string before =
      tells_lines && change.mode == kStoreSave ? stored_record(world, change.nr) : std::string();
  // Runs before the write, so it has already happened even if make_change then fails; `deleted` is
  // the hook for what depends on the record being gone.
  if (deletion && alongside.confirmed) alongside.confirmed();
  const StoreResult made = make_change(world, words, change, [&] {
    tell_saved(*this, change.mode, virt, before, record ? record->text : std::string());
    if (!deletion) return;
    if (alongside.deleted) alongside.deleted();
    if (deleted) deleted(world, change.nr);
  });
  tell_said(made.said);
  // A failed write does both, and in this order, since the throw would skip the rescue.
  if (made.status == StoreStatus::kRefused || made.status == StoreStatus::kFailed) keep();
  if (made.status == StoreStatus::kFailed || made.status == StoreStatus::kStranded)
    throw SessionEnds{};
  return made.status == StoreStatus::kDone;
}

int RecordKind::clone_position(bool from_default, int16_t source_virt, int16_t virt) const {
  // A negative position means the number is taken; it is returned as it is, and clone_from stops
  // on it before copying anything.
  const int at = world.insertion_position(virt);
  if (at < 0)
    std::printf("Given %s-Number is already used! Clone canceled.\n", noun);
  else if (from_default)
    std::printf("Creating Dummy-%s at [%d].\n", noun, virt);
  else
    std::printf("Cloning %s from [%d] to [%d].\n", noun, source_virt, virt);
  return at;
}

// The stream keeps the addresses of buffer_ and length_ and updates them on a flush or close, so
// the object must not be copied. Both are declared before file_, so their initialisers are over
// when the stream is opened.
MemoryFile::MemoryFile() : file_(open_memstream(&buffer_, &length_)) {
  if (!file_) throw std::bad_alloc();
}

MemoryFile::~MemoryFile() {
  // Closed before the buffer is freed, since closing may still write to it; file_ is null here
  // once text() has run.
  if (file_) std::fclose(file_);
  std::free(buffer_);
}

std::string MemoryFile::text() {
  // Closing brings buffer_ and length_ up to date. It also makes text() a call for one time only,
  // and the null keeps the destructor from closing again.
  std::fclose(file_);
  file_ = nullptr;
  return std::string(buffer_, length_);
}
