// Scratch paths that would destroy the world: a store empties its scratch
// file at every save, so a scratch path may name no file the tool reads.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "zedit.h"

namespace fs = std::filesystem;

namespace {

struct ScratchOf {
  const char* key;   // its scratch path's configuration key
  const char* name;  // "item", ...
  WorldFile* wf;
};

const ScratchOf kScratches[] = {{"ItemTempFile", "item", &ie_world},
                                {"MobileTempFile", "mobile", &me_world},
                                {"RoomTempFile", "room", &re_world},
                                {"ZoneTempFile", "zone", &ze_world}};

// A file the tool reads, and what to call it.
struct Guarded {
  std::string path;
  std::string what;
};

// The same file: where either exists, by identity (which also tells a hard
// link or a symbolic one); where neither does, by name once `.`, `..` and
// links in the directories are resolved.
bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const bool a_exists = stat(a.c_str(), &sa) == 0, b_exists = stat(b.c_str(), &sb) == 0;
  if (a_exists || b_exists)
    return a_exists && b_exists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

// The definition files under the path prefix: every *.def file it can name.
void add_definition_files(const std::string& prefix, std::vector<Guarded>& files) {
  fs::path dir = fs::path(prefix.empty() ? "./" : prefix).parent_path();
  if (dir.empty()) dir = ".";
  const std::string start = fs::path(prefix).filename().string();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name.ends_with(".def") && name.starts_with(start))
      files.push_back({e.path().string(), "the definition file " + name});
  }
}

// The files `kind`'s scratch path must not name.
std::vector<Guarded> guarded_from(const ScratchOf& kind) {
  std::vector<Guarded> files;
  for (const ScratchOf& k : kScratches) {
    files.push_back({k.wf->path, std::string("the ") + k.name + " file"});
    if (&k != &kind)
      files.push_back({k.wf->temp_path, std::string("the ") + k.name + " scratch file"});
  }
  files.push_back({"iconfig.def", "the configuration file"});
  files.push_back({"orvocli.hlp", "the help file"});
  add_definition_files(kind.wf->dbpath, files);
  return files;
}

// What the scratch path names that it must not; empty when nothing.
std::string clash(const ScratchOf& kind) {
  const std::string& scratch = kind.wf->temp_path;
  for (const Guarded& g : guarded_from(kind))
    if (same_file(scratch, g.path)) return g.what;
  // A definition file that is not there yet is still one.
  if (scratch.ends_with(".def")) return "a definition file";
  return {};
}

}  // namespace

void keep_scratch_paths_apart(const std::vector<std::string>& defaults) {
  for (size_t i = 0; i < std::size(kScratches); ++i) {
    const ScratchOf& kind = kScratches[i];
    const std::string what = clash(kind);
    if (what.empty()) continue;
    const std::string refused = kind.wf->temp_path;
    kind.wf->temp_path = defaults[i];
    std::fflush(stdout);
    const std::string default_clash = refused != defaults[i] ? clash(kind) : what;
    if (default_clash.empty()) {
      std::fprintf(stderr, "orvocli: %s %s names %s; the %s scratch file stays %s\n", kind.key,
                   refused.c_str(), what.c_str(), kind.name, defaults[i].c_str());
      continue;
    }
    std::fprintf(stderr, "orvocli: %s %s names %s: set another %s in iconfig.def\n", kind.key,
                 kind.wf->temp_path.c_str(), default_clash.c_str(), kind.key);
    end_program();
  }
}

std::vector<std::string> scratch_paths() {
  std::vector<std::string> paths;
  for (const ScratchOf& k : kScratches) paths.push_back(k.wf->temp_path);
  return paths;
}
