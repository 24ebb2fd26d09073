// Values against the definition lists that name them.
#include <strings.h>

#include <bit>

#include "checks.h"
#include "deflist.h"

// A list whose max is negative rejects nothing, so checks against it stay silent. The range is
// tested on the wide value before the cast, so has() is only asked about 0 to max.
bool outside(const DefList& list, long long v) {
  return list.max >= 0 && (v < 0 || v > list.max || !list.has(static_cast<int>(v)));
}

std::string outside_list(const char* what, long long v, const DefList& list, const char* file,
                         int shift) {
  // The shift lowers the printed upper bound: max 12 with shift 1 gives "(0 to 11)".
  return std::string("its ") + what + " " + std::to_string(v) + " is not in " + file + " (" +
         std::to_string(0) + " to " + std::to_string(list.max - shift) + ")";
}

uint32_t unnamed_bits(const DefList& list, uint32_t bits) {
  if (list.max < 0) return 0;
  uint32_t out = 0;
  // Each pass clears the lowest set bit, so only set bits are looked up.
  for (uint32_t rest = bits; rest; rest &= rest - 1) {
    const int k = std::countr_zero(rest);
    // Bit k is named by entry k + 1: bits 0 and 2 need entries 1 and 3, and entry 0 names no bit.
    if (!(list.has(k + 1) && list.str[static_cast<size_t>(k + 1)])) out |= 1u << k;
  }
  return out;
}

std::string bit_numbers(uint32_t bits) {
  std::string out;
  int n = 0;
  for (int k = 0; k < 32; ++k)
    if (bits >> k & 1u) out += (n++ ? ", " : "") + std::to_string(k);
  return (n > 1 ? "bits " : "bit ") + out;
}

int entry_named(const DefList& list, const char* name) {
  // The search ends at the first number the list lacks; an entry without text is passed over.
  for (int k = 0; k <= list.max && list.has(k); ++k)
    if (list.str[static_cast<size_t>(k)] &&
        strcasecmp(list.str[static_cast<size_t>(k)]->c_str(), name) == 0)
      return k;
  return -1;
}
