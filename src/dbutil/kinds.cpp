// What every kind does the same way with its descriptor.
#include "kinds.h"

#include <cstdlib>
#include <new>

void RecordKind::purge(int nr) const {
  if (purge_refused && purge_refused(nr)) return;
  store_change(*this, nr, kStoreDelete, nullptr);
}

int RecordKind::clone_position(bool from_default, int16_t source_virt, int16_t virt) const {
  // Negative when virt is taken; the caller gets that value back.
  const int at = world.insertion_position(virt);
  if (at < 0)
    std::printf("Given %s-Number is already used! Clone canceled.\n", noun);
  else if (from_default)
    std::printf("Creating Dummy-%s at [%d].\n", noun, virt);
  else
    std::printf("Cloning %s from [%d] to [%d].\n", noun, source_virt, virt);
  return at;
}

MemoryFile::MemoryFile() : file_(open_memstream(&buffer_, &length_)) {
  if (!file_) throw std::bad_alloc();
}

MemoryFile::~MemoryFile() {
  // text() leaves file_ null, so the stream is not closed twice; the buffer outlives it and needs
  // free.
  if (file_) std::fclose(file_);
  std::free(buffer_);
}

std::string MemoryFile::text() {
  // Closing flushes the stream and brings buffer_ and length_ up to date; call text() once, after
  // all writing.
  std::fclose(file_);
  file_ = nullptr;
  return std::string(buffer_, length_);
}
