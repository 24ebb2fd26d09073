// The journal that protects a world file written in place: a complete,
// synced copy of the new contents and of the old ones they overwrite, from
// which a later start-up finishes a write that was interrupted, but only on
// the file it was written for.
#pragma once

#include <sys/stat.h>

#include <string>

#include "inplace.h"
#include "newfile.h"
#include "rescue.h"
#include "savefiles.h"
#include "worldfile.h"

// The journal of a write in place of the world file `st` describes: beside
// the scratch file, which a save can always write, and named after the world
// file's identity, so that tools sharing a scratch path keep theirs apart.
std::string journal_path(const WorldFile& wf, const struct stat& st);
// Writes the journal `path` of the write in place `w` of the world file `st`
// describes, made anew with no wider modes than that file's. Returns it, to
// go once the write in place is done; none, with errno set and no journal
// left, when it cannot be written completely (`made` tells when it could not
// even be made).
TempFile write_journal(const std::string& path, const struct stat& st, const InPlaceWrite& w,
                       NewFile& made);
// At start-up, under the world file's lock: finishes an interrupted write in
// place from a complete journal when the file is provably the one it was
// written for (its old contents, or those partly overwritten by the new
// ones); keeps the new contents of any other complete journal in a rescue
// file and leaves the world file alone; drops an incomplete journal (the
// world file was not touched yet). Each is said, for standard error;
// kFailed when the file could not be finished, and the session cannot start.
StoreResult recover_interrupted_write(const WorldFile& wf, RescueNaming naming);
