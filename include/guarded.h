// The files of the world in the current directory that the tool reads or
// keeps, which no file the tool writes on its own account may name.
#pragma once

#include <string>
#include <vector>

#include "store.h"

// A file, and what to call it in a message.
struct Guarded {
  std::string path;
  std::string what;  // "the room file", "the definition file rflags.def"
};

// The same file: where either exists, by identity (which also tells a hard
// link or a symbolic one); where neither does, by name once `.`, `..` and
// links, to the directories or to a file not there yet, are resolved.
bool same_file(const std::string& a, const std::string& b);

// Adds every definition file the path prefix `prefix` can name.
void add_definition_files(const std::string& prefix, std::vector<Guarded>& files);

// The four world files, their scratch files (but for the one of `own`, when
// given), iconfig.def, the help file and every definition file the path
// prefix `dbpath` can name.
std::vector<Guarded> guarded_files(const std::string& dbpath, const WorldFile* own = nullptr);
