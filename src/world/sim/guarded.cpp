// The files a run of the tool reads or keeps.
#include "guarded.h"

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "iedit.h"
#include "medit.h"
#include "redit.h"
#include "zedit.h"

namespace fs = std::filesystem;

// The prefix is split at its last slash: "lib/r" searches lib for names that start with "r" and
// end in ".def", such as rflags.def, while "lib/" takes every such name there.
void add_definition_files(const std::string& prefix, std::vector<Guarded>& files) {
  fs::path dir = fs::path(prefix.empty() ? "./" : prefix).parent_path();
  if (dir.empty()) dir = ".";
  const std::string start = fs::path(prefix).filename().string();
  std::error_code ec;
  // With `ec` given, a directory that cannot be opened yields no entries instead of throwing, so
  // `files` stays as it was.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name.ends_with(".def") && name.starts_with(start))
      files.push_back({e.path().string(), "the definition file " + name});
  }
}

namespace {

// The path a name leads to: a symbolic link whose target does not exist yet
// leads to that target, where a write through it would create the file.
fs::path led_to(fs::path p) {
  std::error_code ec;
  // The limit of 40 hops ends the walk when links lead round in a circle.
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    // A relative target counts from the link's own directory: a/link to new.txt leads to
    // a/new.txt.
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  // Parts of the path that do not exist yet are kept; an error gives an empty path, which
  // `SameFileAs` matches with nothing.
  return fs::weakly_canonical(p, ec);
}

}  // namespace

SameFileAs::SameFileAs(std::string path)
    : path_(std::move(path)), exists_(stat(path_.c_str(), &st_) == 0) {}

bool SameFileAs::operator()(const std::string& other) const {
  struct stat so;
  const bool other_exists = stat(other.c_str(), &so) == 0;
  // When just one of the two exists they differ, and no names are compared.
  if (exists_ || other_exists)
    return exists_ && other_exists && st_.st_dev == so.st_dev && st_.st_ino == so.st_ino;
  if (!resolved_) resolved_ = led_to(path_);
  return !resolved_->empty() && *resolved_ == led_to(other);
}

std::vector<Guarded> guarded_files(const WorldFiles& world, const std::string& dbpath,
                                   const WorldFile* own) {
  struct Named {
    const char* name;
    const WorldFile* wf;
  };
  const Named kinds[] = {{"item", &world.items},
                         {"mobile", &world.mobiles},
                         {"room", &world.rooms},
                         {"zone", &world.zones}};
  std::vector<Guarded> files;
  for (const Named& k : kinds) {
    files.push_back({k.wf->path, std::string("the ") + k.name + " file"});
    if (k.wf != own)
      files.push_back({k.wf->temp_path, std::string("the ") + k.name + " scratch file"});
  }
  files.push_back({"iconfig.def", "the configuration file"});
  files.push_back({"orvocli.hlp", "the help file"});
  add_definition_files(dbpath, files);
  return files;
}
