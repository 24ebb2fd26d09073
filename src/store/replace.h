// Putting a save's new contents in place of the world file.
#pragma once

#include <cstdio>

#include "worldfile.h"

enum class Placed {
  kDone,            // the world file holds the new contents and is open again
  kChangedOutside,  // another program wrote the world file: it was left alone
  kFailed,          // a file operation failed; its message and cause are said
  kUnreadable,      // the world file holds the new contents but cannot be read again
};

// Puts the contents of `scratch` (complete and synced) in place of the world
// file: by a rename of a copy that keeps the file's identity, or else by a
// journalled write in place. A failure's message and cause go to `said`.
Placed replace_world_file(WorldFile& wf, const StoreWords& words, FILE* scratch, Said& said);
