// World file records read in blocks with pread.
#include "recordblock.h"

#include <unistd.h>

#include <cstdio>

bool RecordBlock::load(long from, long to, std::string_view& bytes) {
  if (to < from || to - from > kBlock) return false;
  // pread leaves the stream's position alone. The view given out points into the block, so it
  // holds only until a later call refills it.
  if (from < base_ || to > base_ + length_) {
    const ssize_t n = pread(fileno(wf_.f), block_.data(), kBlock, from);
    base_ = from;
    length_ = n < 0 ? 0 : n;
    if (to > base_ + length_) return false;
  }
  bytes =
      std::string_view(&block_[static_cast<size_t>(from - base_)], static_cast<size_t>(to - from));
  return true;
}
