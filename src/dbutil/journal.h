// The journal that protects a world file written in place: a complete,
// synced copy of the new contents, from which a later start-up finishes a
// write that was interrupted.
#pragma once

#include <sys/stat.h>

#include <cstdio>

#include "newfile.h"
#include "savefiles.h"
#include "store.h"

// The journal of a write in place of the world file `st` describes: beside
// the scratch file, which a save can always write, and named after the world
// file's identity, so that tools sharing a scratch path keep theirs apart.
std::string journal_path(const WorldFile& wf, const struct stat& st);
// Writes the journal `path` of the new contents `source` (`length` bytes,
// read from its start) for the world file `st` describes, made anew with no
// wider modes than that file's. Returns it, to go once the write in place is
// done; none, with errno set and no journal left, when it cannot be written
// completely (`made` tells when it could not even be made).
TempFile write_journal(const std::string& path, const struct stat& st, FILE* source, long length,
                       NewFile& made);
// Writes `length` bytes of `source`, from its current position, over the
// file `target` and cuts it there; false, with errno set, on failure.
bool write_in_place(const std::string& target, FILE* source, long length);
// At start-up, under the world file's lock: finishes an interrupted write in
// place from a complete journal, or drops an incomplete one (the world file
// was not touched yet), saying so on standard error.
void recover_interrupted_write(const WorldFile& wf);
