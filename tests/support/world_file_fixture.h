// In-process tests on one world file: a scratch directory holding it, opened
// as its kind's database for the length of a test, and what a record writer
// makes of a record.
#pragma once

#include <cstdio>
#include <string>

#include "console.h"
#include "store.h"

class OpenWorldFile {
 public:
  // Writes `contents` as `name` (and points the scratch file at `temp_name`)
  // in a new scratch directory, then opens it as `world` with `open`, the
  // kind's opener.
  OpenWorldFile(WorldFile& world, const std::string& name, const std::string& temp_name,
                const std::string& contents, void (*open)(Console& console, WorldFile& world));
  ~OpenWorldFile();
  OpenWorldFile(const OpenWorldFile&) = delete;
  OpenWorldFile& operator=(const OpenWorldFile&) = delete;

  // The next keyboard lines; every test gives all the lines it reads, so the
  // console never sees the end of its input.
  void answer(const std::string& lines) const;
  // The world file as it stands now.
  std::string contents() const;
  // Record `nr` (a real number) as it stands in the file.
  std::string stored(int nr) const;
  const std::string& dir() const { return dir_; }

  // Where the kind's questions are asked.
  Console console;

 private:
  void write(const std::string& name, const std::string& text) const;

  WorldFile& world_;
  std::string dir_;
};

// What `write` puts into a file, as a text.
template <class Write>
std::string written_by(Write write) {
  FILE* f = std::tmpfile();
  write(f);
  std::string s(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  s.resize(std::fread(s.data(), 1, s.size(), f));
  std::fclose(f);
  return s;
}
