// What the store's steps share: a kind's world file, a change of one of its
// records, and what a step says and how it ended.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "index.h"
#include "readfaults.h"
#include "recordformat.h"
#include "text.h"

// What tells one file on disk from another, and a changed one from itself.
struct FileIdentity {
  uint64_t dev = 0, ino = 0;
  int64_t size = 0, mtime_sec = 0, mtime_nsec = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct EarlyIndex;  // earlyindex.h

// A kind's world file: its settings, the open file and its index.
struct WorldFile {
  WorldFile(std::string file, std::string temp)
      : path(std::move(file)), temp_path(std::move(temp)) {}

  std::string path;                // the world file, opened as it stands
  std::string temp_path;           // the store's scratch file
  std::string dbpath;              // prefix of the kind's definition files
  FILE* f = nullptr;               // open for reading between operations
  std::unique_ptr<char[]> buffer;  // f's read buffer, larger than the default
  std::vector<index_data> index;
  int16_t top = 0;       // real number of the last record; top + 1 is the end marker
  FileIdentity indexed;  // the file the index was made from
  bool crlf = false;     // its lines end in CR LF, as a record written into it does
  // The index made for it on a thread as the session started, until opening
  // it takes it, and the identity it had when it took one (earlyindex.h).
  std::shared_ptr<EarlyIndex> early;
  std::optional<FileIdentity> early_identity;

  // The real number of the record with virtual number `virt`: the one lookup
  // of a record by its number. -1 when no record has it, also while the file
  // is not indexed yet.
  int real_number(int16_t virt) const;
  int insertion_position(int16_t virt) const { return ::insertion_position(index, top, virt); }
  int16_t virtual_at(int nr) const { return index[nr].virtual_; }
  // Positions the file at the start of record `nr` (or the end marker).
  void seek(int nr) const;
  // Record `nr`'s first string (the name list every kind is searched by),
  // read straight from the file.
  Text first_string(int nr) const { return string_at(nr, 0); }
  // Record `nr`'s `n`-th string (from 0), the ones before it read and dropped.
  Text string_at(int nr, int n) const;
  // The same for the record with virtual number `virt`; absent when no record has it.
  Text string_of(int16_t virt, int n) const;
  // That name list when one of its words matches `pattern`, else absent.
  Text matching_name(int nr, const char* pattern) const;
  // The real number of the `nr`-th match in index order (from 1), or -1.
  int find_nth(int nr, const char* pattern) const;
  // The same search giving the record's virtual number, or -1.
  int find_nth_virtual(int nr, const char* pattern) const {
    const int real = find_nth(nr, pattern);
    return real < 0 ? -1 : virtual_at(real);
  }
  // Prints `heading`, a line of dashes and "[number] name list" for every match.
  void list_matches(const char* heading, const char* pattern) const;
  // Closes the file (at shut-down), and forgets its index with it.
  void close();
  // True when the file at `path` is no longer the one the index was made
  // from: another program has written it since.
  bool changed_on_disk() const;
  // True when the tool may write the file; errno says why not.
  bool may_be_written() const;
};

// The world files a session works on, one of each kind, under the names
// they have until the configuration names others. A mode or a test that
// reads a world makes its own.
struct WorldFiles {
  WorldFile items{"tobj.obj", "ietemp.obj"};
  WorldFile mobiles{"tmob.mob", "metemp.mob"};
  WorldFile rooms{"twld.wld", "retemp.wld"};
  WorldFile zones{"tzon.zon", "zetemp.zon"};

  // The file of `kind`.
  WorldFile& of(Kind kind) {
    switch (kind) {
      case kItems:
        return items;
      case kMobiles:
        return mobiles;
      case kRooms:
        return rooms;
      default:
        return zones;
    }
  }
  const WorldFile& of(Kind kind) const { return const_cast<WorldFiles*>(this)->of(kind); }
};

// The words a kind's store speaks.
struct StoreWords {
  const char* create_prompt;   // the question before an insertion
  const char* save_prompt;     // before a replacement
  const char* delete_prompt;   // before a deletion
  const char* cant_open_temp;  // the scratch file cannot be created
  const char* prefix;          // put before the reopen messages ("" or "*** ")
};

// What a change does to record `nr`: delete it, replace it, or insert a new
// record before it.
enum StoreMode { kStoreDelete, kStoreSave, kStoreCreate };

// The index once record `nr` is changed: every later entry moves by the new
// record's length (`length`; 0 for a deletion) less the old one's. An
// inserted record (number `virt`) takes the position of the one it goes
// before; a deleted record's entry goes.
std::vector<index_data> shifted_index(std::vector<index_data> index, int nr, StoreMode mode,
                                      int16_t virt, int32_t length);

// A record as the store takes it: its number and the faults of its reading,
// and its text as its writer writes it.
struct StoredRecord {
  int16_t virt;
  const ReadFaults& faults;
  std::string text;
};

// A change of record `nr` of a world file: `record` is the new record, none
// for a deletion.
struct StoreChange {
  int nr;
  StoreMode mode;
  const StoredRecord* record;
};

// A line the store has to say, for its caller to print: one of the tool's
// messages for standard output, or a line for standard error (a cause) as
// it is written there.
struct SaidLine {
  bool to_stderr;
  std::string text;
  bool operator==(const SaidLine&) const = default;
};
using Said = std::vector<SaidLine>;
// Prints what was said, each line on its stream, in its order.
void tell_said(const Said& said);

enum class StoreStatus {
  kDone,     // the world file holds the change
  kRefused,  // it does not and is as it was; the session goes on
  kFailed,   // it does not, and the session cannot go on
  kInUse,    // another orvocli holds the world file: the session cannot start
  // The session cannot go on, and nothing of the change is kept: the world
  // file holds it and cannot be read again, or no memory was left for its
  // index or for a copy buffer of a single byte.
  kStranded,
};

// How a step of the store ended, and what it has to say about it.
struct StoreResult {
  StoreStatus status = StoreStatus::kDone;
  Said said;
};
