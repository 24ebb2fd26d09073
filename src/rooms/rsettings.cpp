// Settings of the room database, given by the configuration file.
#include "redit.h"

WorldFile re_world{"twld.wld", "retemp.wld"};
int16_t re_compact = 1;

void re_SetFile(const char* wstr) { re_world.path = setting_value(wstr); }
void re_SetTemp(const char* wstr) { re_world.temp_path = setting_value(wstr); }
void re_SetDBPath(const char* wstr) { re_world.dbpath = setting_value(wstr); }
void re_SetCompactREdit(int16_t wint) { re_compact = wint; }
