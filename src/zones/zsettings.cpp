// Settings of the zone database, given by the configuration file.
#include "zedit.h"

WorldFile ze_world{"tzon.zon", "zetemp.zon"};

void ze_SetFile(const char* wstr) { ze_world.path = setting_value(wstr); }
void ze_SetTemp(const char* wstr) { ze_world.temp_path = setting_value(wstr); }
void ze_SetDBPath(const char* wstr) { ze_world.dbpath = setting_value(wstr); }
