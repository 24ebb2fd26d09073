// The indexes of the world files made as a session starts, each on threads
// of its own, while the session reads its definition files and opens the
// world files one after another: opening a file takes its index from there
// when it was made from the very file it has open.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "index.h"
#include "worldfile.h"

// More to read of a file on its thread once its index is made: the file
// open for reading, and the index. What it writes must outlive the thread
// (see stop_early_indexing).
using AfterIndexing =
    std::function<void(int fd, const std::vector<index_data>& index, int16_t top)>;

struct EarlyFile {
  WorldFile* file;  // holds the index until opening it takes it
  AfterIndexing after = nullptr;
};

// Starts indexing each of `files`, by its path, on a thread of its own (and
// a large one's parts on more). The threads touch nothing of the session's:
// each file's opens it itself. Each file holds its index until it takes it.
void start_early_indexing(std::initializer_list<EarlyFile> files);

// Waits for the threads of the indexes of `files` not taken yet and drops
// them: what their reading after indexing writes is not written any more.
void stop_early_indexing(std::initializer_list<WorldFile*> files);

// Waits for the index made for `wf` and gives it to `wf` when it was made
// from the file `wf` has open, unchanged since the scan began: true then.
// Else the index is dropped, and `wf` is to be indexed as always.
bool take_early_index(WorldFile& wf);
// The identity `wf` had when it took its early index; none when it was
// indexed otherwise. What was read after indexing holds for that file.
std::optional<FileIdentity> early_index_identity(const WorldFile& wf);

// True when the file `st` describes last changed before `now`, read from the
// clock files are stamped by (CLOCK_REALTIME_COARSE), by more than a stamp's
// precision: a change after `now` then gives it another ctime. Only such a
// file is indexed early. A file system that stamps whole seconds may round a
// stamp down by two.
bool changed_before(const struct stat& st, const timespec& now);
