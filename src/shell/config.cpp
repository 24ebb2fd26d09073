// The configuration file iconfig.def: one key and value per line.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "iedit.h"
#include "medit.h"
#include "orvocli.h"
#include "redit.h"
#include "zedit.h"

namespace {

void dc_CMudName(const char* value) { MudName = std::string(value).substr(0, 254); }
void dc_CItemFile(const char* value) { ie_SetFile(value); }
void dc_CIETempF(const char* value) { ie_SetTemp(value); }
void dc_CMobileFile(const char* value) { me_SetFile(value); }
void dc_CMETempF(const char* value) { me_SetTemp(value); }
void dc_CRoomFile(const char* value) { re_SetFile(value); }
void dc_CRETempF(const char* value) { re_SetTemp(value); }
void dc_CZoneFile(const char* value) { ze_SetFile(value); }
void dc_CZETempF(const char* value) { ze_SetTemp(value); }

void dc_CDataBPath(const char* value) {
  ie_SetDBPath(value);
  me_SetDBPath(value);
  re_SetDBPath(value);
  ze_SetDBPath(value);
}

void dc_CAffBitVector(const char* value) {
  if (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)
    ie_SetAffBitVec(static_cast<int16_t>(value[0] - '0'));
  else
    std::printf("*** Argument for 'AffBitVector' must be 0 or 1!\n");
}

void dc_CCompactREdit(const char* value) {
  if (std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0)
    re_SetCompactREdit(static_cast<int16_t>(value[0] - '0'));
  else
    std::printf("*** Argument for 'CompactRoomEdit' must be 0 or 1!\n");
}

const char ConfigVars[12][40] = {
    "MudName",    "ItemFile",       "ItemTempFile", "MobileFile",   "MobileTempFile",
    "RoomFile",   "RoomTempFile",   "ZoneFile",     "ZoneTempFile", "DataBasePath",
    "AffBitVector", "CompactRoomEdit"};

void (*const dc_conf[12])(const char*) = {
    dc_CMudName,  dc_CItemFile,  dc_CIETempF,   dc_CMobileFile, dc_CMETempF,      dc_CRoomFile,
    dc_CRETempF,  dc_CZoneFile,  dc_CZETempF,   dc_CDataBPath,  dc_CAffBitVector, dc_CCompactREdit};

void config_line(char* line) {
  const char* seps = " \t\n";
  char* save = nullptr;
  char* key = strtok_r(line, seps, &save);
  if (!key) return;
  for (int i = 0; i < 12; ++i) {
    if (std::strcmp(key, ConfigVars[i]) != 0) continue;
    char* value = strtok_r(nullptr, seps, &save);
    if (!value)
      std::printf("*** Missing argument for ConfVar: %s\n", key);
    else
      dc_conf[i](value);
    return;
  }
  std::printf("*** Unknown ConfigVar '%s'... ignored\n", key);
}

void read_config_file() {
  FILE* fl = std::fopen("iconfig.def", "r");
  if (!fl) {
    int err = errno;
    std::printf("*** Error opening the configuration-file... using defaults.\n");
    tell_cause("iconfig.def", err);
    return;
  }
  // Read in pieces of at most 80 characters; each piece counts as a line.
  char buf[81];
  while (std::fgets(buf, sizeof buf, fl)) {
    if (buf[0] == '\n') continue;
    config_line(buf);
  }
  std::fclose(fl);
}

}  // namespace

void DoConfigFile() {
  const std::vector<std::string> defaults = scratch_paths();
  read_config_file();
  keep_scratch_paths_apart(defaults);
}
