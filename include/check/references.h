// What in the world still names a record: for the purge commands, which
// delete a record and leave the exits, keys and reset commands that name it.
#pragma once

#include <cstdint>
#include <thread>

#include "worldload.h"

struct References {
  int exits = 0;   // exits of other rooms that lead to a room
  int keys = 0;    // exits whose key is an item
  int resets = 0;  // reset commands
};

// Counts, in the room and zone files as they stand on disk, what names the
// item, mobile or room `virt`.
References references_to(Kind kind, int16_t virt);

// After a purge is confirmed: one line on standard error when anything still
// names the record. The counting runs while the store rewrites the file; the
// line comes when the warning goes out of scope, after the store.
class ReferenceWarning {
 public:
  ReferenceWarning() = default;
  ~ReferenceWarning();
  ReferenceWarning(const ReferenceWarning&) = delete;
  ReferenceWarning& operator=(const ReferenceWarning&) = delete;

  void start(Kind kind, int16_t virt);

 private:
  Kind kind_ = kItems;
  int16_t virt_ = 0;
  References found_;
  std::thread counting_;
};
