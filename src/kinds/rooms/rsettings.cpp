// Settings of the room database, given by the configuration file.
#include "redit.h"

int16_t re_compact = 1;

void re_SetCompactREdit(int16_t wint) {
  re_compact = wint;
}
