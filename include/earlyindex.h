// The indexes of the world files made as a session starts, each on a thread
// of its own, while the session reads its definition files and opens the
// world files one after another: opening a file takes its index from there
// when it was made from the very file it has open.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <initializer_list>

#include "store.h"

// Starts indexing each of `files`, by its path, on a thread of its own. The
// threads touch nothing of the session's: each opens its file itself.
void start_early_indexing(std::initializer_list<const WorldFile*> files);

// Waits for the index made for `wf` and gives it to `wf` when it was made
// from the file `wf` has open, unchanged since the scan began: true then.
// Else the index is dropped, and `wf` is to be indexed as always.
bool take_early_index(WorldFile& wf);

// True when the file `st` describes last changed before `now`, read from the
// clock files are stamped by (CLOCK_REALTIME_COARSE), by more than a stamp's
// precision: a change after `now` then gives it another ctime. Only such a
// file is indexed early. A file system that stamps whole seconds may round a
// stamp down by two.
bool changed_before(const struct stat& st, const timespec& now);
