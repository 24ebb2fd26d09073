// The zone header's field list.
#include <cstdio>

#include "text.h"
#include "zedit.h"

// A mode that the definitions lack yields the caller's `unknown` text, so name() is asked only
// about modes that has() accepts.
const char* reset_mode_name(const ZoneDefinitions& defs, int16_t mode, const char* unknown) {
  return defs.resets.has(mode) ? defs.resets.name(mode) : unknown;
}

// The printed numbers follow the order of the editor's ze_edit table, so a field added or moved
// here needs the same change there.
void print_zon(const KindContext& context, const zone_data& wzon) {
  std::printf("\n");
  std::printf("Zone-Values:\n");
  std::printf("------------\n");
  std::printf("1.)  Zone-Nr       : %d\n", wzon.virt_number);
  std::printf("2.)  Zone-Name     : %s\n", txt(wzon.name));
  std::printf("3.)  Zone-Top      : %d\n", wzon.top);
  std::printf("4.)  Zone-Lifespan : %d\n", wzon.lifespan);
  std::printf("5.)  Zone-ResetMode: %s\n",
              reset_mode_name(context.defs.zones, wzon.reset_mode, kUnknownResetMode));
}
