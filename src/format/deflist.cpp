// Definition lists: the .def files that name the values of one field.
#include "deflist.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "fatal.h"
#include "file_ptr.h"
#include "installed.h"
#include "tell.h"

FilePtr open_def_file(const char* a_fname, const DefSource& from) {
  OpenedFile opened = open_or_installed(from.dbpath + a_fname, a_fname);
  if (opened.from_install) from.taken_from_install.emplace_back(a_fname);
  if (!opened.file) {
    std::printf("*** Can't open a *.def file!\n");
    tell_cause(from.dbpath + a_fname, opened.error);
  }
  return std::move(opened.file);
}

void report_installed_defs(std::vector<std::string>& taken_from_install) {
  if (taken_from_install.empty()) return;
  std::string names;
  for (const std::string& name : taken_from_install) names += " " + name;
  std::fflush(stdout);
  std::fprintf(stderr, "orvocli: the world lacks these, taken from %s:%s\n",
               installed_dir().c_str(), names.c_str());
  taken_from_install.clear();
}

int16_t GetADef(const char* a_fname, const DefSource& from, DefList& list) {
  FilePtr file = open_def_file(a_fname, from);
  if (!file) return 5;
  FILE* fl = file.get();
  list = reading_file(from.dbpath + a_fname, fl, [fl] {
    int n = 0;  // a file without a number reads one entry
    if (std::fscanf(fl, "%d\n", &n) != 1) n = 0;
    DefList loaded;
    loaded.max = n;
    // Entries are read one by one, so that a wild count runs into the end of
    // the file instead of asking for memory it will never fill.
    for (int k = 0; k <= n; ++k) loaded.str.push_back(fread_string(fl));
    return loaded;
  });
  return 0;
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

std::string setting_value(const char* value) {
  return std::string(value).substr(0, 127);
}
