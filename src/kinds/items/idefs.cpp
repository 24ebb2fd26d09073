// The item definition files: seven name lists, the weapon types, the meaning
// of the four values per item type, and the spells.
#include <cstdio>

#include "deflist.h"
#include "fatal.h"
#include "file_ptr.h"
#include "iedit.h"
#include "text.h"

namespace {

// Reads one number and the white space after it; a number that is not there
// leaves `v` as it was.
void read_int(FILE* fl, int& v) {
  int got;
  if (std::fscanf(fl, "%d ", &got) == 1) v = got;
}

}  // namespace

int16_t ie_load_weapon_types(const DefSource& from, ItemDefinitions& defs) {
  FilePtr file = open_def_file("iweapons.def", from);
  if (!file) return 5;
  FILE* fl = file.get();
  reading_file(from.dbpath + "iweapons.def", fl, [&] {
    defs.weapon_types.clear();
    int nr = 0;
    read_int(fl, nr);
    while (nr != -1) {
      defs.weapon_types.push_back({static_cast<int16_t>(nr), fread_string(fl)});
      read_int(fl, nr);
    }
  });
  return 0;
}

int16_t ie_load_value_meanings(const DefSource& from, ItemDefinitions& defs) {
  FilePtr file = open_def_file("itvals.def", from);
  if (!file) return 5;
  FILE* fl = file.get();
  reading_file(from.dbpath + "itvals.def", fl, [&] {
    std::vector<ValueMeanings>& meanings = defs.value_meanings;
    meanings.assign(defs.types.max >= 0 ? static_cast<size_t>(defs.types.max) + 1 : 0,
                    ValueMeanings{{0, 0, 0, 0}, {}, {false, false, false, false}});
    int type = 0, value = 0, special = 0;
    read_int(fl, type);
    while (type != -1) {
      read_int(fl, value);
      read_int(fl, special);
      Text label = fread_string(fl);
      // An entry for a type or value that does not exist has no place to go.
      if (type >= 0 && type < static_cast<int>(meanings.size()) && value >= 0 && value <= 3) {
        ValueMeanings& e = meanings[static_cast<size_t>(type)];
        e.special[value] = static_cast<int16_t>(special);
        e.str[value] = std::move(label);
        e.used[value] = true;
      }
      read_int(fl, type);
    }
  });
  return 0;
}

int16_t ie_load_spells(const DefSource& from, ItemDefinitions& defs) {
  FilePtr file = open_def_file("ispells.def", from);
  if (!file) return 5;
  FILE* fl = file.get();
  reading_file(from.dbpath + "ispells.def", fl, [&] {
    defs.spells.clear();
    int v[6];
    while (std::fscanf(fl, "%d ", &v[0]) == 1) {
      for (int i = 1; i < 5; ++i) v[i] = 0, read_int(fl, v[i]);
      v[5] = 0;
      read_int(fl, v[5]);  // the spell's minimum level, which the tool does not use
      defs.spells.push_back({static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]),
                             static_cast<int16_t>(v[2]), static_cast<int16_t>(v[3]),
                             static_cast<int16_t>(v[4]), fread_string(fl)});
    }
  });
  return 0;
}

void ie_LoadDefs(const std::string& dbpath, ItemDefinitions& defs,
                 std::vector<std::string>& taken_from_install) {
  const DefSource from{dbpath, taken_from_install};
  DefList* lists[] = {&defs.types,   &defs.wears,   &defs.extras,    &defs.affects,
                      &defs.applies, &defs.liquids, &defs.containers};
  const char* names[] = {"itypes.def",   "iwears.def",   "iextras.def", "ipaffect.def",
                         "iapplies.def", "iliquids.def", "icontain.def"};
  for (int i = 0; i < 7; ++i) GetADef(names[i], from, *lists[i]);
  ie_load_weapon_types(from, defs);
  ie_load_value_meanings(from, defs);
  ie_load_spells(from, defs);
}

void PrintExtras(const ItemDefinitions& defs, uint32_t wext) {
  print_flag_names(defs.extras, wext);
}
void PrintWears(const ItemDefinitions& defs, uint32_t wwear) {
  print_flag_names(defs.wears, wwear);
}
void PrintAffects(const ItemDefinitions& defs, uint32_t waff) {
  print_flag_names(defs.affects, waff);
}
void PrintContainer(const ItemDefinitions& defs, uint32_t wcont) {
  print_flag_names_open(defs.containers, wcont);
}
