// orvocli map: draws zones as DOT, or renders them through Graphviz.
#include "mapmode.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "fatal.h"
#include "gameview.h"
#include "guarded.h"
#include "iedit.h"
#include "index.h"
#include "installed.h"
#include "journal.h"
#include "numbers.h"
#include "orvosim.h"
#include "render.h"
#include "worldload.h"
#include "zedit.h"

namespace {

// Goes to standard output for --help, and to standard error right after the message for a bad
// argument or format.
const char kMapUsage[] =
    "usage: orvocli [-C DIR] map [-o FILE] [-T svg|png|pdf] [--resets] [ZONE...]\n"
    "\n"
    "Draws zones of the world in the current directory as a graph in Graphviz's DOT\n"
    "language, or renders them.\n"
    "\n"
    "  -o FILE         write the map into FILE instead of standard output\n"
    "  -T svg|png|pdf  render the map in this format; a FILE ending in .svg, .png or\n"
    "                  .pdf asks for its format too\n"
    "  --resets        list in each room what the game's boot-time reset puts there\n"
    "  ZONE...         only these zones; without them, every zone\n"
    "  -h, --help      print this help and exit\n";

// Filled by parse alone. An empty string or list means the option was not given, so an empty FILE
// argument counts as standard output.
struct MapRequest {
  std::string file;    // "" for standard output
  std::string format;  // "" for DOT
  bool resets = false;
  bool help = false;
  std::vector<int16_t> zones;  // none: every zone
};

// The comparison is case-sensitive: -T SVG is refused, while a file named map.SVG asks for no
// format and gets DOT.
bool known_format(const std::string& f) {
  return f == "svg" || f == "png" || f == "pdf";
}

// The format a file name asks for by its extension, or "" for DOT.
std::string format_of(const std::string& file) {
  // Only what follows the last dot counts: "a.b.svg" gives svg. A dot in a directory name does no
  // harm, since "out.d/map" yields "d/map", which is no format.
  const size_t dot = file.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
  return known_format(ext) ? ext : "";
}

// False means a message has been printed. Help returns at once, with later arguments unread and
// the format unchecked, so the caller must test req.help before using the other fields.
bool parse(const std::vector<std::string>& args, MapRequest& req) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      req.help = true;
      return true;
    }
    // An option that is the last argument has no value and falls through to the unknown-argument
    // message. The next word is taken whatever it looks like, and a repeated option keeps its last
    // value.
    if ((a == "-o" || a == "-T") && i + 1 < args.size()) {
      (a == "-o" ? req.file : req.format) = args[++i];
    } else if (a == "--resets") {
      req.resets = true;
    } else if (!a.empty() && is_number(a)) {
      // Zones keep the order they were typed in, and one named twice is mapped twice.
      req.zones.push_back(word_value(a));
    } else {
      std::fprintf(stderr, "orvocli map: unknown argument '%s'\n%s", a.c_str(), kMapUsage);
      return false;
    }
  }
  // An explicit -T wins over the extension: -T png -o map.svg writes PNG data into map.svg.
  if (req.format.empty()) req.format = format_of(req.file);
  // format_of returns only known formats or "", so only a -T value can fail here.
  if (!req.format.empty() && !known_format(req.format)) {
    std::fprintf(stderr, "orvocli map: unknown format '%s' (svg, png or pdf)\n%s",
                 req.format.c_str(), kMapUsage);
    return false;
  }
  return true;
}

// Says what reading a zone of `zones`, the zone file, says, with the zone
// and its line.
void note_zone_reading(const WorldText& zones, int16_t zone, long offset, const std::string& said) {
  // Drops a leading "*** " so that the message reads on after the zone number. The view points
  // into `said` and must not outlive it.
  const std::string_view what = std::string_view(said).substr(said.starts_with("*** ") ? 4 : 0);
  std::fprintf(stderr, "orvocli map: %s:%d: zone %d: %.*s\n", zones.path.c_str(),
               zones.line_of(static_cast<size_t>(offset)), zone, static_cast<int>(what.size()),
               what.data());
}

// The maps of the zones asked for, from the world in the current directory,
// whose files, as the configuration names them, go to `files`.
bool read_maps(const MapRequest& req, const SessionReaders& readers, std::vector<ZoneMap>& maps,
               WorldFiles& files) {
  // False covers a world that does not load or index, a zone that does not exist and a reading
  // that ended early. `maps` may then hold the zones done so far, so the caller must not draw
  // them.
  ReadOnlyWorld world;
  bool ok = load_world(world, "map", readers) && index_world(world);
  if (ok) {
    // A damaged record would end the session's readers: the map says so instead.
    StdoutToStderr quiet;
    World simulation(world.opened, world.settings);
    // The lambda holds a reference into `world`, which is declared outside this block and so
    // outlives the simulation.
    simulation.zone.reading.note = [&zones = world.files[kZones]](int16_t zone, long offset,
                                                                  const std::string& said) {
      note_zone_reading(zones, zone, offset, said);
    };
    try {
      game_keep_everything(simulation.views);  // a map may show every zone
      const RoomTable rooms = read_all_rooms(simulation.views);
      const WorldFile& zone_file = world.opened.zones;
      // A copy, because the request is const and an empty list is filled with every zone. `top` is
      // the last index, hence the <= in the loop.
      std::vector<int16_t> zones = req.zones;
      if (zones.empty())
        for (int i = 0; i <= zone_file.top; ++i) zones.push_back(zone_file.virtual_at(i));
      for (int16_t z : zones) {
        const int real = zone_file.real_number(z);
        // One missing zone fails the whole command: no map is written, even for the zones already
        // read.
        if (real < 0) {
          std::printf("orvocli map: there is no zone %d\n", z);
          ok = false;
          break;
        }
        // The finished map holds its own strings and numbers, so it does not depend on the zone
        // record read for this call.
        maps.push_back(build_zone_map(
            simulation.views, world.defs,
            *ze_read_zone(zone_file, real, RecordNumber::kReal, simulation.zone.reading), rooms,
            req.resets));
      }
    } catch (ProgramEnded& ended) {
      // Catching the end here lets close_world run below and the command return its own status.
      ended.tell();
      std::printf("orvocli map: the world cannot be read whole; orvocli check tells where\n");
      ok = false;
    }
  }
  // Reached on every path, a failed load included. The simulation built on the world is already
  // destroyed, and the file descriptions are moved out only after closing, which still takes the
  // whole world.
  close_world(world);
  files = std::move(world.opened);
  return ok;
}

// A running orvocli holds its world files locked.
bool held_by_another_orvocli(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A file that does not exist yet ends here and counts as not held.
  if (fd < 0) return false;
  // A shared lock conflicts only with an exclusive one, and LOCK_NB reports that as EWOULDBLOCK
  // instead of waiting. Other flock errors count as not held.
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

// What of the world writing to `out` would destroy; empty when nothing.
std::string world_file_named(WorldFiles& world, const std::string& out) {
  std::vector<Guarded> files = guarded_files(world, world.items.dbpath);
  for (int k = 0; k < kKinds; ++k) {
    const WorldFile& wf = world.of(static_cast<Kind>(k));
    struct stat st;
    // The journal's path is derived from the file's stat result, so a world file that cannot be
    // examined adds no journal.
    if (stat(wf.path.c_str(), &st) == 0)
      files.push_back({journal_path(wf, st), std::string("the journal of the ") +
                                                 kind_name(static_cast<Kind>(k)) + " file"});
  }
  // What a world that lacks them reads from the installation.
  if (!installed_dir().empty()) {
    // The name is appended directly, so installed_dir() has to end in a slash.
    files.push_back({installed_dir() + "orvocli.hlp", "the installed help file"});
    add_definition_files(installed_dir(), files);
  }
  // The first match in collection order supplies the description. The lock test comes last and can
  // also catch files of a different world.
  const SameFileAs is_out(out);
  for (const Guarded& g : files)
    if (is_out(g.path)) return g.what;
  return held_by_another_orvocli(out) ? "a world file another orvocli holds" : "";
}

bool write_out(const std::string& file, const std::string& data) {
  // Opening truncates an existing file, so world_file_named must have cleared the name first.
  FILE* f = file.empty() ? stdout : std::fopen(file.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "orvocli map: %s: %s\n", file.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered data may fail only when flushed or closed, as on a full disk. The call stands left of
  // `&& ok` so that it runs even after a short write; standard output is flushed but stays open.
  ok = (f == stdout ? std::fflush(f) : std::fclose(f)) == 0 && ok;
  if (!ok)
    std::fprintf(stderr, "orvocli map: cannot write %s\n", file.empty() ? "the map" : file.c_str());
  return ok;
}

}  // namespace

// Checks that need no world come first, and FILE is opened only once its contents are complete, so
// a failed rendering leaves an old file untouched. Status 2 means bad arguments, an unreadable
// world or a protected FILE; 1 means the output could not be produced.
int map_command(const std::vector<std::string>& args, const SessionReaders& readers) {
  MapRequest req;
  if (!parse(args, req)) return 2;
  if (req.help) {
    std::fputs(kMapUsage, stdout);
    return 0;
  }
  // As a compressor does: binary output would only garble the terminal.
  if (req.file.empty() && (req.format == "png" || req.format == "pdf") && isatty(STDOUT_FILENO)) {
    std::fprintf(stderr,
                 "orvocli map: %s output is not written to a terminal; name a file with -o or"
                 " redirect standard output\n",
                 req.format.c_str());
    return 1;
  }
  // Without the library a rendering is written as DOT, on standard output
  // only: a file named for a rendering never holds anything else.
  const bool as_dot = !req.format.empty() && !can_render();
  if (as_dot && !req.file.empty()) {
    // For example, maps/town.svg becomes maps/town.dot, and a name without an extension, town,
    // becomes town.dot.
    const std::string dot_file = std::filesystem::path(req.file).replace_extension(".dot");
    std::fprintf(stderr,
                 "orvocli map: this orvocli %s, so it cannot write %s; orvocli map -o %s writes"
                 " the map as DOT, and neato -T%s %s -o %s renders it\n",
                 why_not_rendered(), req.file.c_str(), dot_file.c_str(), req.format.c_str(),
                 dot_file.c_str(), req.file.c_str());
    return 1;
  }
  std::vector<ZoneMap> maps;
  WorldFiles files;
  if (!read_maps(req, readers, maps, files)) return 2;
  if (!req.file.empty()) {
    // This has to wait until the world is read, since the paths to compare with come from its
    // configuration.
    const std::string named = world_file_named(files, req.file);
    if (!named.empty()) {
      std::fprintf(stderr, "orvocli map: %s is %s: the map is not written\n", req.file.c_str(),
                   named.c_str());
      return 2;
    }
  }
  // Every output starts from this text; a rendering takes it as input.
  const std::string dot = map_dot(maps);
  if (req.format.empty()) return write_out(req.file, dot) ? 0 : 1;
  if (as_dot) {
    if (!write_out("", dot)) return 1;
    // The hint goes to standard error so that standard output carries the DOT text alone and can
    // be piped.
    std::fprintf(stderr,
                 "orvocli map: this orvocli %s, so it wrote the map as DOT; pipe it into:"
                 " neato -T%s -o map.%s\n",
                 why_not_rendered(), req.format.c_str(), req.format.c_str());
    return 0;
  }
  std::string rendered;
  if (!render(dot, req.format, rendered)) return 1;
  return write_out(req.file, rendered) ? 0 : 1;
}
