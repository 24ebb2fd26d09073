// The files of the world in the current directory that the tool reads or
// keeps, which no file the tool writes on its own account may name.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store.h"

// A file, and what to call it in a message.
struct Guarded {
  std::string path;
  std::string what;  // "the room file", "the definition file rflags.def"
};

// Whether a path names the file `path` names: where either exists, by
// identity (which also tells a hard link or a symbolic one); where neither
// does, by name once `.`, `..` and links, to the directories or to a file
// not there yet, are resolved. `path` is looked up once for every path it
// is held against.
class SameFileAs {
 public:
  explicit SameFileAs(std::string path);
  bool operator()(const std::string& other) const;

 private:
  std::string path_;
  struct stat st_ {};
  bool exists_;                                            // looked up after st_ is made
  mutable std::optional<std::filesystem::path> resolved_;  // where it leads, once asked
};

// Adds every definition file the path prefix `prefix` can name.
void add_definition_files(const std::string& prefix, std::vector<Guarded>& files);

// The four world files, their scratch files (but for the one of `own`, when
// given), iconfig.def, the help file and every definition file the path
// prefix `dbpath` can name.
std::vector<Guarded> guarded_files(const WorldFiles& world, const std::string& dbpath,
                                   const WorldFile* own = nullptr);
