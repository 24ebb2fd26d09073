// Scratch paths that would destroy the world: a store empties its scratch
// file at every save, so a scratch path may name no file the tool reads.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "fatal.h"
#include "guarded.h"
#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "zedit.h"

namespace {

struct ScratchOf {
  const char* key;   // its scratch path's configuration key
  const char* name;  // "item", ...
  WorldFile* wf;
};

std::array<ScratchOf, kKinds> scratches_of(WorldFiles& files) {
  return {{{"ItemTempFile", "item", &files.items},
           {"MobileTempFile", "mobile", &files.mobiles},
           {"RoomTempFile", "room", &files.rooms},
           {"ZoneTempFile", "zone", &files.zones}}};
}

// What the scratch path names that it must not; empty when nothing.
std::string clash(const WorldFiles& files, const ScratchOf& kind) {
  const std::string& scratch = kind.wf->temp_path;
  const SameFileAs is_scratch(scratch);
  for (const Guarded& g : guarded_files(files, kind.wf->dbpath, kind.wf))
    if (is_scratch(g.path)) return g.what;
  // A definition file that is not there yet is still one.
  if (scratch.ends_with(".def")) return "a definition file";
  return {};
}

}  // namespace

void keep_scratch_paths_apart(WorldFiles& files, const std::vector<std::string>& defaults) {
  const auto scratches = scratches_of(files);
  for (size_t i = 0; i < scratches.size(); ++i) {
    const ScratchOf& kind = scratches[i];
    const std::string what = clash(files, kind);
    if (what.empty()) continue;
    const std::string refused = kind.wf->temp_path;
    kind.wf->temp_path = defaults[i];
    std::fflush(stdout);
    const std::string default_clash = refused != defaults[i] ? clash(files, kind) : what;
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

std::vector<std::string> scratch_paths(WorldFiles& files) {
  std::vector<std::string> paths;
  for (const ScratchOf& k : scratches_of(files)) paths.push_back(k.wf->temp_path);
  return paths;
}
