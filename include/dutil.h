// Shared database utilities: texts, the console, fatal endings, indexes,
// definition lists, yes/no prompts and prefix comparison.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Directions everywhere: 0 North, 1 East, 2 South, 3 West, 4 Up, 5 Down.
constexpr int kDirections = 6;

// ---------------------------------------------------------------- texts

// A text in memory: line breaks held as LF CR, an empty text is absent.
using Text = std::optional<std::string>;

// Builds a text from a string; an empty string gives an absent text.
Text make_text(std::string s);

// The C string of a text for "%s"; an absent text prints as "(null)".
const char* txt(const Text& t);

// The longest text the readers accept, in characters.
constexpr size_t kMaxTextLength = 4096;

// Reads one ~-terminated string from `fl` (ends the program on end of file).
Text fread_string(FILE* fl);
// Reads a ~-terminated string from the start of `in` as fread_string reads it
// from a file, and moves `in` past it. False, with `in` unchanged, when `in`
// ends before the string does or the string is too long: the file must be
// read then.
bool take_string(std::string_view& in, Text& out);
// Writes a text as a ~-terminated string, CR characters left out.
void fwrite_string(FILE* wfile, const Text& wstr);
// Reads lines from the keyboard until one ends with ~.
Text read_multi_string();
// Prints a text; continuation lines are indented by `space` blanks.
void write_string(const Text& wstr, int16_t space);

// True when a line of `t` (or the one-line text) begins with # or $, or the
// text's first non-blank character is one: such a line would be taken for a
// record boundary when the file is indexed again.
bool breaks_record_format(std::string_view t);

// ---------------------------------------------------------------- console

// Reads one line from standard input without its line end, keeping at most
// `limit` characters (the rest of a longer line is dropped). At end of input
// it gives an empty line and returns false.
bool read_line(std::string& line, size_t limit);
// True once standard input has ended.
bool console_at_end();

// Reads an editor answer line (at most 127 characters kept).
std::string read_answer();

// The leading decimal value of a text: leading white space, an optional sign
// and the digits up to the first other character; no digits give 0. Taken
// modulo 2^32, as a 32-bit signed value.
int32_t leading_number(std::string_view s);
// The same cut to 16 bits.
int16_t leading_number16(std::string_view s);
// True when the answer's first character is the digit 0.
bool zero_typed(std::string_view s);

// ---------------------------------------------------------------- fatal endings

// Reports a system error under `text` to the error stream and ends with
// status 0. An error number of 0 stands for an end of file where more was
// due; the file being read, when one is named, is named in the report.
[[noreturn]] void sys_error(const char* text);
// Names the file whose reading a system error report interrupts (null: none).
void set_file_being_read(const char* name);
// Tells on standard error which file an operation failed on and why (the
// error number `err`), after whatever standard output already holds.
void tell_cause(const std::string& file, int err);
// Ends the program with status 0 (after a message printed by the caller).
[[noreturn]] void end_program();
// Reports "malloc failure" as a system error and aborts.
[[noreturn]] void malloc_failure();

// ---------------------------------------------------------------- prompts

// Reads an answer; 1 when it is a non-empty case-insensitive prefix of `wstr`.
int16_t AskYesNo(const char* wstr);
// 0 when the strings agree, ignoring case, in their first `wint` characters.
int16_t strnccmp(const char* wstr1, const char* wstr2, int wint);

// ---------------------------------------------------------------- indexes

struct index_data {
  int16_t virtual_;  // the record's # number ("virtual" is taken by the language)
  int32_t pos;       // byte offset of the record's # line
  int32_t cpos;      // characters a line reader delivers before that line
};

// Scans an open world file; entries 0..top are records, top+1 the end marker.
std::vector<index_data> generate_indices(FILE* fl, int16_t* top);

// Binary search over entries 0..top; -1 when no record has the number.
int real_number(const std::vector<index_data>& index, int16_t top, int16_t virt);

// Where a new record with number `virt` goes: 0..top+1, or -1 when used.
int insertion_position(const std::vector<index_data>& index, int16_t top, int16_t virt);

// ---------------------------------------------------------------- definition lists

// A definition list: entry k names value k; `max` is the highest index.
struct DefList {
  std::vector<Text> str;
  int16_t max = -1;  // -1 while nothing is loaded: no value has a name

  // True when value k has an entry (it may still be an absent text).
  bool has(int k) const { return k >= 0 && k <= max && k < static_cast<int>(str.size()); }
  // The entry's text for "%s"; "(null)" for an absent entry or none at all.
  const char* name(int k) const { return has(k) ? txt(str[k]) : "(null)"; }
};

// Loads `dbpath` + `a_fname`; 0 when loaded, 5 when the file cannot be opened.
int16_t GetADef(const char* a_fname, const std::string& dbpath, DefList& list);
// Releases a list.
void FreeADef(DefList& list);
// Says that the definition file `name` under `dbpath` cannot be opened: the
// message on standard output, then the file and the cause on standard error.
void cant_open_def(const char* name, const std::string& dbpath);

// Prints the names of the set bits (bit k named by entry k+1), each followed
// by two blanks, then "\n", or "None\n" when nothing was named.
void print_flag_names(const DefList& list, uint32_t bits);
// The same without the line end, and "None" when nothing was named.
void print_flag_names_open(const DefList& list, uint32_t bits);
// The two-column list of entries `first`..max, numbered from `first` + `shift`.
void print_two_columns(const DefList& list, int first, int shift = 0);

// Copies at most 127 characters of a setting.
std::string setting_value(const char* value);
