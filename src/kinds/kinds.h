// Layer kinds: what every kind shares: its descriptor and the road through its editor
//
// One descriptor per kind of record (items, mobiles, rooms, zones): what
// tells the kinds apart. Cloning, purging, showing and saving are written
// once over it, here; each kind's header declares how its descriptor is
// made over a world file, the session makes one of each over its own files,
// and the record commands take it from the session by the kind their
// command-table entry names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "definitions.h"
#include "index.h"
#include "recordformat.h"
#include "settings.h"
#include "store.h"

class Console;

// What a kind's display and editor read of the session besides the record.
struct KindContext {
  const Settings& settings;
  const Definitions& defs;
  Console& console;  // where the editors read their answers
};

// What tells a kind from the others, whatever its record type.
struct KindFacts {
  WorldFile& world;
  const char* noun;          // "Item": in the clone and refusal messages
  const char* list_heading;  // above the list of matches
  StoreWords words;
  // What else a confirmed deletion of record `nr` of `wf` does: a warning
  // when the world still names the record (the kinds other records refer
  // to), and the kind's own consequence (null: none). Functions, since a
  // kind made for a session is bound to what of it the kind reaches.
  std::optional<Kind> referenced_as;
  std::function<void(const WorldFile& wf, int nr)> deleted;
  // Refuses, with a message, the purge of record `nr` of `wf` (null: never).
  std::function<bool(const WorldFile& wf, int nr)> purge_refused;
  // A confirmed save tells how many lines of the record it added and
  // removed: the builder reads a zone's reset commands line by line.
  bool tells_lines = false;
};

// The session cannot go on: a world file cannot be opened or the builder
// would not have it created, or a change of one failed midway. What
// happened has been said and what was not written kept; the shell ends the
// program with `status`, 1 when it was refused what it needs to start.
struct SessionEnds {
  int status = 0;
};

// Opens the world file for reading, offering to create it with `write_new`
// when it is missing, and builds the index; says what each step says.
void open_world_file(Console& console, WorldFile& wf, void (*write_new)(FILE*));

// What a purge's caller does alongside the deletion, which the kind need not
// know: `confirmed` runs once the builder confirmed it, as the file is
// about to be written; `deleted` once the file no longer holds the record.
struct AlongsideDeletion {
  std::function<void()> confirmed;
  std::function<void()> deleted;
};

class RecordKind : public KindFacts {
 public:
  explicit RecordKind(const KindFacts& facts) : KindFacts(facts) {}

  // Copies record `nr` (the default record when negative) to number `virt`,
  // after the kind's question; nothing when `virt` is taken.
  virtual void clone(Console& console, const Settings& settings, int nr, int16_t virt) const = 0;
  virtual void show(const KindContext& context, int nr) const = 0;
  // Runs the kind's editor on record `nr`.
  virtual void edit(const KindContext& context, int nr) const = 0;
  // Reads record `nr` as its editor does and saves it unchanged.
  virtual void resave(Console& console, const Settings& settings, int nr) const = 0;

  // Deletes record `nr` after the kind's question.
  void purge(Console& console, int nr, const AlongsideDeletion& alongside = {}) const;
  // Makes `change` to the kind's world file after the kind's question,
  // saying what the store says; once a deletion is confirmed, `alongside`
  // and the kind's consequences of it follow. True when the file was
  // changed; false when the question was refused or the change was (a
  // record that was not written is kept in a rescue file). Throws
  // SessionEnds when the session cannot go on.
  bool store(Console& console, const StoreChange& change,
             const AlongsideDeletion& alongside = {}) const;
  // The real number of the `n`-th record matching `pattern` (from 1), or -1.
  int find_nth(int n, const char* pattern) const { return world.find_nth(n, pattern); }
  // The same search giving the record's virtual number, or -1.
  int find_nth_virtual(int n, const char* pattern) const {
    return world.find_nth_virtual(n, pattern);
  }
  // Lists the records matching `pattern` under the kind's heading.
  void list(const char* pattern) const { world.list_matches(list_heading, pattern); }

 protected:
  ~RecordKind() = default;
  // Where a clone to `virt` goes, with the message that says what is made;
  // -1, with its own message, when the number is taken.
  int clone_position(bool from_default, int16_t source_virt, int16_t virt) const;
};

// A file in memory, to have a writer's output as text.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  FILE* get() const { return file_; }
  // What was written; the file is closed.
  std::string text();

 private:
  char* buffer_ = nullptr;
  size_t length_ = 0;
  FILE* file_ = nullptr;
};

template <class Record>
class KindOf;

// The operations of a kind that take its record type.
template <class Record>
struct RecordOps {
  const Record& default_record;  // what a create starts from
  // Reads record `nr` of `wf`; only the item kind's reader takes a setting.
  std::unique_ptr<Record> (*read)(const WorldFile& wf, const Settings& settings, int nr,
                                  RecordNumber by);
  void (*write)(FILE* f, const Record& record);
  void (*display)(const KindContext& context, const Record& record);
  // The editor of record `nr` of `kind`.
  std::function<void(const KindContext& context, const KindOf<Record>& kind, int nr)> edit;
  // What a clone takes of its source (null: all of it).
  Record (*cloned)(const Record& source) = nullptr;
  // How the editor reads a record it saves (null: as `read` does).
  std::unique_ptr<Record> (*read_whole)(const WorldFile& wf, const Settings& settings, int nr,
                                        RecordNumber by) = nullptr;
};

template <class Record>
class KindOf final : public RecordKind {
 public:
  KindOf(const KindFacts& facts, const RecordOps<Record>& ops) : RecordKind(facts), ops(ops) {}

  const RecordOps<Record> ops;

  // Replaces record `nr` by `record` (kStoreSave), inserts it at `nr`
  // (kStoreCreate) or deletes record `nr` (kStoreDelete, no record), as
  // store does.
  bool save(Console& console, int nr, StoreMode mode, const Record* record) const {
    if (!record) return store(console, {nr, mode, nullptr});
    const StoredRecord stored{record->virt_number, record->faults, text(*record)};
    return store(console, {nr, mode, &stored});
  }

  // Copies `source` to number `virt`, after the kind's question.
  // `fit`, when given, makes the copy fit its place `at` before it is written.
  void clone_from(Console& console, const Record& source, int16_t virt,
                  const std::function<void(Record&, int at)>& fit = nullptr) const {
    const int at = clone_position(&source == &ops.default_record, source.virt_number, virt);
    if (at < 0) return;
    Record copy = ops.cloned ? ops.cloned(source) : source;
    copy.virt_number = virt;
    if (fit) fit(copy, at);
    save(console, at, kStoreCreate, &copy);
  }

  void clone(Console& console, const Settings& settings, int nr, int16_t virt) const override {
    if (nr < 0)
      clone_from(console, ops.default_record, virt);
    else
      clone_from(console, *ops.read(world, settings, nr, RecordNumber::kReal), virt);
  }

  void show(const KindContext& context, int nr) const override {
    ops.display(context, *ops.read(world, context.settings, nr, RecordNumber::kReal));
  }

  void edit(const KindContext& context, int nr) const override { ops.edit(context, *this, nr); }

  void resave(Console& console, const Settings& settings, int nr) const override {
    save(console, nr, kStoreSave,
         (ops.read_whole ? ops.read_whole : ops.read)(world, settings, nr, RecordNumber::kReal)
             .get());
  }

  // The record as its writer writes it.
  std::string text(const Record& record) const {
    MemoryFile file;
    ops.write(file.get(), record);
    return file.text();
  }
};
