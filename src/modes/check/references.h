// What in the world still names a record: for the purge commands, which
// delete a record and leave the exits, keys and reset commands that name it.
#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "worldload.h"

struct References {
  int exits = 0;   // exits of other rooms that lead to a room
  int keys = 0;    // exits whose key is an item
  int resets = 0;  // reset commands
};

// Counts, in the room and zone files at these paths as they stand on disk,
// what names the item, mobile or room `virt`.
References references_in(const std::string& rooms, const std::string& zones, Kind kind,
                         int16_t virt);

// Whether counting, in `world`, what names a record of `kind` reads the
// world file `wf`.
bool counting_reads(Kind kind, const WorldFile& wf, const WorldFiles& world);

// After a purge is confirmed: one line on standard error when anything still
// names the record. The counting runs on a thread of its own while the store
// writes; the line comes when the warning goes out of scope, after the store,
// and only once the record is deleted.
class ReferenceWarning {
 public:
  ReferenceWarning() = default;
  ~ReferenceWarning();
  ReferenceWarning(const ReferenceWarning&) = delete;
  ReferenceWarning& operator=(const ReferenceWarning&) = delete;

  // Starts counting in the room and zone files of `world`.
  void start(const WorldFiles& world, Kind kind, int16_t virt);
  // The record is gone from its file: the line is due.
  void deleted() { deleted_ = true; }

 private:
  Kind kind_ = kItems;
  int16_t virt_ = 0;
  bool deleted_ = false;
  References found_;
  std::thread counting_;
};
