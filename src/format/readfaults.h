// What a record reader met that a save could not write back as it stood.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

// A number as it stands in a world file.
struct FileNumber {
  int64_t value = 0;    // held at the 64-bit limits beyond them
  bool parsed = false;  // false when no digits stood there
};

// What a record reader met that a save could not write back as it stood.
struct ReadFaults {
  // The first field that cannot hold the number the file gives it, and why
  // ("weight: the file's 70000 does not fit"); a record with one is never
  // written, so the file keeps its value.
  std::string misfit;
  // The text from the first part the reader could not take up to the next
  // record; a save writes it back as it stood.
  std::string unread;
  long unread_at = -1;  // where it begins in the file
  // Where the first part stands that the reader keeps whole without taking
  // it (a room's exit beyond its six), which a save writes back in its place.
  long kept_at = -1;

  // The value of `n` for a field of type T that holds lo..hi; notes the field
  // as the misfit when the number is not there or out of that range.
  template <class T>
  T fit(const FileNumber& n, const char* field, int64_t lo = std::numeric_limits<T>::min(),
        int64_t hi = std::numeric_limits<T>::max()) {
    if (!holds(n, lo, hi)) note_misfit(n, field);
    return static_cast<T>(static_cast<uint64_t>(n.value));
  }
  // Keeps the text of `fl` from `from` up to `to` as the unread part, from its
  // first character that is not white space; nothing when all of it is.
  void keep_unread(FILE* fl, long from, long to);

 private:
  static bool holds(const FileNumber& n, int64_t lo, int64_t hi) {
    return n.parsed && n.value >= lo && n.value <= hi;
  }
  void note_misfit(const FileNumber& n, const char* field);
};
