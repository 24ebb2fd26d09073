// Reading a record of a world file: its numbers, words, ~-terminated texts
// and the white space between them. Each number is checked against the range
// its field's writer writes back as the same number; a number that does not
// fit, or that is missing, is noted in the record's faults, and a record with
// such a number is never written back in place of the file's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "readfaults.h"
#include "recordformat.h"
#include "text.h"

struct WorldFile;

// Reads a number: white space, an optional sign and digits, its value held at
// the 64-bit limits beyond them. Where no digits stand only the white space
// and the sign are used up.
FileNumber read_file_number(FILE* fl);
// The same from the start of `in`, which is moved past what was used up.
FileNumber scan_number(std::string_view& in);

class RecordReader {
 public:
  // Reads record `nr` of `wf`; what it meets goes to `faults`.
  RecordReader(const WorldFile& wf, int nr, ReadFaults& faults);

  // The number of the record's # line and the white space after it.
  int16_t hash_number();
  // The number of the record's # line, read as a whole line: the rest of it
  // is passed over.
  int16_t hash_line_number();

  // The next number, for a field of type T that holds lo..hi.
  template <class T>
  T number(const char* field, int64_t lo = std::numeric_limits<T>::min(),
           int64_t hi = std::numeric_limits<T>::max()) {
    return faults_.fit<T>(read_file_number(f_), field, lo, hi);
  }
  // The next number, for a field of that format.
  template <class T>
  T number(const NumberFormat<T>& f) {
    return faults_.fit<T>(read_file_number(f_), f.name, f.lo, f.hi);
  }
  // The next number where it is no field's: the caller says what one beyond
  // its range means.
  FileNumber plain_number() { return read_file_number(f_); }
  // A number the record lacks where its writer would write one.
  template <class T>
  T missing(const NumberFormat<T>& f) {
    return faults_.fit<T>(FileNumber{}, f.name);
  }
  // A ~-terminated text.
  Text text() { return fread_string(f_); }

  // Consumes `c` when it comes next, with nothing in between ("2d8+-3").
  bool joined(char c);
  // The next character, 0 at the end of the file.
  char next();
  // The next character that is not white space, 0 at the end of the file.
  char letter();
  // The first character of the next word, 0 at the end of the file; the word
  // and the white space after it are used up.
  char word();
  void skip_space();

  // Where the reader stands in the file.
  long at() const { return std::ftell(f_); }
  // Keeps the text from `from` to the next record as the record's unread part.
  void keep_unread_from(long from) { faults_.keep_unread(f_, from, end_); }
  // The text from `from` to the next record; the reader stands at its end.
  std::string text_from(long from);
  // Moves the reader to `to`, within the record.
  void seek(long to) { std::fseek(f_, to, SEEK_SET); }

 private:
  FILE* f_;
  long end_;  // where the next record begins
  ReadFaults& faults_;
};

// Tells the builder on standard error, when an editor opens a record, that it
// cannot be saved (a misfit) or that lines of it are kept unread.
void tell_read_faults(const char* kind, int16_t virt, const ReadFaults& faults, FILE* fl);
