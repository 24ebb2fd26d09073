// The definition-list readers on arbitrary file bytes (the first byte picks
// the reader): a plain list, iweapons.def, itvals.def and ispells.def, each
// followed by what shows a loaded list.
#include <string>
#include <vector>

#include "definitions.h"
#include "deflist.h"
#include "harness.h"
#include "iedit.h"

namespace {

// The sample world's item types, read once: the value meanings are read for them.
ItemDefinitions sample_types;

void plain_list(const DefSource& from, ItemDefinitions&) {
  DefList list;
  if (GetADef("plain.def", from, list) != 0) fuzz_failed("plain.def", __FILE__, __LINE__);
  print_two_columns(list, 0);
  print_flag_names(list, ~0u);
}

struct Reader {
  const char* file;
  void (*load_and_show)(const DefSource& from, ItemDefinitions& defs);
};

const Reader kReaders[] = {
    {"plain.def", plain_list},
    {"iweapons.def",
     [](const DefSource& from, ItemDefinitions& defs) { ie_load_weapon_types(from, defs); }},
    {"itvals.def",
     [](const DefSource& from, ItemDefinitions& defs) { ie_load_value_meanings(from, defs); }},
    {"ispells.def",
     [](const DefSource& from, ItemDefinitions& defs) { ie_load_spells(from, defs); }},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  const std::string sample = ORVO_SAMPLE_WORLD "/";
  std::vector<std::string> taken_from_install;
  if (GetADef("itypes.def", {sample, taken_from_install}, sample_types.types) != 0)
    fuzz_failed("itypes.def", __FILE__, __LINE__);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& r = kReaders[data[0] % 4];
  const std::string dbpath = scratch_dir() + "/";
  write_file(dbpath + r.file, {reinterpret_cast<const char*>(data + 1), size - 1});
  ItemDefinitions defs = sample_types;
  std::vector<std::string> taken_from_install;
  const DefSource from{dbpath, taken_from_install};
  completes([&] { r.load_and_show(from, defs); });
  return 0;
}
