// A world file read into memory whole, for the readers that take its records
// apart (the check, the game's view), and the lines of its characters.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "recordformat.h"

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
