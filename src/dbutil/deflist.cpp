// Definition lists: the .def files that name the values of one field.
#include <cerrno>
#include <cstdio>

#include "dutil.h"
#include "file_ptr.h"

int16_t GetADef(const char* a_fname, const std::string& dbpath, DefList& list) {
  std::string path = dbpath + a_fname;
  FilePtr file(std::fopen(path.c_str(), "r"));
  if (!file) return 5;
  FILE* fl = file.get();
  int n = 0;  // a file without a number reads one entry
  if (std::fscanf(fl, "%d\n", &n) != 1) n = 0;
  DefList loaded;
  loaded.max = n;
  // Entries are read one by one, so that a wild count runs into the end of
  // the file instead of asking for memory it will never fill.
  for (int k = 0; k <= n; ++k) loaded.str.push_back(fread_string(fl));
  list = std::move(loaded);
  return 0;
}

void cant_open_def(const char* name, const std::string& dbpath) {
  int err = errno;
  std::printf("*** Can't open a *.def file!\n");
  tell_cause(dbpath + name, err);
}

void FreeADef(DefList& list) {
  list.str.clear();
  list.max = -1;
}

namespace {

// Prints the names of the set bits; false when none was named.
bool print_set_names(const DefList& list, uint32_t bits) {
  bool any = false;
  for (int k = 1; k <= list.max && k <= 32; ++k) {
    if (bits & (1u << (k - 1))) {
      std::printf("%s  ", list.name(k));
      any = true;
    }
  }
  return any;
}

}  // namespace

void print_flag_names_open(const DefList& list, uint32_t bits) {
  if (!print_set_names(list, bits)) std::printf("None");
}

void print_flag_names(const DefList& list, uint32_t bits) {
  std::printf(print_set_names(list, bits) ? "\n" : "None\n");
}

void print_two_columns(const DefList& list, int first, int shift) {
  for (int k = first; k <= list.max; k += 2) {
    if (k + 1 <= list.max)
      std::printf("%.2d.) %-34.34s %.2d.) %-34.34s\n", k + shift, list.name(k), k + 1 + shift,
                  list.name(k + 1));
    else
      std::printf("%.2d.) %s\n", k + shift, list.name(k));
  }
}

std::string setting_value(const char* value) { return std::string(value).substr(0, 127); }
