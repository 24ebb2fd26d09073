// One world file of a kind and the record store that rewrites it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dutil.h"

// What tells one file on disk from another, and a changed one from itself.
struct FileIdentity {
  uint64_t dev = 0, ino = 0;
  int64_t size = 0, mtime_sec = 0, mtime_nsec = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Real numbers are 16 bits wide, the end marker's too: an index counts at
// most this many records.
inline constexpr int kMaxRecords = INT16_MAX;

// A kind's world file: its settings, the open file and its index.
struct WorldFile {
  WorldFile(std::string file, std::string temp) : path(std::move(file)), temp_path(std::move(temp)) {}

  std::string path;       // the world file, opened as it stands
  std::string temp_path;  // the store's scratch file
  std::string dbpath;     // prefix of the kind's definition files
  FILE* f = nullptr;      // open for reading between operations
  std::vector<char> buffer;  // f's read buffer, larger than the default
  std::vector<index_data> index;
  int16_t top = 0;  // real number of the last record; top + 1 is the end marker
  FileIdentity indexed;  // the file the index was made from

  int real_number(int16_t virt) const { return ::real_number(index, top, virt); }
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
  // Prints `heading`, a line of dashes and "[number] name list" for every match.
  void list_matches(const char* heading, const char* pattern) const;
  // Closes the file (at shut-down).
  void close();
  // True when the file at `path` is no longer the one the index was made
  // from: another program has written it since.
  bool changed_on_disk() const;
};

// Opens the world file for reading, offering to create it with `write_new`
// when it is missing, and builds the index.
void open_world_file(WorldFile& wf, const std::function<void(FILE*)>& write_new);

// The words a kind's store speaks.
struct StoreWords {
  const char* create_prompt;   // mode 3 question
  const char* save_prompt;     // mode 2 question
  const char* delete_prompt;   // mode 1 question
  const char* cant_open_temp;  // the scratch file cannot be created
  const char* prefix;          // put before the reopen messages ("" or "*** ")
};

enum StoreMode { kStoreDelete = 1, kStoreSave = 2, kStoreCreate = 3 };

// Deletes (mode 1), replaces (2) or inserts (3) record `nr`, after the kind's
// question. `virt` is the new record's number (mode 3), `write_record` writes
// the record (modes 2 and 3), `before_delete` runs once a deletion is
// confirmed. Returns 1 when the file was changed, 0 when the question was
// refused or the change was (a message says so; a record that was not
// written is kept in a rescue file).
int store_change(WorldFile& wf, const StoreWords& words, int nr, int mode, int16_t virt,
                 const std::function<void(FILE*)>& write_record,
                 const std::function<void()>& before_delete = {});
