// Settings of the item database, given by the configuration file.
#include "iedit.h"

WorldFile ie_world{"tobj.obj", "ietemp.obj"};
int16_t ie_affbitvec = 0;

void ie_SetFile(const char* wstr) { ie_world.path = setting_value(wstr); }
void ie_SetTemp(const char* wstr) { ie_world.temp_path = setting_value(wstr); }
void ie_SetDBPath(const char* wstr) { ie_world.dbpath = setting_value(wstr); }
void ie_SetAffBitVec(int16_t wint) { ie_affbitvec = wint; }
