// orvocli check: reads the world once and reports every problem found.
#include "checkmode.h"

#include <dirent.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "iedit.h"
#include "numbers.h"
#include "pieces.h"
#include "redit.h"
#include "selection.h"

namespace {

const char kCheckUsage[] =
    "usage: orvocli [-C DIR] check [--strict] [--json] [--ignore CODE]... [ZONE...]\n"
    "\n"
    "Reports what would break the game in the world of the current directory, one\n"
    "finding a line: FILE:LINE: error|warning: MESSAGE [CODE].\n"
    "\n"
    "  --strict       count warnings as errors\n"
    "  --json         each finding as one JSON object a line, the summary on standard error\n"
    "  --ignore CODE  leave out the findings of CODE; may be given again for more codes\n"
    "  ZONE...        only the findings on these zones, on their reset lines and on the\n"
    "                 rooms their ranges hold, with those about a file as a whole\n"
    "  -h, --help     print this help and exit\n"
    "\n"
    "Exit status: 0 without errors, 1 with errors, 2 when the world cannot be read.\n";

struct CheckRequest {
  bool strict = false, json = false;
  std::vector<std::string> ignored;  // codes
  std::vector<int16_t> zones;        // none: the whole world
};

enum class Asked { kCheck, kHelp, kWrong };

Asked wrong(const char* what, const std::string& word) {
  std::fprintf(stderr, "orvocli check: %s '%s'\n%s", what, word.c_str(), kCheckUsage);
  return Asked::kWrong;
}

bool zone_number(const std::string& word) {
  return word.find_first_not_of("0123456789") == std::string::npos && is_number(word);
}

Asked parse(const std::vector<std::string>& args, CheckRequest& req) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return Asked::kHelp;
    if (a == "--strict") {
      req.strict = true;
    } else if (a == "--json") {
      req.json = true;
    } else if (a == "--ignore") {
      if (i + 1 == args.size()) return wrong("missing code after", a);
      if (!is_finding_code(args[++i])) return wrong("no finding has the code", args[i]);
      req.ignored.push_back(args[i]);
    } else if (zone_number(a)) {
      req.zones.push_back(word_value(a));
    } else {
      return wrong("unknown argument", a);
    }
  }
  return Asked::kCheck;
}

// The definition files beside the world (named after `dbpath`), read for a
// last ~ without its line end, which the reader runs past into the end of
// the file.
void check_definition_files(const std::string& dbpath, Findings& out) {
  const std::string dir = dbpath.empty() ? "." : dbpath;
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".def") == 0 && n != "iconfig.def")
        names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    WorldText t;
    if (t.read(dbpath + n)) check_last_line_end(t, out);
  }
}

// What the session refuses to start on, where it stops reading: errors.
// A definition file whose last ~ has no line end is told so already.
void report_refusals(const ReadOnlyWorld& world, Findings& out) {
  for (const Refusal& r : world.refusals) {
    const std::string_view code = r.code;
    WorldText t;
    const bool read = !r.file.empty() && t.read(r.file);
    if (read && code == "definition-file") {
      Findings told;
      check_last_line_end(t, told);
      if (!told.take_sorted().empty()) continue;
    }
    const int line = read && r.offset >= 0 ? t.line_of(static_cast<size_t>(r.offset)) : 1;
    const char* hint =
        code == "definition-file"
            ? "; each entry it counts needs a text closed by ~ within 4096 characters (iweapons.def"
              " and itvals.def count up to their -1)"
        : code == "help-file" ? "; each command's text needs its closing ~ within 4096 characters"
                              : "";
    out.error(r.file.empty() ? "iconfig.def" : r.file, line, r.code,
              "the session stops at start-up here: " + r.said + hint);
  }
}

void prepare_kind(CheckContext& c, Kind kind, Findings& out) {
  const WorldText& t = c.world.files[kind];
  c.layout[kind] = scan_layout(t, kind, out);
  check_last_line_end(t, out);
  c.exists[kind].assign(1 << 16, false);
  for (const RecordSpan& r : c.layout[kind].records)
    c.exists[kind][static_cast<uint16_t>(r.virt)] = true;
}

std::string counted(size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

// What runs at the same time finds into findings of its own, added to `out`
// in one order whichever ends first.
void run_checks(CheckContext& c, Findings& out) {
  const ReadOnlyWorld& world = c.world;
  c.key_type = entry_named(world.defs.items.types, "KEY");
  c.container_type = entry_named(world.defs.items.types, "CONTAINER");
  const int door_entry = entry_named(world.defs.rooms.doors, "ISDOOR");
  c.door_bit = door_entry > 0 ? door_entry - 1 : -1;
  Findings found[kKinds];
  run_tasks({[&] { prepare_kind(c, kItems, found[kItems]); },
             [&] { prepare_kind(c, kMobiles, found[kMobiles]); },
             [&] { prepare_kind(c, kRooms, found[kRooms]); },
             [&] { prepare_kind(c, kZones, found[kZones]); }});
  // Items, mobiles and rooms are checked each on its own, at the same time;
  // what needs more than one kind comes after.
  run_tasks({[&] { check_items(c, found[kItems]); }, [&] { check_mobiles(c, found[kMobiles]); },
             [&] { check_rooms(c, found[kRooms]); }});
  Findings resets;
  run_tasks({[&] { check_exits(c, found[kRooms]); }, [&] { check_zones(c, found[kZones]); },
             [&] { check_resets(c, resets); }});
  found[kZones].add(std::move(resets));
  check_room_zones(c, found[kRooms]);
  for (Findings& f : found) out.add(std::move(f));
  check_definition_files(world.opened.items.dbpath, out);
  report_refusals(world, out);
}

int check_command(const std::vector<std::string>& args, const SessionReaders& readers) {
  CheckRequest req;
  switch (parse(args, req)) {
    case Asked::kCheck:
      break;
    case Asked::kHelp:
      std::fputs(kCheckUsage, stdout);
      return 0;
    case Asked::kWrong:
      return 2;
  }
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  ReadOnlyWorld world;
  Findings out;
  std::optional<ZoneSelection> selection;
  bool readable;
  {
    // The readers' own messages are the session's, not findings.
    StdoutToStderr quiet;
    readable = load_world(world, "check", readers);
    if (readable) {
      read_help(world, readers);
      for (int k = 0; k < kKinds; ++k) out.name_file(world.files[k].path);
      CheckContext c(world);
      run_checks(c, out);
      if (!req.zones.empty()) selection.emplace(c, req.zones);
    }
  }
  close_world(world);
  if (!readable) return 2;
  if (selection && selection->missing() >= 0) {
    std::fprintf(stderr, "orvocli check: there is no zone %d\n", selection->missing());
    return 2;
  }
  std::vector<Finding> sorted = out.take_sorted();
  std::erase_if(sorted, [&](const Finding& f) {
    return std::find(req.ignored.begin(), req.ignored.end(), f.code) != req.ignored.end() ||
           (selection && !selection->shows(f));
  });
  size_t errors = 0;
  for (Finding& f : sorted) {
    if (req.strict) f.severity = Severity::kError;
    errors += f.severity == Severity::kError;
  }
  const size_t warnings = sorted.size() - errors;
  // The lines are made in pieces at the same time, and each piece written whole.
  const auto pieces = run_pieces<std::string>(sorted.size(), cores(), [&](Piece<std::string>& p) {
    for (size_t i = p.begin; i < p.end; ++i)
      req.json ? add_json_line(sorted[i], p.result) : add_compiler_line(sorted[i], p.result);
  });
  for (const Piece<std::string>& p : pieces)
    std::fwrite(p.result.data(), 1, p.result.size(), stdout);
  const std::string summary = counted(errors, "error") + ", " + counted(warnings, "warning");
  // JSON lines stay JSON on standard output; the summary goes beside them.
  std::fprintf(req.json ? stderr : stdout, "%s\n", summary.c_str());
  return errors > 0 ? 1 : 0;
}
