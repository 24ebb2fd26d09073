// A world file written in place, for a file that cannot be replaced by a
// copy. Everything that can fail without harm (reading, the journal,
// reserving the disk space) is done before the first byte; the file is torn
// only for one write from memory, and the cut that ends it.
#pragma once

#include <cstdio>
#include <string>

// What a write in place changes: the file's new contents, and the old
// contents it overwrites, from the first byte that differs on.
struct InPlaceWrite {
  std::string new_contents;  // the whole file as the save makes it
  size_t from = 0;           // the first byte that differs; those before it stay
  std::string old_region;    // the old contents from `from` to their end
};

// Reads the whole stream `f` from its start into `out`; false when a read fails.
bool read_whole(FILE* f, std::string& out);
// Reads the old contents `old_file` and the new ones `new_file`, both from
// their start, into what a write in place changes; false, with errno set,
// when one cannot be read whole.
bool plan_write_in_place(FILE* old_file, FILE* new_file, InPlaceWrite& w);

enum class Written {
  kWhole,      // the file holds the new contents, synced
  kUntouched,  // it could not be opened or the disk space could not be reserved: it is as it was
  kCutShort,   // the write began and failed: the file may be torn
};

// Writes `w` over the file `target`, holding the old contents `w` records;
// errno is set when it is not whole.
Written write_in_place(const std::string& target, const InPlaceWrite& w);
