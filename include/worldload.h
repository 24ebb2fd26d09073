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

// Line ends are counted in blocks of this many characters: few counts to
// keep, and little counting inside one block for a line.
constexpr size_t kLineBlock = 256;
// How many line ends the characters [p, p + n) hold.
uint32_t line_ends(const char* p, size_t n);

// A world file read into memory, and the lines of its characters.
struct WorldText {
  std::string path;
  std::string_view text;
  // Whether the file stayed as it was while it was read, long enough after
  // its last change that any change would show in its times; and else how
  // long until a new read could tell.
  bool steady = false;
  std::chrono::nanoseconds unsettled_for{0};
  struct stat file_stat {};  // the file read, as it was before the read

  // Reads the file at `path` whole (a mapping would fault when the file
  // shrinks under it); false (errno set) when it cannot be read.
  bool read(const std::string& file);

  // The line (from 1) that holds the character at `offset`; past the end,
  // the last line.
  int line_of(size_t offset) const;
  int line_count() const { return line_of(text.size()); }

  // Takes the line ends of each whole block of the text, from a scan that
  // reads the text anyway; without them, the blocks are counted when a line
  // is first asked for.
  void know_block_line_ends(const std::vector<uint32_t>& per_block) const;

 private:
  // How many line ends come before each block of characters, counted
  // when a line is first asked for: only a finding needs one.
  const std::vector<uint32_t>& block_lines() const;
  mutable std::vector<uint32_t> block_lines_;
  mutable std::once_flag counted_;
  std::string bytes_;  // holds `text`
};

// The kind's world file as the readers use it, and its text.
WorldFile& world_file(Kind kind);
// "item", "mobile", "room", "zone".
const char* kind_name(Kind kind);

// What the session would refuse to start on, met while the world was read:
// the file, the offset reached there (-1: not known), what the session said
// and the finding's code.
struct Refusal {
  std::string file;
  long offset;
  std::string said;
  const char* code;
};

struct ReadOnlyWorld {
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
bool load_world(ReadOnlyWorld& world, const char* mode);

// Reads the help file as the session does, noting in `world` what the
// session would refuse to start on; what it says of the file is not told.
void read_help(ReadOnlyWorld& world);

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
void close_world();
