// A world file read into memory whole, and the lines of its characters.
#include "worldtext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "pieces.h"

uint32_t line_ends(const char* p, size_t n) {
  // In runs of 64 counted in one byte, which the compiler makes vector
  // instructions of.
  constexpr size_t kRun = 64;
  uint32_t count = 0;
  size_t i = 0;
  for (; i + kRun <= n; i += kRun) {
    uint8_t in_run = 0;
    for (size_t j = 0; j < kRun; ++j) in_run += p[i + j] == '\n';
    count += in_run;
  }
  for (; i < n; ++i) count += p[i] == '\n';
  return count;
}

namespace {

using std::chrono::nanoseconds;

nanoseconds as_duration(const timespec& t) {
  return std::chrono::seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
}

// File times move in steps of the kernel's clock tick, or of whole seconds
// where the file system keeps no more: a change in the step the file last
// changed in may leave its times as they were.
nanoseconds time_step(const struct stat& st) {
  return st.st_ctim.tv_nsec == 0 ? std::chrono::seconds(2) : std::chrono::milliseconds(20);
}

bool same_times(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && as_duration(a.st_mtim) == as_duration(b.st_mtim) &&
         as_duration(a.st_ctim) == as_duration(b.st_ctim);
}

// Reads from `fd` to its end into `out`.
bool read_all(int fd, std::string& out, size_t expected) {
  // One more than expected, so that a file that grew is read on.
  out.resize(expected + 1);
  size_t got = 0;
  for (;;) {
    if (got == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  out.resize(got);
  return true;
}

}  // namespace

bool WorldText::read(const std::string& file) {
  path = file;
  text = {};
  bytes_.clear();
  steady = false;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The clock before the file's times: a change after this shows in them
  // unless the file last changed within one step of it.
  timespec now;
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  struct stat after;
  const bool ok = fstat(fd, &file_stat) == 0 &&
                  read_all(fd, bytes_, static_cast<size_t>(file_stat.st_size)) &&
                  fstat(fd, &after) == 0;
  const int err = errno;
  close(fd);
  if (!ok) {
    bytes_.clear();
    errno = err;
    return false;
  }
  text = bytes_;
  const nanoseconds since_change = as_duration(now) - as_duration(file_stat.st_ctim);
  const nanoseconds step = time_step(file_stat);
  // A change time ahead of the clock by more than a step is another
  // machine's clock, which says nothing of the step.
  const bool recent = since_change < step && since_change > -step;
  unsettled_for = recent ? step - since_change : nanoseconds(0);
  steady = !recent && bytes_.size() == static_cast<size_t>(file_stat.st_size) &&
           same_times(file_stat, after);
  return true;
}

const std::vector<uint32_t>& WorldText::block_lines() const {
  std::call_once(counted_, [this] {
    // The blocks' own line ends, counted in pieces at the same time.
    const size_t blocks = text.size() / kLineBlock;
    using Counts = std::vector<uint32_t>;
    const auto pieces =
        run_pieces<Counts>(blocks, pieces_for(text.size()), [this](Piece<Counts>& p) {
          for (size_t b = p.begin; b < p.end; ++b)
            p.result.push_back(line_ends(text.data() + b * kLineBlock, kLineBlock));
        });
    block_lines_.reserve(blocks + 1);
    uint32_t lines = 0;
    block_lines_.push_back(0);
    for (const Piece<Counts>& p : pieces)
      for (const uint32_t n : p.result) block_lines_.push_back(lines += n);
  });
  return block_lines_;
}

void WorldText::know_block_line_ends(const std::vector<uint32_t>& per_block) const {
  std::call_once(counted_, [&] {
    block_lines_.reserve(per_block.size() + 1);
    uint32_t lines = 0;
    block_lines_.push_back(0);
    for (const uint32_t n : per_block) block_lines_.push_back(lines += n);
  });
}

int WorldText::line_of(size_t offset) const {
  // A line end that closes the text begins no line.
  const size_t before = std::min(offset, text.empty() ? 0 : text.size() - 1);
  const size_t block = before / kLineBlock;
  const size_t from = block * kLineBlock;
  return static_cast<int>(1 + block_lines()[block] + line_ends(text.data() + from, before - from));
}
