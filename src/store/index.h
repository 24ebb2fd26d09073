// The index of a world file: where each record begins, by its number.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <vector>

struct index_data {
  int16_t virtual_;  // the record's # number ("virtual" is taken by the language)
  int32_t pos;       // byte offset of the record's # line
  int32_t cpos;      // characters a line reader delivers before that line
};

// What a record reader's number is: the record's place in the index (0..top)
// or the number on its # line.
enum class RecordNumber { kReal, kVirtual };

// Scans an open world file; entries 0..top are records, top+1 the end marker.
std::vector<index_data> generate_indices(FILE* fl, int16_t* top);
// One part of a file's index, made from the lines that begin in it: the
// entries of its records, up to the end marker when that begins there.
struct IndexPart {
  std::vector<index_data> index;
  bool ends = false;  // the end marker begins in the part
};
// Scans the lines that begin from the offset `from` up to `to` of the file
// open as `fd`, for a thread of its own (several may read one descriptor):
// it tells nothing and ends nothing. False when the part could not be read
// or indexed, or `abandoned` became true meanwhile.
bool scan_index_part(int fd, long from, long to, IndexPart& part,
                     const std::atomic<bool>& abandoned);
// The index (and its top) that a file's parts, scanned in file order, make:
// the records of every part up to the one where the end marker begins. False
// when none holds it: the file ends before it.
bool join_index_parts(std::vector<IndexPart>& parts, std::vector<index_data>& index, int16_t& top);

// Where a new record with number `virt` goes: 0..top+1, or -1 when used.
int insertion_position(const std::vector<index_data>& index, int16_t top, int16_t virt);

// Reports on standard error every record whose number an earlier record of
// the file already has (the lookup never reaches the later one), with the
// lines of both.
void report_duplicate_numbers(const char* path, const std::vector<index_data>& index, int16_t top,
                              FILE* fl);
// The line (from 1) of the file `fl` that holds the byte at `offset`.
int line_of(FILE* fl, long offset);
