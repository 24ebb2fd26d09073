// The configuration file iconfig.def: one key and value per line.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "deflist.h"
#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "savefiles.h"
#include "zedit.h"

namespace {

// Names are cut to 254 characters. The value is a single word, because config_line splits at
// blanks.
void dc_CMudName(Settings& settings, WorldFiles&, const char* value) {
  settings.mud_name = std::string(value).substr(0, 254);
}

// One value goes to all four worlds, so they share a directory.
void dc_CDataBPath(Settings&, WorldFiles& files, const char* value) {
  for (WorldFile* wf : {&files.items, &files.mobiles, &files.rooms, &files.zones})
    wf->dbpath = setting_value(value);
}

// The whole word must be 0 or 1. Something like "01" or "yes" brings the message and leaves the
// setting as it was.
void dc_CAffBitVector(Settings& settings, WorldFiles&, const char* value) {
  if (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)
    settings.item_affect_bits = value[0] == '1';
  else
    std::printf("*** Argument for 'AffBitVector' must be 0 or 1!\n");
}

void dc_CCompactREdit(Settings& settings, WorldFiles&, const char* value) {
  if (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)
    settings.compact_rooms = value[0] == '1';
  else
    std::printf("*** Argument for 'CompactRoomEdit' must be 0 or 1!\n");
}

// A configuration variable: its key, and what its value sets: a setting of
// its own, or a file of a kind's world.
struct ConfigVar {
  const char* key;
  // When this is null, world and file must both be set, since config_line then uses them without a
  // check.
  void (*set)(Settings& settings, WorldFiles& files, const char* value);
  WorldFile* world = nullptr;
  // Selects which path of the world the value replaces, so the file keys need no function of their
  // own.
  std::string WorldFile::*file = nullptr;
};

// strtok_r writes into the line, so it must be a buffer that may be changed.
void config_line(Settings& settings, WorldFiles& files, char* line) {
  // Built on each call because its rows hold the addresses of the files passed in.
  const ConfigVar dc_conf[] = {
      {"MudName", dc_CMudName},
      {"ItemFile", nullptr, &files.items, &WorldFile::path},
      {"ItemTempFile", nullptr, &files.items, &WorldFile::temp_path},
      {"MobileFile", nullptr, &files.mobiles, &WorldFile::path},
      {"MobileTempFile", nullptr, &files.mobiles, &WorldFile::temp_path},
      {"RoomFile", nullptr, &files.rooms, &WorldFile::path},
      {"RoomTempFile", nullptr, &files.rooms, &WorldFile::temp_path},
      {"ZoneFile", nullptr, &files.zones, &WorldFile::path},
      {"ZoneTempFile", nullptr, &files.zones, &WorldFile::temp_path},
      {"DataBasePath", dc_CDataBPath},
      {"AffBitVector", dc_CAffBitVector},
      {"CompactRoomEdit", dc_CCompactREdit},
  };
  // The newline is a separator too, which keeps the one fgets leaves at the end out of the value.
  const char* seps = " \t\n";
  char* save = nullptr;
  char* key = strtok_r(line, seps, &save);
  // A line of nothing but separators has no key and is passed over silently.
  if (!key) return;
  for (const ConfigVar& var : dc_conf) {
    // Keys must match exactly, including upper and lower case.
    if (std::strcmp(key, var.key) != 0) continue;
    // Continues behind the key through save. Further words on the line are not looked at.
    char* value = strtok_r(nullptr, seps, &save);
    if (!value)
      std::printf("*** Missing argument for ConfVar: %s\n", key);
    else if (var.set)
      var.set(settings, files, value);
    else
      var.world->*var.file = setting_value(value);
    return;
  }
  std::printf("*** Unknown ConfigVar '%s'... ignored\n", key);
}

void read_config_file(Settings& settings, WorldFiles& files) {
  FILE* fl = std::fopen("iconfig.def", "r");
  if (!fl) {
    // Saved first, because printf may change errno before tell_cause gets it.
    int err = errno;
    std::printf("*** Error opening the configuration-file... using defaults.\n");
    tell_cause("iconfig.def", err);
    return;
  }
  // Read in pieces of at most 80 characters; each piece counts as a line.
  char buf[81];
  while (std::fgets(buf, sizeof buf, fl)) {
    if (buf[0] == '\n') continue;
    config_line(settings, files, buf);
  }
  std::fclose(fl);
}

}  // namespace

// The scratch paths are noted before the file is read, because reading may replace them and
// keep_scratch_paths_apart needs the earlier ones. It also runs when the file could not be opened.
void DoConfigFile(Settings& settings, WorldFiles& files) {
  const std::vector<std::string> defaults = scratch_paths(files);
  read_config_file(settings, files);
  keep_scratch_paths_apart(files, defaults);
}
