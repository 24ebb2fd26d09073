// The world of the current directory read for a mode that only looks at it
// (check, map): nothing is created, locked or changed, and what the session
// would say on standard output goes to standard error.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kinds.h"
#include "store.h"
#include "worldtext.h"

// What the session would refuse to start on, met while the world was read:
// the file, the offset reached there (-1: not known), what the session said
// and the finding's code.
struct Refusal {
  std::string file;
  long offset;
  std::string said;
  const char* code;
};

// The session's readers of its configuration file (iconfig.def) and its help
// file (and its release), which the shell passes to a mode: a mode reads them as a session does.
struct SessionReaders {
  void (*config)(Settings& settings, WorldFiles& files);
  void (*help)();
};

struct ReadOnlyWorld {
  WorldFiles opened;  // as the configuration names them, opened over `files`
  Settings settings;  // of the configuration file
  Definitions defs;   // of the definition files
  WorldText files[kKinds];
  std::vector<Refusal> refusals;
};

// Reads iconfig.def and the definition files, then the four world files into
// memory, each opened for the readers as a stream over that memory (its
// index is left to the caller). What the session would refuse to start on
// in iconfig.def and the definition files is noted in `world`. A file that changes while it is
// read, or that a save is writing in place, is read again a few times. False, with a message on
// standard error from `mode` ("check", "map"), when a world file cannot be read, or never once
// stood still for the read.
bool load_world(ReadOnlyWorld& world, const char* mode, const SessionReaders& readers);

// Reads the help file as the session does, noting in `world` what the
// session would refuse to start on; what it says of the file is not told.
void read_help(ReadOnlyWorld& world, const SessionReaders& readers);

// Builds every kind's index as the session does; false, with a message on
// standard error, when a file cannot be indexed.
bool index_world(ReadOnlyWorld& world);

// Points standard output at standard error while it lives.
class StdoutToStderr {
 public:
  StdoutToStderr();
  ~StdoutToStderr();
  StdoutToStderr(const StdoutToStderr&) = delete;
  StdoutToStderr& operator=(const StdoutToStderr&) = delete;

 private:
  int saved_;
};

// Closes the streams load_world opened.
void close_world(ReadOnlyWorld& world);
