// Settings of the mobile database, given by the configuration file.
#include "medit.h"

WorldFile me_world{"tmob.mob", "metemp.mob"};

void me_SetFile(const char* wstr) { me_world.path = setting_value(wstr); }
void me_SetTemp(const char* wstr) { me_world.temp_path = setting_value(wstr); }
void me_SetDBPath(const char* wstr) { me_world.dbpath = setting_value(wstr); }
