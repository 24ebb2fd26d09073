/*
 * Puts one world file into a fresh scratch directory and points the caller's WorldFile at it
 * before the opener runs. That object is held by reference, so it must outlive the fixture, whose
 * destructor closes it before removing the directory.
 */
#include "world_file_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

OpenWorldFile::OpenWorldFile(WorldFile& world, const std::string& name,
                             const std::string& temp_name, const std::string& contents,
                             void (*open)(Console& console, WorldFile& world))
    : world_(world) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "orvo-world-XXXXXX").string();
  dir_ = mkdtemp(tmpl.data());
  write(name, contents);
  world_.path = dir_ + "/" + name;
  world_.temp_path = dir_ + "/" + temp_name;
  open(console, world_);
}

OpenWorldFile::~OpenWorldFile() {
  world_.close();
  std::filesystem::remove_all(dir_);
}

void OpenWorldFile::answer(const std::string& lines) const {
  write(".answers", lines);
  // This redirects stdin for the whole process; lines left unread from an earlier call are lost.
  ASSERT_NE(std::freopen((dir_ + "/.answers").c_str(), "r", stdin), nullptr);
}

std::string OpenWorldFile::contents() const {
  return slurp(world_.path);
}

std::string OpenWorldFile::stored(int nr) const {
  const auto& ix = world_.index;
  // A record ends where the next begins, so the index needs an entry after nr.
  return contents().substr(ix[nr].pos, ix[nr + 1].pos - ix[nr].pos);
}

void OpenWorldFile::write(const std::string& name, const std::string& text) const {
  // The temporary stream closes with this statement, so the text can be read back at once.
  std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
}
