// Settings of the item database, given by the configuration file.
#include "iedit.h"

int16_t ie_affbitvec = 0;

void ie_SetAffBitVec(int16_t wint) {
  ie_affbitvec = wint;
}
