// The definition-list readers on arbitrary file bytes (the first byte picks
// the reader): a plain list, iweapons.def, itvals.def and ispells.def, each
// followed by what shows a loaded list.
#include <string>
#include <vector>

#include "deflist.h"
#include "harness.h"
#include "iedit.h"

namespace {

// Where the readers find the file, which the scratch directory always holds.
struct Scratch {
  std::vector<std::string> taken_from_install;
  const DefSource from{ie_world.dbpath, taken_from_install};
};

void plain_list() {
  Scratch scratch;
  DefList list;
  if (GetADef("plain.def", scratch.from, list) != 0) fuzz_failed("plain.def", __FILE__, __LINE__);
  print_two_columns(list, 0);
  print_flag_names(list, ~0u);
}

struct Reader {
  const char* file;
  void (*load_and_show)();
};

const Reader kReaders[] = {
    {"plain.def", plain_list},
    {"iweapons.def", [] { ie_load_weapon_types(Scratch().from); }},
    {"itvals.def", [] { ie_load_value_meanings(Scratch().from); }},
    {"ispells.def", [] { ie_load_spells(Scratch().from); }},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  // The value meanings are read for the item types of the sample world.
  const std::string sample = ORVO_SAMPLE_WORLD "/";
  std::vector<std::string> taken_from_install;
  if (GetADef("itypes.def", {sample, taken_from_install}, it_list) != 0)
    fuzz_failed("itypes.def", __FILE__, __LINE__);
  ie_world.dbpath = scratch_dir() + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& r = kReaders[data[0] % 4];
  write_file(ie_world.dbpath + r.file, {reinterpret_cast<const char*>(data + 1), size - 1});
  completes(r.load_and_show);
  ie_free_weapon_types();
  ie_free_value_meanings();
  ie_free_spells();
  return 0;
}
