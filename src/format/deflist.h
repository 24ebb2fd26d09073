// Definition lists: the names of a field's values, read from a *.def file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_ptr.h"
#include "text.h"

// A definition list: entry k names value k; `max` is the highest index.
struct DefList {
  std::vector<Text> str;
  int16_t max = -1;  // -1 while nothing is loaded: no value has a name

  // True when value k has an entry (it may still be an absent text).
  bool has(int k) const { return k >= 0 && k <= max && k < static_cast<int>(str.size()); }
  // The entry's text for "%s"; "(null)" for an absent entry or none at all.
  const char* name(int k) const { return has(k) ? txt(str[k]) : "(null)"; }
};

// Where a kind's definition files are read: under the world's prefix, or,
// for a file the world lacks, the one installed with the tool, which is
// noted for report_installed_defs.
struct DefSource {
  const std::string& dbpath;
  std::vector<std::string>& taken_from_install;
};

// Opens `from.dbpath` + `a_fname`, or else the installed file of that name.
// When neither opens, prints "*** Can't open a *.def file!", then the line on
// standard error that names the file and why.
FilePtr open_def_file(const char* a_fname, const DefSource& from);
// Names, in one line on standard error, the definition files taken from the
// installation, if any, and forgets them.
void report_installed_defs(std::vector<std::string>& taken_from_install);

// Loads `a_fname` (see open_def_file); 0 when loaded, 5 when the file cannot
// be opened, which it has said.
int16_t GetADef(const char* a_fname, const DefSource& from, DefList& list);

// Prints the names of the set bits (bit k named by entry k+1), each followed
// by two blanks, then "\n", or "None\n" when nothing was named.
void print_flag_names(const DefList& list, uint32_t bits);
// The same without the line end, and "None" when nothing was named.
void print_flag_names_open(const DefList& list, uint32_t bits);
// The two-column list of entries `first`..max, numbered from `first` + `shift`.
void print_two_columns(const DefList& list, int first, int shift = 0);

// Copies at most 127 characters of a setting.
std::string setting_value(const char* value);
