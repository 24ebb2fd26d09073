// orvocli check: reads the world once and reports every problem found.
#include <dirent.h>

#include <algorithm>
#include <cstdio>

#include "checks.h"
#include "iedit.h"
#include "modes.h"

namespace {

// Checks a loaded world in one run and prints what it finds. check_command reads the arguments,
// loads the world and hands it to run_checks, which scans the layout of the world files before it
// runs the checks on their records. All of these add to one Findings list. That list is sorted,
// counted and printed after the world is closed, and the number of errors decides the exit status.
const char kUsage[] = "usage: orvocli [-C DIR] check [--strict] [--json]\n";

// The definition files beside the world, read for the one fault of theirs
// that ends the session at start-up without saying which file it was.
void check_definition_files(Findings& out) {
  // An empty dbpath means the current directory. The paths below are dbpath with the bare name
  // appended, so a dbpath that is not empty must end in its own slash.
  const std::string dir = ie_world.dbpath.empty() ? "." : ie_world.dbpath;
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".def") == 0 && n != "iconfig.def")
        names.push_back(n);
    }
    closedir(d);
  }
  // readdir gives names in no fixed order; sorted, they are checked in the same order on each run.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    WorldText t;
    t.path = ie_world.dbpath + n;
    FILE* f = std::fopen(t.path.c_str(), "r");
    if (!f) continue;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) t.text.append(buf, got);
    std::fclose(f);
    t.line_starts.push_back(0);
    for (size_t i = 0; i + 1 < t.text.size(); ++i)
      if (t.text[i] == '\n') t.line_starts.push_back(i + 1);
    check_last_line_end(t, out);
  }
}

void run_checks(const ReadOnlyWorld& world, Findings& out) {
  CheckContext c(world, out);
  for (int k = 0; k < kKinds; ++k) {
    const Kind kind = static_cast<Kind>(k);
    const WorldText& t = world.files[k];
    c.layout[k] = scan_layout(t, kind, out);
    check_last_line_end(t, out);
    index_records(kind, c.layout[k]);
    c.exists[k].assign(1 << 16, false);
    // The cast turns a signed number into a slot from 0 to 65535: -1 marks slot 65535.
    for (const RecordSpan& r : c.layout[k].records) c.exists[k][static_cast<uint16_t>(r.virt)] = true;
  }
  check_items(c);
  check_mobiles(c);
  check_rooms(c);
  check_zones(c);
  check_room_zones(c);
  check_definition_files(out);
}

std::string counted(size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

int check_command(const std::vector<std::string>& args) {
  bool strict = false, json = false;
  for (const std::string& a : args) {
    if (a == "--strict") {
      strict = true;
    } else if (a == "--json") {
      json = true;
    } else {
      std::fprintf(stderr, "orvocli check: unknown argument '%s'\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  ReadOnlyWorld world;
  Findings out;
  bool readable;
  {
    // The readers' own messages are the session's, not findings.
    StdoutToStderr quiet;
    readable = load_world(world);
    if (readable) {
      for (int k = 0; k < kKinds; ++k) out.name_file(world.files[k].path);
      run_checks(world, out);
    }
  }
  close_world();
  if (!readable) return 2;
  size_t errors = 0, warnings = 0;
  for (Finding f : out.sorted()) {
    // f is a copy, raised before it is counted, so under --strict a warning is both printed and
    // counted as an error.
    if (strict) f.severity = Severity::kError;
    ++(f.severity == Severity::kError ? errors : warnings);
    std::printf("%s\n", (json ? json_line(f) : compiler_line(f)).c_str());
  }
  const std::string summary = counted(errors, "error") + ", " + counted(warnings, "warning");
  // JSON lines stay JSON on standard output; the summary goes beside them.
  std::fprintf(json ? stderr : stdout, "%s\n", summary.c_str());
  // 1 means errors were found; warnings alone give 0 unless --strict raised them. The returns of 2
  // above stand for a bad argument or a world that could not be read.
  return errors > 0 ? 1 : 0;
}
