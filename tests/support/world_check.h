// Whether a world file's text indexes cleanly, checked in the test process
// (where the index builder must not meet the end of the file, which would end
// the process).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "index.h"

// True when the text has a $ line after its end marker and its records stand
// in ascending order of virtual number.
inline bool indexes_cleanly(const std::string& text) {
  const bool has_end = text.rfind("$", 0) == 0 || text.find("\n$") != std::string::npos;
  if (!has_end) return false;
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  int16_t top = 0;
  std::vector<index_data> index = generate_indices(f, &top);
  std::fclose(f);
  for (int i = 1; i <= top; ++i)
    if (index[i - 1].virtual_ >= index[i].virtual_) return false;
  return top >= -1 && !index.empty();
}
