// The index of a world file and the two searches over it.
#include "index.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "fatal.h"
#include "index.h"
#include "numbers.h"
#include "recordformat.h"

namespace {

// The scan reads the file in large blocks and looks only at the # and $
// characters in them, so that indexing costs little more than reading the
// file once.
constexpr size_t kScanBlock = 64 * 1024;
// The number after a # is read from the line's first piece of 80 characters.
constexpr size_t kPiece = 80;

// Finds, in file order, the lines that begin with # or $ in what `Read`
// gives: read(to, n) puts at most n characters at `to` and gives their
// count, 0 at the end of the file, -1 (errno set) when reading failed.
template <class Read>
class LineStartScanner {
 public:
  // The characters `read` gives begin at the file offset `from`; they begin a
  // line when `at_line_start`.
  LineStartScanner(Read read, long from, bool at_line_start)
      : read_(read),
        buf_(new char[kScanBlock + kPiece]),
        base_(from),
        before_is_line_end_(at_line_start) {}

  // The next such line: its first piece (the # or $ and at most 79 more
  // characters, ending after the line end) and the file offset where it
  // begins. False at end of file, or when reading failed (error() then
  // gives why).
  bool next(std::string_view& piece, int32_t& at) {
    for (;;) {
      if (hash_ < pos_) hash_ = find('#');
      if (dollar_ < pos_) dollar_ = find('$');
      const long c = std::min(hash_, dollar_);
      if (c == len_) {
        if (!refill(len_)) return false;
        continue;
      }
      pos_ = c + 1;
      if (!(c == 0 ? before_is_line_end_ : buf_[c - 1] == '\n')) continue;
      const long avail = len_ - c;
      const long room = std::min(avail, static_cast<long>(kPiece));
      const void* nl = std::memchr(&buf_[c], '\n', static_cast<size_t>(room));
      if (!nl && avail < static_cast<long>(kPiece) && !eof_) {
        // The piece goes on in the next block: read on behind it.
        refill(c);
        if (error_ != 0) return false;
        continue;
      }
      const long n = nl ? static_cast<const char*>(nl) - &buf_[c] + 1 : room;
      piece = std::string_view(&buf_[c], static_cast<size_t>(n));
      at = static_cast<int32_t>(base_ + c);
      return true;
    }
  }

  // The error number of the read that failed; 0 while none did.
  int error() const { return error_; }

 private:
  long find(char ch) const {
    const void* p = std::memchr(&buf_[pos_], ch, static_cast<size_t>(len_ - pos_));
    return p ? static_cast<const char*>(p) - buf_.get() : len_;
  }

  // Keeps the characters from `keep` on (less than a piece) at the start of
  // the buffer and reads the next block behind them; false when the file has
  // no more or could not be read.
  bool refill(long keep) {
    if (keep > 0) before_is_line_end_ = buf_[keep - 1] == '\n';
    std::memmove(buf_.get(), &buf_[keep], static_cast<size_t>(len_ - keep));
    base_ += keep;
    len_ -= keep;
    pos_ = 0;
    hash_ = dollar_ = -1;
    const long n = read_(&buf_[len_], kScanBlock);
    if (n < 0) error_ = errno != 0 ? errno : EIO;
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    len_ += n;
    return true;
  }

  Read read_;
  std::unique_ptr<char[]> buf_;
  long len_ = 0;                    // characters in the buffer
  long base_ = 0;                   // file offset of the buffer's first character
  long pos_ = 0;                    // where the search goes on
  long hash_ = -1, dollar_ = -1;    // the next # and $ from pos_ on (len_: none)
  bool before_is_line_end_ = true;  // the buffer starts a line (the file starts one)
  bool eof_ = false;
  int error_ = 0;
};

// How the scan of a file's lines ended.
enum class ScanEnd { kMarker, kPast, kFailed };

// Adds the records whose # lines `scan` finds before `end` (a file offset)
// to the index, up to the end marker: kMarker when it stood there, kPast when
// the lines ran out or reached `end` first, kFailed when they could not be
// read or held (`err` says why).
template <class Read>
ScanEnd index_lines(LineStartScanner<Read>& scan, long end, std::vector<index_data>& index,
                    int& err) {
  // A text stream here delivers every byte as it stands, so the byte offset
  // and the character count of a line are the same number. Only a line start
  // can start a record: the rest of a long line never splits one.
  std::string_view piece;
  int32_t at;
  for (;;) {
    if (!scan.next(piece, at)) {
      err = scan.error();
      return err != 0 ? ScanEnd::kFailed : ScanEnd::kPast;
    }
    if (at >= end) return ScanEnd::kPast;
    if (piece[0] == '$') return ScanEnd::kMarker;
    try {
      index.push_back({leading_number16(piece.substr(1)), at, at});
    } catch (const std::bad_alloc&) {
      err = ENOMEM;
      return ScanEnd::kFailed;
    }
  }
}

// Gives the index room for a record in every 64 bytes of `bytes`, as many
// as an index counts at most: the index of a world file then grows without
// being copied. Pages it does not fill are never touched.
void make_room(std::vector<index_data>& index, long bytes) {
  try {
    index.reserve(static_cast<size_t>(std::min<long>(bytes / 64, kMaxRecords + 2)));
  } catch (const std::bad_alloc&) {
    // It grows as it goes then.
  }
}

}  // namespace

std::vector<index_data> generate_indices(FILE* fl, int16_t* top) {
  std::vector<index_data> index;
  std::rewind(fl);
  struct stat st;
  if (fstat(fileno(fl), &st) == 0) make_room(index, st.st_size);
  const auto read = [fl](char* to, size_t n) -> long {
    const size_t got = std::fread(to, 1, n, fl);
    return got == 0 && std::ferror(fl) ? -1 : static_cast<long>(got);
  };
  LineStartScanner<decltype(read)> scan(read, 0, true);
  int err = 0;
  const ScanEnd end = index_lines(scan, std::numeric_limits<long>::max(), index, err);
  if (end == ScanEnd::kMarker) {
    *top = static_cast<int16_t>(static_cast<int>(index.size()) - 2);
    return index;
  }
  errno = err;  // 0 when the file ended: no read failed
  sys_error(err == ENOMEM ? "load indices" : "Unexpected end of db-file while generating indices");
}

bool scan_index_part(int fd, long from, long to, IndexPart& part,
                     const std::atomic<bool>& abandoned) {
  char before = '\n';
  if (from > 0 && pread(fd, &before, 1, from - 1) != 1) return false;
  // The first piece of a line that begins before `to` may go on past it.
  const long limit = to + static_cast<long>(kPiece);
  long at = from;
  const auto read = [fd, &at, limit, &abandoned](char* into, size_t n) -> long {
    if (abandoned || at >= limit) return 0;
    ssize_t got;
    while ((got = pread(fd, into, std::min<size_t>(n, static_cast<size_t>(limit - at)), at)) < 0 &&
           errno == EINTR) {
    }
    if (got > 0) at += got;
    return got;
  };
  make_room(part.index, to - from);
  LineStartScanner<decltype(read)> scan(read, from, before == '\n');
  int err = 0;
  const ScanEnd end = index_lines(scan, to, part.index, err);
  part.ends = end == ScanEnd::kMarker;
  return end != ScanEnd::kFailed && !abandoned;
}

bool join_index_parts(std::vector<IndexPart>& parts, std::vector<index_data>& index, int16_t& top) {
  size_t count = 0, last = 0;
  while (last < parts.size() && !parts[last].ends) count += parts[last++].index.size();
  if (last == parts.size()) return false;  // the file ends before its end marker
  count += parts[last].index.size();
  index = std::move(parts[0].index);
  index.reserve(count);
  for (size_t i = 1; i <= last; ++i)
    index.insert(index.end(), parts[i].index.begin(), parts[i].index.end());
  top = static_cast<int16_t>(static_cast<int>(index.size()) - 2);
  return true;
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

namespace {

// The lines (from 1) that hold the bytes at `offsets`, found in one pass.
std::vector<int> lines_at(FILE* fl, std::vector<long> offsets) {
  std::vector<size_t> order(offsets.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return offsets[a] < offsets[b]; });
  std::vector<int> lines(offsets.size(), 1);
  std::fseek(fl, 0, SEEK_SET);
  long at = 0;
  int line = 1;
  for (size_t k : order) {
    for (; at < offsets[k]; ++at) {
      const int c = getc_unlocked(fl);
      if (c == EOF) break;
      if (c == '\n') ++line;
    }
    lines[k] = line;
  }
  return lines;
}

}  // namespace

int line_of(FILE* fl, long offset) {
  return lines_at(fl, {offset})[0];
}

void report_duplicate_numbers(const char* path, const std::vector<index_data>& index, int16_t top,
                              FILE* fl) {
  // A file in ascending order, as the store keeps it, has none: no sort then.
  bool ascending = true;
  for (int i = 1; i <= top && ascending; ++i) ascending = index[i - 1].virtual_ < index[i].virtual_;
  if (ascending) return;
  // The records in number order, file order among equal numbers.
  std::vector<size_t> order;
  for (int i = 0; i <= top; ++i) order.push_back(static_cast<size_t>(i));
  std::stable_sort(order.begin(), order.end(),
                   [&index](size_t a, size_t b) { return index[a].virtual_ < index[b].virtual_; });
  std::vector<size_t> repeats;  // each repeating record, then the first one with its number
  for (size_t k = 1, first = 0; k < order.size(); ++k) {
    if (index[order[k]].virtual_ != index[order[first]].virtual_) {
      first = k;
      continue;
    }
    repeats.push_back(order[k]);
    repeats.push_back(order[first]);
  }
  if (repeats.empty()) return;
  std::vector<long> offsets;
  for (size_t r : repeats) offsets.push_back(index[r].pos);
  const std::vector<int> lines = lines_at(fl, offsets);
  for (size_t i = 0; i < repeats.size(); i += 2)
    std::fprintf(stderr, "*** %s, line %d: #%d is used again (first on line %d).\n", path, lines[i],
                 index[repeats[i]].virtual_, lines[i + 1]);
}
