// Finding the files installed with the tool.
#include "installed.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string find_installed_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  // Folds any ".." steps as text only; the is_directory test below is what consults the disk.
  fs::path dir = (exe.parent_path() / ORVO_SHARE_FROM_BIN).lexically_normal();
  if (!fs::is_directory(dir, ec)) return "";
  return dir.string() + "/";
}

}  // namespace

const std::string& installed_dir() {
  // Looked up once, on first use; every later call returns the same string.
  static const std::string dir = find_installed_dir();
  return dir;
}

OpenedFile open_or_installed(const std::string& path, const char* name) {
  OpenedFile opened;
  opened.file.reset(std::fopen(path.c_str(), "r"));
  if (opened.file) return opened;
  // Kept before the second fopen can overwrite errno; it stays set even when the installed file
  // opens.
  opened.error = errno;
  if (installed_dir().empty()) return opened;
  opened.file.reset(std::fopen((installed_dir() + name).c_str(), "r"));
  opened.from_install = opened.file != nullptr;
  return opened;
}
