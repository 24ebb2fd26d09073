// Finding the files installed with the tool.
#include "installed.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tell.h"

namespace fs = std::filesystem;

namespace {

// Why the last file that open_or_installed gave up on could not be opened.
int unopened_error = 0;

std::string find_installed_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  fs::path dir = (exe.parent_path() / ORVO_SHARE_FROM_BIN).lexically_normal();
  if (!fs::is_directory(dir, ec)) return "";
  return dir.string() + "/";
}

}  // namespace

const std::string& installed_dir() {
  static const std::string dir = find_installed_dir();
  return dir;
}

FilePtr open_or_installed(const std::string& path, const char* name, bool* from_install) {
  FilePtr file(std::fopen(path.c_str(), "r"));
  if (file) return file;
  unopened_error = errno;
  if (installed_dir().empty()) return file;
  file.reset(std::fopen((installed_dir() + name).c_str(), "r"));
  if (file && from_install) *from_install = true;
  return file;
}

void report_unopened(const std::string& path) {
  tell_cause(path, unopened_error);
}
