// The index of a world file and the two searches over it.
#include <cerrno>
#include <new>

#include "dutil.h"

namespace {

// Reads the next piece of a file: a line with its line end, or the first 80
// characters of a longer one. Returns its length, 0 at end of file.
size_t read_piece(FILE* fl, char* buf) {
  size_t n = 0;
  int c;
  while (n < 80 && (c = getc_unlocked(fl)) != EOF) {
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return n;
}

}  // namespace

std::vector<index_data> generate_indices(FILE* fl, int16_t* top) {
  std::vector<index_data> index;
  std::rewind(fl);
  // A text stream here delivers every byte as it stands, so the byte offset
  // and the character count of a line are the same number.
  int32_t count = 0;
  bool line_start = true;
  char buf[81];
  for (;;) {
    size_t n = read_piece(fl, buf);
    if (n == 0) sys_error("Unexpected end of db-file while generating indices");
    int32_t at = count;
    count += static_cast<int32_t>(n);
    // Only a piece that starts a line can start a record: the rest of a long
    // line never splits a record.
    bool starts_line = line_start;
    line_start = buf[n - 1] == '\n';
    if (!starts_line) continue;
    if (buf[0] == '#') {
      try {
        index.push_back({leading_number16(std::string_view(buf + 1, n - 1)), at, at});
      } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        sys_error("load indices");
      }
    } else if (buf[0] == '$') {
      break;
    }
  }
  *top = static_cast<int16_t>(static_cast<int>(index.size()) - 2);
  return index;
}

int real_number(const std::vector<index_data>& index, int16_t top, int16_t virt) {
  if (top < 0) return -1;
  int bot = 0, hi = top;
  for (;;) {
    int mid = (bot + hi) / 2;
    if (index[mid].virtual_ == virt) return mid;
    if (bot >= hi) return -1;
    if (index[mid].virtual_ > virt)
      hi = mid - 1;
    else
      bot = mid + 1;
  }
}

int insertion_position(const std::vector<index_data>& index, int16_t top, int16_t virt) {
  if (top < 0) return 0;
  int bot = 0, hi = top;
  for (;;) {
    int mid = (bot + hi) / 2;
    if (index[mid].virtual_ == virt) return -1;
    if (bot >= hi) return index[mid].virtual_ < virt ? mid + 1 : mid;
    if (index[mid].virtual_ > virt)
      hi = mid - 1;
    else
      bot = mid + 1;
  }
}
