// A world file's records read a block at a time straight from the file, past
// its stream: reading records in file order then costs little more than
// reading the file once.
#pragma once

#include <string_view>
#include <vector>

#include "worldfile.h"

class RecordBlock {
 public:
  explicit RecordBlock(const WorldFile& wf) : wf_(wf), block_(kBlock) {}

  // Record `nr`'s bytes, from its # line to the next record's (or the end
  // marker's); false when they are larger than a block or the file ends first.
  bool record(int nr, std::string_view& bytes) {
    return load(wf_.index[static_cast<size_t>(nr)].pos, wf_.index[static_cast<size_t>(nr) + 1].pos,
                bytes);
  }
  // Drops what was read: the file changed.
  void forget() { length_ = 0; }

 private:
  static constexpr long kBlock = 64 * 1024;

  // The file's bytes from `from` to `to`, read ahead from `from` when the
  // block does not hold them.
  bool load(long from, long to, std::string_view& bytes);

  const WorldFile& wf_;
  std::vector<char> block_;
  long base_ = 0;    // file offset of the block's first byte
  long length_ = 0;  // bytes in the block
};
