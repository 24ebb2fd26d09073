// A small memory file system mounted for one test, removed again at its end.
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <filesystem>
#include <string>

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& at) : at_(at) {
    std::filesystem::create_directory(at);
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(at_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  // Writes a file until the disk holds no more.
  void fill() const { leave_free(0); }
  // Writes a file until no more than `bytes` are free.
  void leave_free(size_t bytes) const {
    std::FILE* f = std::fopen((at_ + "/filler").c_str(), "w");
    const std::string block(4096, 'x');
    while (free_bytes() > bytes && std::fwrite(block.data(), 1, block.size(), f) == block.size() &&
           std::fflush(f) == 0) {
    }
    std::fclose(f);
  }
  size_t free_bytes() const {
    struct statvfs vfs;
    return statvfs(at_.c_str(), &vfs) == 0 ? vfs.f_bavail * vfs.f_frsize : 0;
  }

 private:
  std::string at_;
  bool mounted_ = false;
};
